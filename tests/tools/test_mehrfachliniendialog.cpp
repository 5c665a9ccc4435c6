#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "files/einstellungsgruppen.h"
#include "render/fspin.h"
#include "render/renderzustand.h"
#include "tools/TParallelInfos.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The dialog opened from the real main window, with the set folder and settings of the test.
struct Mehrfachliniendialog : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen(QSize(), false);
        QDir(ordner.path()).mkpath(QStringLiteral("Mehrfachlinien"));
        mehrfachlinienpfad = ordner.path() + QStringLiteral("/Mehrfachlinien/");
        einheitenfaktor = 0.001; // metres
        einheitenname = QStringLiteral("m");
        for (int i = 0; i < 6; ++i) {
            mehrfachlinienstile[i] = i < 3 ? 1 : 0;
            mehrfachlinienabstaende[i] = 50.0 * i;
            mehrfachlinienstilnr[i] = 1;
            mehrfachlinienstifte[i] = 0;
            mehrfachlinienfarben[i] = 0;
        }
        mehrfachlinienflag = 0;
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_EQ(dialoge.offen(), 0);
        EXPECT_TRUE(dialoge.fehler().isEmpty());
    }
    // Opens the dialog with the menu command and works it with `handeln`.
    void oeffnen(std::function<void(TParallelInfos &)> handeln)
    {
        dialoge.form([handeln](QDialog &d) {
            auto *p = qobject_cast<TParallelInfos *>(&d);
            ASSERT_NE(p, nullptr);
            handeln(*p);
        });
        f->aktion(QStringLiteral("Mehrfachlinien1"))->trigger();
    }
    static void klicken(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void tippen(TFSpinEdit *feld, const char *text)
    {
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromLatin1(text));
    }
    static void knopf(QDialog &d, const char *text)
    {
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->text() == QString::fromUtf8(text)) {
                klicken(b);
                return;
            }
        ADD_FAILURE() << "no button " << text;
    }
    QByteArray datei(const QString &name)
    {
        QFile d(mehrfachlinienpfad + name);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }
};

TEST_F(Mehrfachliniendialog, ControlsShowTheSetAndOkStoresTheirChangesAsTheStandard)
{
    mehrfachlinienfarben[4] = 0x123456;
    mehrfachlinienstilnr[2] = 3;
    oeffnen([this](TParallelInfos &d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Eigenschaften für Mehrfachlinien"));
        EXPECT_TRUE(d.checkbox(0)->isChecked());
        EXPECT_EQ(d.checkbox(0)->text(), QStringLiteral("Basisstrecke"));
        EXPECT_EQ(d.checkbox(5)->text(), QStringLiteral("5. Parallele"));
        EXPECT_FALSE(d.checkbox(3)->isChecked());
        EXPECT_FLOAT_EQ(d.abstandsfeld(2)->GetValue(), 0.1f);
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("Label12"))->text(), QStringLiteral("m"));
        EXPECT_FLOAT_EQ(d.abstandsfeld(1)->MaxValue(), 10.0f);
        EXPECT_FLOAT_EQ(d.abstandsfeld(1)->MinValue(), -10.0f);
        EXPECT_EQ(d.art(2)->currentIndex(), 2);
        EXPECT_EQ(d.farbe(4), 0x123456);
        EXPECT_TRUE(d.basisknopf()->isChecked());
        EXPECT_FALSE(d.speicherknopf()->isEnabled());
        // The style and pen boxes offer the main window's lists.
        const auto *stile = f->findChild<QComboBox *>(QStringLiteral("ComboBox6"));
        ASSERT_NE(stile, nullptr);
        EXPECT_EQ(d.art(0)->count(), stile->count());

        klicken(d.checkbox(3));
        tippen(d.abstandsfeld(3), "0.4");
        d.stiftdicke(3)->setCurrentIndex(2);
        d.art(3)->setCurrentIndex(4);
        dialoge.farbe(std::optional<zd::Farbe>(0x00FF00));
        klicken(d.farbfeld(3));
        EXPECT_EQ(d.farbe(3), 0x00FF00);
        dialoge.farbe(std::optional<zd::Farbe>()); // cancelled: the panel keeps its colour
        klicken(d.farbfeld(3));
        EXPECT_EQ(d.farbe(3), 0x00FF00);
        knopf(d, "&OK");
    });
    EXPECT_EQ(mehrfachlinienstile[3], 1);
    EXPECT_NEAR(mehrfachlinienabstaende[3], 400, 1e-9);
    EXPECT_EQ(mehrfachlinienstifte[3], 2);
    EXPECT_EQ(mehrfachlinienstilnr[3], 5);
    EXPECT_EQ(mehrfachlinienfarben[3], 0x00FF00);
    EXPECT_NEAR(mehrfachlinienabstaende[2], 100, 1e-9); // untouched fields keep their distances
    // Written as the standard: the settings give the set back.
    for (int i = 0; i < 6; ++i)
        mehrfachlinienstile[i] = 0;
    mehrfachlinienabstaende[3] = 0;
    ASSERT_TRUE(mehrfachlinienladen());
    EXPECT_EQ(mehrfachlinienstile[3], 1);
    EXPECT_NEAR(mehrfachlinienabstaende[3], 400, 1e-6);
}

