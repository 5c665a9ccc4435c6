#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/meldung.h"
#include "core/wertesicherung.h"
#include "core/eingabezustand.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "files/einstellungsdatei.h"
#include "interaction/varianten.h"
#include "platform/registrierung.h"
#include "tools/linienwerkzeuge.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

struct Variantenprobe : zdtest::Fensterprobe {
    void SetUp() override
    {
        geaendert = 0;
        fensteroeffnen({1200, 900}, false);
        eingabeschritt2 = eingabeschritt3 = 0;
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    template <typename T> T *kind(const QString &name)
    {
        T *w = f->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Shown as its tool bar shows it; a side panel or a control inside a panel by itself.
    bool sichtbar(const char *name)
    {
        QWidget *w = kind<QWidget>(QString::fromLatin1(name));
        if (!w)
            return false;
        if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
            for (QAction *a : t->actions())
                if (t->widgetForAction(a) == w)
                    return a->isVisible();
        return !w->isHidden();
    }
    void knopf(const char *name) { kind<QToolButton>(QString::fromLatin1(name))->click(); }
    void rechts(const char *name)
    {
        QToolButton *b = kind<QToolButton>(QString::fromLatin1(name));
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    }
    void wahl(const char *gruppe, int i) { kind<QRadioButton>(QString::fromLatin1(gruppe) + '_' + QString::number(i))->click(); }
    int bild(const char *name) { return kind<QToolButton>(QString::fromLatin1(name))->property("bild").toInt(); }
};

TEST_F(Variantenprobe, CircleGroupChoosesTheCodeAndTheRadiusPanel)
{
    knopf("Toolbutton161");
    knopf("ToolButton28");
    EXPECT_EQ(werkzeug, wzKreis);
    EXPECT_TRUE(sichtbar("RadioGroup5"));
    EXPECT_FALSE(sichtbar("RadioGroup11"));
    wahl("RadioGroup5", 3);
    EXPECT_EQ(werkzeug, wzKreisradius);
    EXPECT_EQ(gespeicherteswerkzeug, wzKreisradius);
    EXPECT_TRUE(sichtbar("Radiuspanel"));
    EXPECT_EQ(bild("ToolButton28"), 40);
    EXPECT_TRUE(kind<QToolButton>("ToolButton28")->isChecked());
    // The right button steps past the last item back to "Mittelpunkt" and hides the panel.
    rechts("ToolButton28");
    EXPECT_EQ(variantenindex("RadioGroup5"), 0);
    EXPECT_EQ(werkzeug, wzKreis);
    EXPECT_FALSE(sichtbar("Radiuspanel"));
    EXPECT_TRUE(kind<QRadioButton>("RadioGroup5_0")->isChecked());
}

TEST_F(Variantenprobe, RightButtonOnAnotherFamilyOnlyChangesItsVariant)
{
    knopf("Toolbutton161");
    knopf("ToolButton125");
    EXPECT_EQ(werkzeug, wzRechteck);
    rechts("ToolButton28");
    EXPECT_EQ(variantenindex("RadioGroup5"), 1);
    EXPECT_EQ(bild("ToolButton28"), 4);
    EXPECT_EQ(werkzeug, wzRechteck);
    EXPECT_FALSE(kind<QToolButton>("ToolButton28")->isChecked());
    EXPECT_TRUE(kind<QToolButton>("ToolButton125")->isChecked());
}

TEST_F(Variantenprobe, AreaCircleByRadiusKeepsTheButtonPressed)
{
    knopf("Toolbutton163");
    knopf("ToolButton64");
    wahl("RadioGroup14", 3);
    EXPECT_EQ(werkzeug, wzVollkreisradius);
    EXPECT_TRUE(sichtbar("fradiuspanel"));
    EXPECT_TRUE(kind<QToolButton>("ToolButton64")->isChecked());
    // The palette remembers the variant's code across a palette switch.
    knopf("Toolbutton161");
    EXPECT_EQ(sichtbarepalette, QStringLiteral("Linienpanel"));
    knopf("Toolbutton163");
    EXPECT_EQ(werkzeug, wzVollkreisradius);
}

TEST_F(Variantenprobe, NGonShowsCornersAndCreationChoice)
{
    knopf("Toolbutton161");
    knopf("ToolButton48");
    EXPECT_EQ(werkzeug, wzVieleck);
    EXPECT_TRUE(sichtbar("Eckenpanel1"));
    EXPECT_TRUE(sichtbar("RadioGroup2"));
    EXPECT_EQ(kind<QLabel>("Eckenpanel1label")->text(), QStringLiteral("Ecken:"));
    wahl("RadioGroup2", 2);
    EXPECT_EQ(erzeugenals, 2);
    knopf("ToolButton207");
    EXPECT_EQ(kind<QLabel>("Eckenpanel1label")->text(), QStringLiteral("Zacken:"));
    EXPECT_FALSE(sichtbar("RadioGroup3"));
    knopf("ToolButton82");
    EXPECT_FALSE(sichtbar("Eckenpanel1"));
    EXPECT_FALSE(sichtbar("RadioGroup2"));
}

TEST_F(Variantenprobe, MarkerKindWrapsToThePlainPointAndHidesTheSize)
{
    knopf("Toolbutton161");
    knopf("ToolButton37");
    EXPECT_EQ(werkzeug, wzMarkerpunkt);
    EXPECT_FALSE(sichtbar("TrackBar7"));
    rechts("ToolButton37");
    EXPECT_EQ(markersymbol, 32);
    EXPECT_EQ(bild("ToolButton37"), 32);
    EXPECT_TRUE(sichtbar("TrackBar7"));
    for (int i = 0; i < 7; ++i)
        rechts("ToolButton37");
    EXPECT_EQ(markersymbol, 39);
    rechts("ToolButton37");
    EXPECT_EQ(markersymbol, 31);
    EXPECT_FALSE(sichtbar("TrackBar7"));
}

TEST_F(Variantenprobe, GuideCrossRightButtonSwitchesBetweenItsCodes)
{
    knopf("Toolbutton160");
    knopf("ToolButton66");
    EXPECT_EQ(werkzeug, wzHilfslinienkreuz);
    EXPECT_TRUE(sichtbar("RadioGroup21"));
    EXPECT_TRUE(kind<QWidget>("RadioButton1")->isEnabled());
    rechts("ToolButton66");
    EXPECT_EQ(werkzeug, wzHilfslinienkreuzdiagonale);
    EXPECT_TRUE(kind<QToolButton>("ToolButton66")->isChecked());
    rechts("ToolButton66");
    EXPECT_EQ(werkzeug, wzHilfslinienkreuz);
    knopf("ToolButton67");
    EXPECT_FALSE(kind<QWidget>("RadioButton1")->isEnabled());
    EXPECT_FALSE(kind<QWidget>("ComboBox2")->isEnabled());
    EXPECT_FALSE(sichtbar("RadioGroup21"));
}

TEST_F(Variantenprobe, NGonVariantWithAPendingPointKeepsTheTool)
{
    knopf("Toolbutton161");
    knopf("ToolButton48");
    eingabeschritt2 = 1;
    wahl("RadioGroup3", 1);
    EXPECT_EQ(variantenindex("RadioGroup3"), 1);
    EXPECT_EQ(bild("ToolButton48"), 22);
    EXPECT_EQ(werkzeug, wzVieleck);
    EXPECT_EQ(eingabeschritt2, 1); // no re-run of the button: the pending point stays
    eingabeschritt2 = 0;
}

TEST_F(Variantenprobe, FillModeAndBorderGiveTheBorderCode)
{
    knopf("Toolbutton163");
    QComboBox *modus = kind<QComboBox>(QStringLiteral("ComboBox1"));
    QCheckBox *rand = kind<QCheckBox>(QStringLiteral("Randcheckbox"));
    struct Fall { int modus; bool rand; int code; };
    const Fall faelle[] = {{0, false, 1}, {1, false, 3}, {2, false, 5}, {3, false, 1},
                           {3, true, 4}, {2, true, 6}, {1, true, 2}, {0, true, 4}};
    for (const Fall &c : faelle) {
        if (rand->isChecked() != c.rand)
            rand->click();
        modus->setCurrentIndex(c.modus);
        EXPECT_EQ(flaechenfuellart, c.modus);
        EXPECT_EQ(randmodus, c.code) << c.modus << " " << c.rand;
        EXPECT_EQ(sichtbar("Texturpanel"), c.modus == 2);
        EXPECT_EQ(sichtbar("Schraffurpanel"), c.modus == 1);
        EXPECT_EQ(sichtbar("transparenzpanel"), c.modus == 3);
        EXPECT_EQ(sichtbar("ComboBox3"), c.rand);
        EXPECT_EQ(sichtbar("ComboBox20"), c.rand);
    }
    // A hatched fill switches hidden hatches visible.
    rand->click();
    modus->setCurrentIndex(0);
    schraffurensichtbar = 0;
    modus->setCurrentIndex(1);
    EXPECT_EQ(schraffurensichtbar, 1);
}

TEST_F(Variantenprobe, HelpModeOnASelectorShowsItsTopicOnly)
{
    knopf("Toolbutton163");
    const int vorher = werkzeug;
    f->hilfeknopf()->setChecked(true);
    knopf("Toolbutton161");
    EXPECT_EQ(f->letzteshilfethema(), 1300);
    EXPECT_EQ(werkzeug, vorher);
    EXPECT_EQ(sichtbarepalette, QStringLiteral("Flaechen1panel"));
    f->hilfeknopf()->setChecked(false);
}

} // namespace

namespace {

QAction *menueaktion(TFenster &f, const QString &titel)
{
    for (QAction *a : f.menuBar()->actions())
        if (a->menu() && a->text() == titel)
            return a;
    return nullptr;
}

TEST_F(Variantenprobe, PanelModeDisablesSelectorsBoxesAndMenusUntilLeft)
{
    const zd::Wertesicherung haken(panelmodushaken);
    panelmodushaken.makrolaeuft = [] { return false; };
    panelmodushaken.ein();
    for (const char *n : {"Toolbutton161", "Toolbutton76", "ComboBox5", "ComboBox8", "ToolButton1"})
        EXPECT_FALSE(kind<QWidget>(QString::fromLatin1(n))->isEnabled()) << n;
    EXPECT_TRUE(kind<QWidget>(QStringLiteral("Toolbutton158"))->isEnabled());
    EXPECT_FALSE(menueaktion(*f, QStringLiteral("&Datei"))->isEnabled());
    EXPECT_TRUE(f->aktion(QStringLiteral("Debugger1"))->isEnabled()); // the hidden test menu stays usable
    panelmodushaken.aus();
    for (const char *n : {"Toolbutton161", "ComboBox5", "ToolButton1"})
        EXPECT_TRUE(kind<QWidget>(QString::fromLatin1(n))->isEnabled()) << n;
    EXPECT_TRUE(menueaktion(*f, QStringLiteral("&Datei"))->isEnabled());
}

TEST_F(Variantenprobe, LeavingAMacroShowsThePaletteOfTheSelectorDown)
{
    knopf("Toolbutton163");
    const zd::Wertesicherung haken(panelmodushaken);
    bool laeuft = true;
    panelmodushaken.makrolaeuft = [&laeuft] { return laeuft; };
    panelmodushaken.ein();
    EXPECT_FALSE(kind<QWidget>(QStringLiteral("Toolbutton158"))->isEnabled());
    EXPECT_FALSE(kind<QToolBar>(QStringLiteral("ToolBar7_flaechen"))->isVisible());
    werkzeug = wzKein;
    werkzeug = std::uint16_t(werkzeugvorspeicher6);
    eingabeschritt1 = 0;
    panelmodushaken.aus();
    EXPECT_TRUE(kind<QWidget>(QStringLiteral("Toolbutton158"))->isEnabled());
    EXPECT_TRUE(kind<QToolBar>(QStringLiteral("ToolBar7_flaechen"))->isVisible());
    EXPECT_EQ(sichtbarepalette, QStringLiteral("Flaechen1panel"));
    EXPECT_EQ(eingabeschritt1, 1); // the tool was started again
}

} // namespace
