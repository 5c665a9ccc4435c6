#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "core/wertesicherung.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/formverwaltung.h"
#include "app/palettenoptionen.h"
#include "app/palettenwahl.h"
#include "app/meldung.h"
#include "core/eingabezustand.h"
#include "core/erzeuger.h"
#include "core/undo.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "core/ansichtszustand.h"
#include "files/einstellungsgruppen.h"
#include "interaction/varianten.h"
#include "platform/testdialoge.h"
#include "render/renderzustand.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <memory>
#include <vector>

namespace {

struct Palettenprobe : zdtest::Fensterprobe {
    void SetUp() override
    {
        geaendert = 0;
        flaechenfuellart = 0;
        fensteroeffnen({1500, 900}, false);
        eingabeschritt2 = eingabeschritt3 = 0;
        bearbeitungsmodus = 0;
    }
    void TearDown() override
    {
        f.reset();
        bearbeitungsmodus = 0;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    template <typename T> T *kind(const char *name)
    {
        T *w = f->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Shown as its tool bar shows it; a side panel or a control inside a panel by itself.
    bool sichtbar(const char *name)
    {
        QWidget *w = kind<QWidget>(name);
        if (!w)
            return false;
        if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
            for (QAction *a : t->actions())
                if (t->widgetForAction(a) == w)
                    return a->isVisible();
        return !w->isHidden();
    }
    void knopf(const char *name) { kind<QToolButton>(name)->click(); }
    void zeigen(const char *name)
    {
        QWidget *w = kind<QWidget>(name);
        auto *t = qobject_cast<QToolBar *>(w->parentWidget());
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w)
                a->setVisible(true);
    }
    void druck(const char *name, Qt::MouseButton taste)
    {
        QWidget *b = kind<QWidget>(name);
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)), taste, taste, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    }
    int farbe(const char *panel) { return farbpanelfarbe(kind<QWidget>(panel)); }
    int bild(const char *name) { return kind<QToolButton>(name)->property("bild").toInt(); }
};

TEST_F(Palettenprobe, AtStartTheArrowToolShowsTheEditPaletteWithItsSelectorPressed)
{
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_TRUE(kind<QToolButton>("Toolbutton158")->isChecked());
    EXPECT_EQ(sichtbarepalette, QStringLiteral("pfeilpanel"));
    for (const char *n : {"Toolbutton9", "Toolbutton36", "Toolbutton72", "Toolbutton77", "Toolbutton134"})
        EXPECT_TRUE(sichtbar(n)) << n;
}

TEST_F(Palettenprobe, SwitchingPalettesLeavesTheSurfaceInItsPlace)
{
    QWidget *flaeche = kind<QWidget>("Zeichenflaeche");
    QApplication::processEvents();
    const int oben = flaeche->mapTo(f.get(), QPoint(0, 0)).y();
    for (const char *n : {"Toolbutton23", "Toolbutton165", "Toolbutton166", "Toolbutton161", "Toolbutton163",
                          "Toolbutton159", "Toolbutton160", "Toolbutton164", "Toolbutton35", "Toolbutton162",
                          "Toolbutton158"}) {
        knopf(n);
        QApplication::processEvents();
        EXPECT_EQ(flaeche->mapTo(f.get(), QPoint(0, 0)).y(), oben) << n;
    }
}

TEST_F(Palettenprobe, SwitchSetsTheColourPanelsAndTheGuidePaletteShowsItsOwnLineColour)
{
    primaerfarbe = 0x0000FF;
    sekundaerfarbe = 0x00FF00;
    knopf("Toolbutton161");
    EXPECT_EQ(farbe("Primaerfarbe"), 0x0000FF);
    EXPECT_EQ(farbe("Sekundaerfarbe"), 0x00FF00);
    farbpanelsetzen(kind<QWidget>("hlfarbenpanel"), 0x123456);
    knopf("Toolbutton160");
    EXPECT_EQ(farbe("Primaerfarbe"), 0x123456);
    EXPECT_EQ(farbe("Sekundaerfarbe"), 0x00FF00);
    // The text palette shows the text colours.
    primaerfarbe = 0x111111;
    textfarbe = 0x222222;
    knopf("Toolbutton162");
    EXPECT_EQ(farbe("Primaerfarbe"), 0x222222);
    knopf("Toolbutton165");
    EXPECT_EQ(farbe("Primaerfarbe"), 0x111111);
}