TEST_F(Mehrfachliniendialog, NeighbourDistancesAreTypedShownAndStoredFromTheBaseLine)
{
    oeffnen([](TParallelInfos &d) {
        klicken(d.nachbarknopf());
        // 50, 100, 150 mm from the base line are 0.05 m apart.
        for (int i = 1; i <= 3; ++i)
            EXPECT_FLOAT_EQ(d.abstandsfeld(i)->GetValue(), 0.05f) << i;
        // A second click on the checked mode converts nothing.
        klicken(d.nachbarknopf());
        EXPECT_FLOAT_EQ(d.abstandsfeld(3)->GetValue(), 0.05f);
        for (int i = 1; i <= 3; ++i)
            tippen(d.abstandsfeld(i), "0.1");
        knopf(d, "&OK");
    });
    EXPECT_NEAR(mehrfachlinienabstaende[1], 100, 1e-9);
    EXPECT_NEAR(mehrfachlinienabstaende[2], 200, 1e-9);
    EXPECT_NEAR(mehrfachlinienabstaende[3], 300, 1e-9);
    EXPECT_EQ(mehrfachlinienflag, 1);
    oeffnen([](TParallelInfos &d) {
        EXPECT_TRUE(d.nachbarknopf()->isChecked());
        for (int i = 1; i <= 3; ++i)
            EXPECT_FLOAT_EQ(d.abstandsfeld(i)->GetValue(), 0.1f) << i;
        klicken(d.basisknopf());
        EXPECT_FLOAT_EQ(d.abstandsfeld(3)->GetValue(), 0.3f);
        knopf(d, "A&bbrechen");
    });
    EXPECT_EQ(mehrfachlinienflag, 1); // cancelled: nothing stored
}

