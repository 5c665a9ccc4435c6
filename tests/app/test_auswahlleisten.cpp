#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/meldung.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichenhilfen.h"
#include "edit/nachbarzustand.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "interaction/varianten.h"
#include "layers/ebenen.h"
#include "platform/registrierung.h"
#include "render/fspin.h"
#include "render/statusanzeige.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <memory>

namespace {

// The real main window with its palettes, selectors and switches.
struct Auswahlprobe : zdtest::Fensterprobe {
    void SetUp() override
    {
        geaendert = 0;
        linienstilnummern.clear();
        fensteroeffnen({1200, 900}, false);
    }
    void TearDown() override
    {
        f.reset();
        linienstilnummern.clear();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    template <typename T> T *kind(const char *name)
    {
        T *w = f->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void menue(const char *name) { kind<QAction>(name)->trigger(); }
};

TEST_F(Auswahlprobe, PenChosenInAnyCopyIsCurrentAndShownInAllFour)
{
    kind<QComboBox>("ComboBox10")->setCurrentIndex(7);
    EXPECT_EQ(aktuellerstift, 7);
    for (const char *n : {"ComboBox9", "ComboBox3", "ComboBox4", "ComboBox10"})
        EXPECT_EQ(kind<QComboBox>(n)->currentIndex(), 7) << n;
    // The area palette's copy hands its choice to the line palette's copy only.
    kind<QComboBox>("ComboBox3")->setCurrentIndex(12);
    EXPECT_EQ(aktuellerstift, 12);
    EXPECT_EQ(kind<QComboBox>("ComboBox9")->currentIndex(), 12);
    EXPECT_EQ(kind<QComboBox>("ComboBox10")->currentIndex(), 7);
    // A pen the user picks there (its click) shows in all four.
    QComboBox *flaeche = kind<QComboBox>("ComboBox3");
    flaeche->setCurrentIndex(13);
    emit flaeche->activated(13);
    EXPECT_EQ(aktuellerstift, 13);
    for (const char *n : {"ComboBox9", "ComboBox4", "ComboBox10"})
        EXPECT_EQ(kind<QComboBox>(n)->currentIndex(), 13) << n;
}

TEST_F(Auswahlprobe, LineStyleFromTheListKeepsTheCopiesInStep)
{
    linienstilnummern = {"1", "2", "5", "71", "120"};
    for (const char *n : {"ComboBox6", "ComboBox20", "ComboBox7", "ComboBox11"}) {
        QComboBox *c = kind<QComboBox>(n);
        c->clear();
        c->addItems(linienstilnummern);
    }
    kind<QComboBox>("ComboBox20")->setCurrentIndex(3);
    EXPECT_EQ(aktuellerlinienstil, 71);
    for (const char *n : {"ComboBox6", "ComboBox7", "ComboBox11"})
        EXPECT_EQ(kind<QComboBox>(n)->currentIndex(), 3) << n;
}

// At start the choosers list all 87 positions in the fixed order.
TEST_F(Auswahlprobe, LineStyleChoosersStartWithTheWholeList)
{
    kind<QComboBox>("ComboBox6")->setCurrentIndex(10);
    EXPECT_EQ(aktuellerlinienstil, 11);
    kind<QComboBox>("ComboBox7")->setCurrentIndex(80);
    EXPECT_EQ(aktuellerlinienstil, 41);
    EXPECT_EQ(kind<QComboBox>("ComboBox6")->currentIndex(), 80);
    kind<QComboBox>("ComboBox11")->setCurrentIndex(85);
    EXPECT_EQ(aktuellerlinienstil, 123);
    EXPECT_EQ(kind<QComboBox>("ComboBox6")->count(), 87);
}

TEST_F(Auswahlprobe, GuideLineStyleItemGivesTheKind)
{
    kind<QComboBox>("ComboBox2")->setCurrentIndex(3);
    EXPECT_EQ(hilfslinienart, 4);
}

TEST_F(Auswahlprobe, LayerAndSubLayerBoxesActivateAndFollowTheTables)
{
    ebenenneuanlegen();
    planteilnamen[2] = QStringLiteral("Ebene 2");
    foliennamen[2][1] = QStringLiteral("Unterebene 1");
    foliennamen[2][2] = QStringLiteral("Unterebene 2");
    planteilauswahlaktualisieren();
    QComboBox *ebene = kind<QComboBox>("ComboBox5");
    ASSERT_EQ(ebene->count(), 2);
    ebene->setCurrentIndex(1);
    EXPECT_EQ(aktivesplanteil, 2);
    folienauswahlaktualisieren();
    QComboBox *folie = kind<QComboBox>("ComboBox8");
    ASSERT_EQ(folie->count(), 2);
    folie->setCurrentIndex(1);
    EXPECT_EQ(aktivefolie, 2);
    EXPECT_EQ(ebene->currentIndex(), 1);
}

TEST_F(Auswahlprobe, SnapOnOffEnablesModeButtonsOnlyWithASnapOption)
{
    struct Fall { std::uint8_t afap, sfap, sfsp; bool frei; };
    for (const Fall &c : {Fall{0, 0, 0, false}, Fall{1, 0, 0, true}, Fall{0, 0, 1, true}}) {
        fangaktiv = 0;
        fangenafap = c.afap;
        fangensfap = c.sfap;
        fangensfsp = c.sfsp;
        menue("Fangeneinaus1");
        EXPECT_EQ(fangaktiv, 1);
        for (const char *n : {"ToolButton24", "ToolButton47", "ToolButton194", "ToolButton195"})
            EXPECT_EQ(kind<QToolButton>(n)->isEnabled(), c.frei) << n;
        menue("Fangeneinaus1");
        EXPECT_EQ(fangaktiv, 0);
        EXPECT_FALSE(kind<QToolButton>("ToolButton24")->isEnabled());
    }
}

TEST_F(Auswahlprobe, IntersectionSnapButtonsToggleTheirFlags)
{
    fangaktiv = 0;
    fangenafap = 1;
    menue("Fangeneinaus1");
    fangschnittlp = 0;
    fangschnittpp = 1;
    kind<QToolButton>("ToolButton194")->click();
    kind<QToolButton>("ToolButton195")->click();
    EXPECT_EQ(fangschnittlp, 1);
    EXPECT_EQ(fangschnittpp, 0);
    EXPECT_TRUE(kind<QToolButton>("ToolButton194")->isChecked());
    EXPECT_FALSE(kind<QToolButton>("ToolButton195")->isChecked());
}

TEST_F(Auswahlprobe, GuideLineAndMarkerSwitchesKeepMenuAndButtonInStep)
{
    hilfsliniensichtbar = 1;
    menue("Hilfslinie1");
    EXPECT_EQ(hilfsliniensichtbar, 0);
    EXPECT_FALSE(kind<QAction>("Hilfslinien2")->isChecked());
    EXPECT_FALSE(kind<QToolButton>("ToolButton12")->isChecked());
    markerpunktesichtbar = 0;
    menue("Markerpunkte5");
    EXPECT_EQ(markerpunktesichtbar, 1);
    EXPECT_TRUE(kind<QToolButton>("ToolButton73")->isChecked());
    kind<QToolButton>("ToolButton73")->click();
    EXPECT_EQ(markerpunktesichtbar, 0);
    EXPECT_FALSE(kind<QAction>("Markerpunkte5")->isChecked());
}

TEST_F(Auswahlprobe, BindingMarginFlipsTheFlag)
{
    layoutmodus = 0;
    heftrandlinks = 0;
    menue("Heftrand");
    EXPECT_EQ(heftrandlinks, 1);
    EXPECT_TRUE(kind<QAction>("Heftrand")->isChecked());
    menue("Heftrand");
    EXPECT_EQ(heftrandlinks, 0);
}

TEST_F(Auswahlprobe, ProtectingTheActiveLayerDropsTheSelectionUnprotectingKeepsIt)
{
    ebenenneuanlegen();
    aktivesplanteil = 1;
    aktivefolie = 1;
    planteilgeschuetzt[1] = 0;
    kopierenaktiv = 0;
    auswahlvorhanden = 1;
    menue("AktuelleEbeneschtzen1");
    EXPECT_EQ(planteilgeschuetzt[1], 1);
    EXPECT_EQ(auswahlvorhanden, 0);
    auswahlvorhanden = 1;
    menue("AktuelleEbeneschtzen1");
    EXPECT_EQ(planteilgeschuetzt[1], 0);
    EXPECT_EQ(auswahlvorhanden, 1);
    auswahlvorhanden = 0;

    folienschutz[1][1] = 0;
    menue("AktuelleUnterebeneschtzen1");
    EXPECT_EQ(folienschutz[1][1], 1);
    menue("AktuelleUnterebeneschtzen1");
    EXPECT_EQ(folienschutz[1][1], 0);
}

TEST_F(Auswahlprobe, GuideLineColourIsWrittenAlsoAfterCancel)
{
    QPushButton *panel = kind<QPushButton>("hlfarbenpanel");
    panel->setProperty("farbe", 0x00FF00);
    hilfslinienfarbe = 0;
    dialoge.farbe(std::nullopt);
    panel->click();
    EXPECT_EQ(hilfslinienfarbe, 0x00FF00);
    dialoge.farbe(std::optional<zd::Farbe>(0x0000FF));
    panel->click();
    EXPECT_EQ(hilfslinienfarbe, 0x0000FF);
}

TEST_F(Auswahlprobe, GuideLineKindAndMovableSwitches)
{
    kind<QRadioButton>("RadioButton2")->setChecked(true);
    EXPECT_EQ(rechtecktyp, 1);
    kind<QRadioButton>("RadioButton1")->setChecked(true);
    EXPECT_EQ(rechtecktyp, 0);
    QCheckBox *c = kind<QCheckBox>("Hilfsliniencheckbox");
    c->setChecked(!c->isChecked());
    EXPECT_EQ(hilfslinienverschiebbar, c->isChecked() ? 1 : 0);
}

TEST_F(Auswahlprobe, CoordinateAngleSwitchesRulersOffAndBackEnablesThem)
{
    winkelfeldsperre = 0;
    rasterwinkelmitdrehen = 1;
    if (!linealsichtbar)
        f->Lineal1Click();
    ASSERT_TRUE(linealsichtbar);
    kind<QToolButton>("kdreh30")->click();
    EXPECT_FLOAT_EQ(drehwinkel, 30.0f);
    EXPECT_DOUBLE_EQ(rasterwinkel, 30.0);
    EXPECT_FALSE(linealsichtbar);
    EXPECT_FALSE(kind<QAction>("Lineal1")->isEnabled());
    kind<QToolButton>("kdreh0")->click();
    EXPECT_FLOAT_EQ(drehwinkel, 0.0f);
    EXPECT_TRUE(kind<QAction>("Lineal1")->isEnabled());
    EXPECT_FALSE(linealsichtbar);

    // While the live readout writes the field, the field changes nothing.
    winkelfeldsperre = 1;
    kind<TFSpinEdit>("FSpinEdit4")->setValue(45);
    EXPECT_FLOAT_EQ(drehwinkel, 0.0f);
    winkelfeldsperre = 0;
}

TEST_F(Auswahlprobe, UndoTrackBarSetsTheDepth)
{
    QSlider *s = kind<QSlider>("TrackBar2");
    for (auto [pos, tiefe] : {std::pair{3, 10}, std::pair{1, 100}, std::pair{2, 50}}) {
        s->setValue(pos);
        EXPECT_EQ(undotiefe, tiefe) << pos;
    }
}

} // namespace