TEST_F(Palettenprobe, GuideColourChosenOrCancelledShowsInTheLinePanel)
{
    auto *hl = kind<QAbstractButton>("hlfarbenpanel");
    dialoge.farbe(std::optional<zd::Farbe>(0x00AA00));
    hl->click();
    EXPECT_EQ(hilfslinienfarbe, 0x00AA00);
    EXPECT_EQ(farbe("hlfarbenpanel"), 0x00AA00);
    EXPECT_EQ(farbe("Primaerfarbe"), 0x00AA00);
    farbpanelsetzen(kind<QWidget>("Primaerfarbe"), 0);
    dialoge.farbe(std::nullopt);
    hl->click();
    EXPECT_EQ(hilfslinienfarbe, 0x00AA00);
    EXPECT_EQ(farbe("Primaerfarbe"), 0x00AA00);
}

TEST_F(Palettenprobe, SidePanelsFollowThePaletteAndItsFillMode)
{
    knopf("Toolbutton163");
    QComboBox *modus = kind<QComboBox>("ComboBox1");
    modus->setCurrentIndex(1);
    ASSERT_TRUE(sichtbar("Schraffurpanel"));
    // To the text palette: the hatch list goes.
    knopf("Toolbutton162");
    EXPECT_FALSE(sichtbar("Schraffurpanel"));
    // Back to the areas with hatching: the list comes again.
    knopf("Toolbutton163");
    EXPECT_TRUE(sichtbar("Schraffurpanel"));
    // Fill mode 0 on the area palette: a side panel that shows stays.
    modus->setCurrentIndex(2);
    EXPECT_TRUE(sichtbar("Texturpanel"));
    knopf("Toolbutton161");
    EXPECT_FALSE(sichtbar("Texturpanel"));
    knopf("Toolbutton163");
    EXPECT_TRUE(sichtbar("Texturpanel"));
    flaechenfuellart = 0;
    {
        const QSignalBlocker sperre(modus);
        modus->setCurrentIndex(0);
    }
    knopf("Toolbutton163");
    EXPECT_TRUE(sichtbar("Texturpanel"));
    // Gradients and bitmaps take only the texture panel away.
    modus->setCurrentIndex(1);
    knopf("Toolbutton164");
    EXPECT_TRUE(sichtbar("Schraffurpanel"));
    EXPECT_FALSE(sichtbar("Texturpanel"));
    knopf("Toolbutton166");
    EXPECT_FALSE(sichtbar("Schraffurpanel"));
}

