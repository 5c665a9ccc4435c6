#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "files/einstellungsdatei.h"
#include "platform/registrierung.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

struct Ansichtsbefehle : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({800, 600}, false, false);
    }
    QToolButton *knopf(const char *n) { return f->findChild<QToolButton *>(QString::fromLatin1(n)); }
    QAction *aktion(const char *n) { return f->aktion(QString::fromLatin1(n)); }
};

} // namespace

TEST_F(Ansichtsbefehle, AToggleFlipsItsFlagCheckMarkAndButton)
{
    // Without a "SichtbarButtons" section every visibility button starts down.
    EXPECT_EQ(flaechensichtbar, 1);
    EXPECT_TRUE(knopf("ToolButton14")->isChecked());
    aktion("Flchen1")->trigger();
    EXPECT_EQ(flaechensichtbar, 0);
    EXPECT_FALSE(aktion("Flchen1")->isChecked());
    EXPECT_FALSE(knopf("ToolButton14")->isChecked());
    knopf("ToolButton14")->click();
    EXPECT_EQ(flaechensichtbar, 1);
    EXPECT_TRUE(aktion("Flchen1")->isChecked());
}

TEST_F(Ansichtsbefehle, HelpModeOnButtonsAndMenus)
{
    f->hilfeknopf()->click();
    knopf("ToolButton14")->click();
    EXPECT_EQ(flaechensichtbar, 1);           // unchanged
    EXPECT_EQ(f->letzteshilfethema(), 10708);
    EXPECT_TRUE(f->kontexthilfeaktiv());      // a button keeps help mode on
    aktion("Flchen1")->trigger();
    EXPECT_EQ(flaechensichtbar, 1);
    EXPECT_EQ(f->letzteshilfethema(), 17);
    EXPECT_FALSE(f->kontexthilfeaktiv());     // a menu command ends it
}

TEST_F(Ansichtsbefehle, MenuHeadingsShowOnlyTheirHelpTopic)
{
    auto kopf = [this](const char *titel) {
        for (QMenu *m : f->findChildren<QMenu *>())
            if (m->title() == QString::fromUtf8(titel))
                return m;
        return static_cast<QMenu *>(nullptr);
    };
    const struct {
        const char *titel;
        int thema;
        bool hilfebleibt;
    } faelle[] = {{"Sichtbare &Elemente", 10708, false}, {"Zeichen&hilfen", 10712, false},
                  {"A&uswahl aller sichtbaren", 10606, false}, {"S&piegeln", 10207, true}, {"Au&srichten", 10213, false}};
    for (const auto &c : faelle) {
        QMenu *m = kopf(c.titel);
        ASSERT_NE(m, nullptr) << c.titel;
        if (!f->kontexthilfeaktiv())
            f->hilfeknopf()->click();
        emit m->aboutToShow();
        EXPECT_EQ(f->letzteshilfethema(), c.thema) << c.titel;
        EXPECT_EQ(f->kontexthilfeaktiv(), c.hilfebleibt) << c.titel;
    }
    // Outside help mode a heading only opens its menu.
    if (f->kontexthilfeaktiv())
        f->hilfeknopf()->click();
    emit kopf("Zeichen&hilfen")->aboutToShow();
    EXPECT_EQ(f->letzteshilfethema(), 10213);
}

TEST_F(Ansichtsbefehle, PointGridAndAngleGridExcludeEachOther)
{
    rastersichtbar = 0;
    winkelraster = 1;
    f->Raster3Click();
    EXPECT_EQ(rastersichtbar, 1);
    EXPECT_EQ(winkelraster, 0);
    EXPECT_FALSE(knopf("ToolButton185")->isChecked());
    f->ToolButton185Click(); // angle grid on while the point grid is shown: the point grid goes
    EXPECT_EQ(winkelraster, 1);
    EXPECT_EQ(rastersichtbar, 0);
    aktion("Winkelraster1")->trigger(); // Ctrl+W leaves the point grid alone
    EXPECT_EQ(winkelraster, 0);
    EXPECT_EQ(rastersichtbar, 0);
}

TEST_F(Ansichtsbefehle, HomeFitsTheSheetOnlyWhileItIsDisplayed)
{
    layoutmodus = 1;
    aktion("Layoutansicht1")->trigger(); // off
    EXPECT_EQ(layoutmodus, 0);
    EXPECT_TRUE(aktion("GesamtesBlatt1")->shortcut().isEmpty());
    EXPECT_EQ(aktion("GesamteZeichnung2")->shortcut(), QKeySequence(Qt::Key_Home));
    EXPECT_FALSE(aktion("ToolButton8")->isEnabled());
    aktion("Layoutansicht1")->trigger(); // on again
    EXPECT_EQ(aktion("GesamtesBlatt1")->shortcut(), QKeySequence(Qt::Key_Home));
    EXPECT_TRUE(aktion("GesamteZeichnung2")->shortcut().isEmpty());
}

TEST_F(Ansichtsbefehle, PlaceholdersAndCoordinateDisplay)
{
    projektdatenanzeigen = 0;
    aktion("Projektdaten1")->trigger();
    EXPECT_EQ(projektdatenanzeigen, 1);
    EXPECT_FALSE(aktion("Projektdaten1")->isChecked()); // checked while shown as typed
    aktion("polar1")->trigger();
    EXPECT_EQ(koordinatenin, 2);
    EXPECT_TRUE(aktion("polar1")->isChecked());
    EXPECT_FALSE(aktion("kar1")->isChecked());
}