TEST_F(Mehrfachliniendialog, ASetIsSavedUnderItsNameAndLoadedBackIntoTheControls)
{
    oeffnen([this](TParallelInfos &d) {
        klicken(d.nachbarknopf());
        tippen(d.abstandsfeld(2), "0.25");
        klicken(d.checkbox(5));
        d.namenbox()->setEditText(QStringLiteral("Wand"));
        EXPECT_TRUE(d.speicherknopf()->isEnabled());
        klicken(d.speicherknopf());
        EXPECT_EQ(datei(QStringLiteral("Wand.MLK")).count("\r\n"), 30);
        ASSERT_EQ(d.namenbox()->count(), 1);
        // The same name in other letter case replaces the set: one entry, one file.
        d.namenbox()->setEditText(QStringLiteral("WAND"));
        klicken(d.speicherknopf());
        EXPECT_EQ(d.namenbox()->count(), 1);
        EXPECT_EQ(QDir(mehrfachlinienpfad).entryList(QDir::Files), QStringList{QStringLiteral("WAND.MLK")});

        // Changed controls return to the saved set when it is chosen.
        klicken(d.basisknopf());
        klicken(d.checkbox(5));
        tippen(d.abstandsfeld(2), "3");
        d.namenbox()->activated(0);
        EXPECT_TRUE(d.nachbarknopf()->isChecked());
        EXPECT_TRUE(d.checkbox(5)->isChecked());
        EXPECT_FLOAT_EQ(d.abstandsfeld(2)->GetValue(), 0.25f);
        EXPECT_FLOAT_EQ(d.abstandsfeld(1)->GetValue(), 0.05f);
        knopf(d, "A&bbrechen");
    });
    // Loading changes only the dialog.
    EXPECT_EQ(mehrfachlinienstile[5], 0);
    EXPECT_EQ(mehrfachlinienflag, 0);
    // The next showing lists the set.
    oeffnen([](TParallelInfos &d) {
        ASSERT_EQ(d.namenbox()->count(), 1);
        EXPECT_EQ(d.namenbox()->itemText(0), QStringLiteral("WAND"));
        EXPECT_TRUE(d.namenbox()->currentText().isEmpty());
        knopf(d, "A&bbrechen");
    });
}

TEST_F(Mehrfachliniendialog, ASetThatCannotBeWrittenIsReportedAndNotListed)
{
    mehrfachlinienpfad = ordner.path() + QStringLiteral("/fehlt/");
    oeffnen([this](TParallelInfos &d) {
        d.namenbox()->setEditText(QStringLiteral("Satz"));
        dialoge.knopf(zd::Knopf::Ok);
        klicken(d.speicherknopf());
        EXPECT_EQ(d.namenbox()->count(), 0);
        knopf(d, "A&bbrechen");
    });
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QStringLiteral("Satz.MLK")));
}

TEST_F(Mehrfachliniendialog, AsStandardWritesTheConfirmedSetWithTheShownMode)
{
    oeffnen([](TParallelInfos &d) {
        klicken(d.checkbox(4));
        klicken(d.nachbarknopf());
        knopf(d, "als &Standard");
        knopf(d, "A&bbrechen");
    });
    EXPECT_EQ(mehrfachlinienstile[4], 0);
    mehrfachlinienflag = 0;
    ASSERT_TRUE(mehrfachlinienladen());
    EXPECT_EQ(mehrfachlinienstile[4], 0); // the unconfirmed check box is not taken
    EXPECT_EQ(mehrfachlinienflag, 1);
}

TEST_F(Mehrfachliniendialog, RightClickOnTheMultipleLineButtonAndTheHelpMode)
{
    dialoge.form([this](QDialog &d) {
        EXPECT_NE(qobject_cast<TParallelInfos *>(&d), nullptr);
        knopf(d, "&Hilfe");
        EXPECT_EQ(f->letzteshilfethema(), 542);
        d.reject();
    });
    QToolButton *b = f->werkzeugknopf(QStringLiteral("ToolButton20"));
    ASSERT_NE(b, nullptr);
    const std::uint16_t vorher = werkzeug;
    QTest::mouseClick(b, Qt::RightButton);
    EXPECT_EQ(werkzeug, vorher); // the tool is not chosen by the right button

    f->hilfeknopf()->setChecked(true);
    const std::size_t gefragt = dialoge.fragen().size();
    f->aktion(QStringLiteral("Mehrfachlinien1"))->trigger();
    EXPECT_EQ(f->letzteshilfethema(), 542);
    EXPECT_EQ(dialoge.fragen().size(), gefragt); // no dialog in help mode
}

} // namespace