// At the end of the selector row the colour panels and the quick-access block ran off the
// window; in the colour column they stay in sight.
TEST_F(Palettenprobe, ColourPanelsAndQuickAccessBlockStayInsideTheWindow)
{
    fenstergroesse({1600, 1000});
    knopf("Toolbutton161");
    QApplication::processEvents();
    for (const char *name : {"Primaerfarbe", "Sekundaerfarbe", "SpeedButton3", "SpeedButton92", "CheckBox31"}) {
        QWidget *w = kind<QWidget>(name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << name;
        EXPECT_TRUE(f->rect().contains(QRect(w->mapTo(f.get(), QPoint(0, 0)), w->size()))) << name;
    }
}

// A 1280-pixel window shows every control of the first row, with a selection or without, and
// the fourteen palette selectors stand whole in their column at the left edge, in their order.
TEST_F(Palettenprobe, TheFirstRowAndTheSelectorsFitA1280PixelWindow)
{
    fenstergroesse({1280, 1024});
    ASSERT_EQ(f->width(), 1280);
    auto rahmen = [this](QWidget *w) { return QRect(w->mapTo(f.get(), QPoint(0, 0)), w->size()); };
    const char *const waehler[] = {"Toolbutton161", "Toolbutton163", "Toolbutton160", "Toolbutton165",
                                   "Toolbutton166", "Toolbutton167", "Toolbutton162", "Toolbutton164",
                                   "Toolbutton35",  "Toolbutton76",  "Toolbutton159", "Toolbutton23",
                                   "Toolbutton158", "SpeedButton96"};
    QToolBar *erste = kind<QToolBar>("ToolBar1");
    ASSERT_NE(erste, nullptr);
    undoschritt();
    seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, 10, 10, 20, 20, 0), aktuellerundoschritt);
    for (const bool auswahl : {false, true}) {
        SCOPED_TRACE(auswahl ? "with a selection" : "without a selection");
        if (auswahl)
            f->aktion(QStringLiteral("Alles1"))->trigger();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        ASSERT_EQ(auswahlvorhanden != 0, auswahl);
        int leisten = 0;
        for (QToolBar *t : f->findChildren<QToolBar *>()) {
            if (!t->isVisible() || f->toolBarArea(t) != Qt::TopToolBarArea || t->y() != erste->y())
                continue;
            ++leisten;
            const std::string n = t->objectName().toStdString();
            for (QAction *a : t->actions())
                if (QWidget *w = t->widgetForAction(a); w && a->isVisible()) {
                    EXPECT_TRUE(w->isVisible()) << n << " " << w->objectName().toStdString();
                    EXPECT_TRUE(f->rect().contains(rahmen(w))) << n << " " << w->objectName().toStdString();
                }
            for (QToolButton *b : t->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
                EXPECT_FALSE(b->isVisible() && b->width() > 0) << n;
        }
        EXPECT_GE(leisten, 3); // file, keyboard and visibility bars
        QRect vorige;
        for (const char *w : waehler) {
            QWidget *b = kind<QWidget>(w);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->isVisible()) << w;
            const QRect r = rahmen(b);
            EXPECT_TRUE(f->rect().contains(r)) << w;
            EXPECT_LT(r.left(), 80) << w;
            // Two to a line, line by line.
            if (vorige.isValid()) {
                EXPECT_TRUE((r.top() == vorige.top() && r.left() > vorige.right()) || r.top() > vorige.bottom()) << w;
            }
            vorige = r;
        }
    }
}

// The window shrinks to 640 x 453 and no further; there the surface, the selector column and the
// colour column keep their place beside each other, and a bar that lacks room shows the rest of
// its controls behind its extension button.
TEST_F(Palettenprobe, TheSmallestWindowIs640By453WithEveryControlReachable)
{
    fenstergroesse({400, 300});
    for (int i = 0; i < 2; ++i)
        QApplication::processEvents();
    // Qt's own figure for the bars adds the side columns to the top rows, which span the window.
    EXPECT_EQ(f->size(), QSize(640, 453));
    auto rahmen = [this](QWidget *w) { return QRect(w->mapTo(f.get(), QPoint(0, 0)), w->size()); };
    QWidget *flaeche = hauptzeichenflaeche;
    ASSERT_NE(flaeche, nullptr);
    EXPECT_GT(flaeche->width(), 0);
    EXPECT_TRUE(f->rect().contains(rahmen(flaeche)));
    for (const char *n : {"Toolbutton161", "SpeedButton96", "Primaerfarbe"}) {
        QWidget *w = kind<QWidget>(n);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << n;
        EXPECT_TRUE(f->rect().contains(rahmen(w))) << n;
        EXPECT_FALSE(rahmen(w).intersects(rahmen(flaeche))) << n;
    }
    std::vector<QRect> leisten;
    for (QToolBar *t : f->findChildren<QToolBar *>()) {
        if (!t->isVisible() || f->toolBarArea(t) != Qt::TopToolBarArea)
            continue;
        for (const QRect &r : leisten)
            EXPECT_FALSE(r.intersects(rahmen(t))) << t->objectName().toStdString();
        leisten.push_back(rahmen(t));
        EXPECT_TRUE(f->rect().contains(rahmen(t))) << t->objectName().toStdString();
        bool verdeckt = false;
        for (QAction *a : t->actions())
            if (QWidget *w = t->widgetForAction(a); w && a->isVisible() && !a->isSeparator())
                verdeckt = verdeckt || !w->isVisible() || !f->rect().contains(rahmen(w));
        bool erweiterung = false;
        for (QToolButton *b : t->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
            erweiterung = erweiterung || (b->isVisible() && f->rect().contains(rahmen(b)));
        EXPECT_TRUE(!verdeckt || erweiterung) << t->objectName().toStdString();
    }
}

// The second row: whatever a palette carries, the layer bar stays whole beside it and an option
// control that finds no room is hidden, never cut or moved behind the bar.
TEST_F(Palettenprobe, SecondRowKeepsTheLayerBarWholeWithEveryPalette)
{
    const struct { const char *waehler, *leiste; } paletten[] = {
        {"Toolbutton158", "ToolBar_pfeil"},         {"Toolbutton23", "ToolBar19_lupenfunktion"},
        {"Toolbutton165", "ToolBar8_konstruieren"}, {"Toolbutton166", "ToolBar9_werkzeug"},
        {"Toolbutton161", "ToolBar3_Linien"},       {"Toolbutton163", "ToolBar7_flaechen"},
        {"Toolbutton159", "ToolBar11_nullpunkt"},   {"Toolbutton160", "ToolBar6_Hilfslinien"},
        {"Toolbutton164", "ToolBar16_verlaeufe"},   {"Toolbutton35", "ToolBar17_bitmap"},
        {"Toolbutton162", "ToolBar4_text"},         {"Toolbutton167", "ToolBar10_messen"},
        {"Toolbutton76", "ToolBar3"},               {"SpeedButton96", "Ing1panel"},
    };
    QToolBar *ebenen = kind<QToolBar>("Panel3");
    ASSERT_NE(ebenen, nullptr);
    auto rahmen = [this](QWidget *w) { return QRect(w->mapTo(f.get(), QPoint(0, 0)), w->size()); };
    std::map<std::string, int> verborgen;  // controls shown with their tool but left out for room
    std::map<std::string, bool> erweitert;
    for (const QSize groesse : {QSize(1600, 1000), QSize(800, 600)}) {
        fenstergroesse(groesse);
        ASSERT_EQ(f->width(), groesse.width());
        for (const auto &p : paletten) {
            SCOPED_TRACE(std::string(p.waehler) + " at " + std::to_string(groesse.width()));
            knopf(p.waehler);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            const QRect fenster = f->rect();
            // Every control of the layer bar shows, inside the window, none behind an extension.
            for (QAction *a : ebenen->actions()) {
                QWidget *w = ebenen->widgetForAction(a);
                if (!w || !a->isVisible())
                    continue;
                EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
                EXPECT_TRUE(fenster.contains(rahmen(w))) << w->objectName().toStdString();
            }
            EXPECT_GE(ebenen->width(), ebenen->sizeHint().width());
            // The palette shown, in its own row below the layer bar: its visible controls lie
            // inside the window, apart, whole.
            QToolBar *palette = kind<QToolBar>(p.leiste);
            ASSERT_NE(palette, nullptr);
            EXPECT_TRUE(palette->isVisible());
            EXPECT_GE(palette->y(), ebenen->y() + ebenen->height());
            QRect vorige;
            bool optionen = false;
            for (QAction *a : palette->actions()) {
                QWidget *w = palette->widgetForAction(a);
                if (!w || !a->isVisible() || w->objectName() == QStringLiteral("Optionsabstand"))
                    continue;
                if (!w->isVisible()) {
                    verborgen[p.leiste + std::to_string(groesse.width())] += 1;
                    continue;
                }
                const QRect r = rahmen(w);
                const std::string n = w->objectName().toStdString();
                EXPECT_TRUE(fenster.contains(r)) << n;
                EXPECT_GE(w->width(), std::min(w->sizeHint().width(), w->maximumWidth())) << n;
                EXPECT_FALSE(vorige.isValid() && r.intersects(vorige)) << n;
                // Past the tool buttons, each control stands 8 pixels right of the one before.
                optionen = optionen || !qobject_cast<QToolButton *>(w);
                if (optionen && vorige.isValid()) {
                    EXPECT_GE(r.left() - vorige.right() - 1, 8) << n;
                }
                vorige = r;
            }
            // A "»" only where tool buttons found no room, and never over the layer bar.
            bool knopffehlt = false;
            for (QAction *a : palette->actions()) {
                auto *b = qobject_cast<QToolButton *>(palette->widgetForAction(a));
                if (!b)
                    break;
                knopffehlt = knopffehlt || (a->isVisible() && !b->isVisible());
            }
            for (QToolButton *b : palette->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
                if (b->isVisible() && b->width() > 0) {
                    erweitert[p.leiste + std::to_string(groesse.width())] = true;
                    EXPECT_TRUE(knopffehlt);
                }
        }
    }
    // The narrow window leaves line-palette options out, more of them than the wide one.
    EXPECT_GT(verborgen["ToolBar3_Linien800"], verborgen["ToolBar3_Linien1600"]);
    // In a row of its own the palette keeps all its tool buttons even there, and the wide window
    // shows every line option.
    EXPECT_FALSE(erweitert["ToolBar3_Linien800"]);
    EXPECT_FALSE(erweitert["ToolBar3_Linien1600"]);
    EXPECT_EQ(verborgen["ToolBar3_Linien1600"], 0);
}

TEST_F(Palettenprobe, EngineeringPaletteAndQuickAccessBlock)
{
    knopf("SpeedButton96");
    EXPECT_TRUE(sichtbar("Ing1panel"));
    EXPECT_EQ(werkzeug, wzKein);
    EXPECT_FALSE(kind<QToolBar>("ToolBar3_Linien")->isVisible());
    knopf("Toolbutton161");
    EXPECT_FALSE(sichtbar("Ing1panel"));
    EXPECT_TRUE(sichtbar("Panel28"));
    knopf("Toolbutton163");
    EXPECT_FALSE(sichtbar("Panel28"));
    knopf("Toolbutton165");
    EXPECT_TRUE(sichtbar("Panel28"));
    knopf("Toolbutton158");
    EXPECT_FALSE(sichtbar("Panel28"));
    // The engineering selector has no help topic: in help mode it still switches.
    f->hilfeknopf()->setChecked(true);
    knopf("SpeedButton96");
    EXPECT_TRUE(sichtbar("Ing1panel"));
    f->hilfeknopf()->setChecked(false);
}

TEST_F(Palettenprobe, EditSelectorKeepsTheRunningStateWhileTheSelectionIsEdited)
{
    knopf("Toolbutton163");
    eingabeschritt1 = 0;
    bearbeitungsmodus = 1;
    hinweisstift = 5;
    knopf("Toolbutton158");
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(eingabeschritt1, 0); // neither cleared nor started
    EXPECT_TRUE(kind<QToolButton>("Toolbutton9")->isChecked());
    // The annotation pen box takes the pen list and shows the annotation pen.
    auto *hinweis = kind<QComboBox>("ComboBox29");
    EXPECT_EQ(hinweis->count(), kind<QComboBox>("ComboBox9")->count());
    EXPECT_EQ(hinweis->currentIndex(), 5);
}

TEST_F(Palettenprobe, DimensionSelectorClearsTheElevationDisplay)
{
    kotendarstellung = 1;
    knopf("Toolbutton167");
    EXPECT_EQ(kotendarstellung, 0);
    EXPECT_EQ(werkzeug, vorigeswerkzeug);
}

TEST_F(Palettenprobe, NGonGroupGivesWayToTheRightEndOfANarrowAreaPalette)
{
    knopf("Toolbutton163");
    knopf("ToolButton112");
    EXPECT_TRUE(sichtbar("RadioGroup4"));
    f->resize(500, 900);
    QApplication::processEvents();
    knopf("ToolButton112");
    EXPECT_FALSE(sichtbar("RadioGroup4"));
    EXPECT_EQ(werkzeug, wzFlaechenvieleck);
}

TEST_F(Palettenprobe, RingKeepsTheNGonGroupOtherAreaToolsHideIt)
{
    knopf("Toolbutton163");
    knopf("ToolButton112");
    knopf("ToolButton113");
    EXPECT_TRUE(sichtbar("RadioGroup4"));
    knopf("ToolButton29");
    EXPECT_FALSE(sichtbar("RadioGroup4"));
    knopf("ToolButton114");
    EXPECT_FALSE(sichtbar("RadioGroup4"));
}

TEST_F(Palettenprobe, FreehandAreaHidesTheBorderStyle)
{
    knopf("Toolbutton163");
    kind<QCheckBox>("Randcheckbox")->click();
    EXPECT_TRUE(sichtbar("ComboBox20"));
    knopf("ToolButton212");
    EXPECT_TRUE(sichtbar("CheckBox33"));
    EXPECT_FALSE(sichtbar("ComboBox20"));
    EXPECT_TRUE(sichtbar("ComboBox3"));
    knopf("ToolButton62");
    EXPECT_TRUE(sichtbar("ComboBox20"));
}

TEST_F(Palettenprobe, AreaMeasuringTogglesTheModeAndThePanelChoosesTheButton)
{
    knopf("Toolbutton167");
    EXPECT_EQ(bild("ToolButton156"), 1);
    EXPECT_EQ(bild("ToolButton190"), 23);
    druck("ToolButton156", Qt::RightButton);
    EXPECT_EQ(flaechenbemassung, 1);
    EXPECT_EQ(bild("ToolButton156"), 24);
    knopf("ToolButton190");
    EXPECT_EQ(werkzeug, wzFlaechenbemassung);
    EXPECT_EQ(flaechenbemassung, 0); // from its own first picture
    EXPECT_TRUE(sichtbar("Panel30"));
    EXPECT_TRUE(kind<QToolButton>("ToolButton190")->isChecked());
    EXPECT_FALSE(kind<QToolButton>("ToolButton156")->isChecked());
    knopf("ToolButton156");
    EXPECT_EQ(flaechenbemassung, 1);
    EXPECT_FALSE(sichtbar("Panel30"));
    EXPECT_TRUE(kind<QToolButton>("ToolButton156")->isChecked());
    druck("ToolButton190", Qt::RightButton);
    EXPECT_EQ(bild("ToolButton190"), 25);
    EXPECT_EQ(flaechenbemassung, 1);
    EXPECT_TRUE(kind<QToolButton>("ToolButton156")->isChecked());
}

TEST_F(Palettenprobe, DimensionButtonsShowOnlyTheirOwnExtras)
{
    knopf("Toolbutton167");
    struct Fall { const char *knopf; bool summe, kette, flaeche; };
    const Fall faelle[] = {{"ToolButton198", true, false, false}, {"ToolButton201", false, true, false},
                           {"ToolButton190", false, false, true}, {"ToolButton92", false, false, false},
                           {"ToolButton170", false, false, false}};
    for (const Fall &c : faelle) {
        knopf(c.knopf);
        EXPECT_EQ(sichtbar("maslabel"), c.summe) << c.knopf;
        EXPECT_EQ(sichtbar("Masanzeige"), c.summe) << c.knopf;
        EXPECT_EQ(sichtbar("CheckBox27"), c.kette) << c.knopf;
        EXPECT_EQ(sichtbar("CheckBox28"), c.kette) << c.knopf;
        EXPECT_EQ(sichtbar("Panel30"), c.flaeche) << c.knopf;
    }
}

TEST_F(Palettenprobe, TypedHeightSwitchesEditedDimensionsOnOnce)
{
    knopf("Toolbutton167");
    editiertevermassung = 0;
    knopf("ToolButton186");
    EXPECT_EQ(editiertevermassung, 1);
    EXPECT_EQ(messenhoehenangabe, 1);
    EXPECT_TRUE(f->aktion(QStringLiteral("EditierteVermaung1"))->isChecked());
    knopf("ToolButton186");
    EXPECT_EQ(editiertevermassung, 1); // already on: not toggled off
}

TEST_F(Palettenprobe, AreaResultSwitchesShowPerimeterAndRenameTheArea)
{
    knopf("Toolbutton167");
    knopf("ToolButton190");
    // The tool start shows both switches for the area tools.
    zeigen("CheckBox17");
    zeigen("CheckBox26");
    auto *umfang = kind<QCheckBox>("CheckBox17");
    EXPECT_TRUE(kind<QWidget>("Edit4")->isHidden());
    umfang->click();
    EXPECT_FALSE(kind<QWidget>("Edit4")->isHidden());
    EXPECT_FALSE(kind<QWidget>("Label77")->isHidden());
    umfang->click();
    EXPECT_TRUE(kind<QWidget>("Label77")->isHidden());
    kind<QCheckBox>("CheckBox26")->click();
    EXPECT_EQ(kind<QLabel>("Label76")->text(), QStringLiteral("WFl.:"));
    kind<QCheckBox>("CheckBox26")->click();
    EXPECT_EQ(kind<QLabel>("Label76")->text(), QStringLiteral("Fläche:"));
}

TEST_F(Palettenprobe, TextToolsShowTheAnnotationPanelOrTheInsertionPoint)
{
    knopf("Toolbutton162");
    struct Fall { const char *knopf; bool hinweis, einfuegepunkt; };
    const Fall faelle[] = {{"ToolButton199", true, false}, {"ToolButton192", false, false},
                           {"textwiederholen", false, true}, {"ToolButton208", true, false}, {"ToolButton123", false, false}};
    for (const Fall &c : faelle) {
        kind<QToolButton>("ToolButton87")->setChecked(true);
        knopf(c.knopf);
        EXPECT_EQ(sichtbar("Panel25"), c.hinweis) << c.knopf;
        EXPECT_EQ(sichtbar("RadioButton9"), c.einfuegepunkt) << c.knopf;
        EXPECT_EQ(sichtbar("RadioButton10"), c.einfuegepunkt) << c.knopf;
        EXPECT_TRUE(kind<QToolButton>("ToolButton7")->isChecked()) << c.knopf;
    }
}

TEST_F(Palettenprobe, HoleToolShowsTheAnchorLineSwitch)
{
    knopf("Toolbutton166");
    knopf("ToolButton211");
    EXPECT_TRUE(sichtbar("CheckBox29"));
    knopf("ToolButton88");
    EXPECT_FALSE(sichtbar("CheckBox29"));
}

TEST_F(Palettenprobe, TextureLibraryButtonsKeepAndRecallTheirFolders)
{
    texturen4.clear();
    texturenpfad = QStringLiteral("/bibliothek/a/");
    knopf("SpeedButton67"); // no folder kept yet: nothing changes
    EXPECT_EQ(texturenpfad, QStringLiteral("/bibliothek/a/"));
    druck("SpeedButton67", Qt::RightButton);
    EXPECT_EQ(texturen4, QStringLiteral("/bibliothek/a/"));
    texturenpfad = QStringLiteral("/bibliothek/b/");
    knopf("SpeedButton67");
    EXPECT_EQ(texturenpfad, QStringLiteral("/bibliothek/a/"));
    EXPECT_EQ(kind<QToolButton>("SpeedButton67")->toolTip(), QStringLiteral("/bibliothek/a/"));
    texturen5.clear();
    knopf("SpeedButton68");
    EXPECT_EQ(texturenpfad, QStringLiteral("/bibliothek/a/"));
}

TEST_F(Palettenprobe, DimensionProfileLoadsOnlyWhenItsFileExists)
{
    const QString altpfad = programmpfad;
    programmpfad = ordner.path() + QLatin1Char('/');
    QFile datei(programmpfad + QStringLiteral("Hochbau.ZDB"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    bemassungsprofile = {QStringLiteral("Fehlt"), QStringLiteral("Hochbau")};
    QStringList geladen;
    const zd::Wertesicherung sicherung(bemassungsprofilladen);
    // the profile goes through the settings model: no form is shown for it
    bemassungsprofilladen = [&geladen](QWidget *form, const QString &profil) {
        EXPECT_EQ(form, nullptr);
        geladen << profil;
    };
    auto *box = static_cast<QComboBox *>(kind<QComboBox>("ComboBox21"));
    box->showPopup();
    box->hidePopup();
    ASSERT_EQ(box->count(), 2);
    emit box->activated(0);
    EXPECT_TRUE(geladen.isEmpty());
    emit box->activated(1);
    EXPECT_EQ(geladen, QStringList{QStringLiteral("Hochbau")});
    programmpfad = altpfad;
}

TEST_F(Palettenprobe, KeepViewButtonShowsWithTheViewsAndSetsTheFlag)
{
    QWidget *ansichten = kind<QWidget>("ansichtencontrol");
    auto *fest = kind<QToolButton>("SpeedButton95");
    ansichten->show();
    EXPECT_FALSE(fest->isHidden());
    EXPECT_FALSE(kind<QWidget>("Ansichtenpanel")->isHidden());
    bildausschnittbeibehalten = 0;
    fest->click();
    EXPECT_EQ(bildausschnittbeibehalten, 1);
    EXPECT_EQ(bild("SpeedButton95"), 1);
    fest->click();
    EXPECT_EQ(bildausschnittbeibehalten, 0);
    EXPECT_EQ(bild("SpeedButton95"), 0);
    ansichten->hide();
    EXPECT_TRUE(kind<QWidget>("Ansichtenpanel")->isHidden());
}

TEST_F(Palettenprobe, LeavingACountFieldChecksTheGuideRatio)
{
    knopf("Toolbutton160");
    knopf("ToolButton78");
    zeigen("Anzahlpanel");
    zeigen("Teilerpanel");
    auto *verhaeltnis = kind<QLineEdit>("FSpinEdit2");
    auto *anzahl = kind<QLineEdit>("hlanzahl");
    verhaeltnis->setText(QStringLiteral("250000"));
    anzahl->setFocus();
    QApplication::processEvents();
    verhaeltnis->setFocus(); // the angle field is hidden for this tool
    QApplication::processEvents();
    EXPECT_EQ(hilfslinienteilung, 100000);
    EXPECT_EQ(feldeingabeaktiv, 1);
}

TEST_F(Palettenprobe, GuideLinesStartInfiniteAndTheRadioAgrees)
{
    EXPECT_EQ(rechtecktyp, 1);
    EXPECT_TRUE(kind<QRadioButton>("RadioButton2")->isChecked());
    knopf("Toolbutton160");
    EXPECT_EQ(rechtecktyp, 1);
    kind<QRadioButton>("RadioButton1")->click();
    EXPECT_EQ(rechtecktyp, 0);
}

} // namespace
