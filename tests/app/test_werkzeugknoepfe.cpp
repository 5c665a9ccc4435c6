#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/meldung.h"
#include "app/werkzeugoptionen.h"
#include "core/wertesicherung.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/erzeuger.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/palettenwerte.h"
#include "render/fspin.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "core/geometriezugriff.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "core/undo.h"
#include "platform/registrierung.h"
#include "render/zeichenflaeche.h"

#include <algorithm>

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QSlider>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The real main window, shown offscreen; the engines that are not built record their calls.
struct Werkzeugprobe : zdtest::Fensterprobe {
    std::vector<std::string> aufrufe;
    std::uint64_t zeit = 100000;

    void SetUp() override
    {
        geaendert = 0;
        auswahlvorhanden = 0;
        fensteroeffnen({1200, 900}, false);
        aktivesplanteil = 1;
        anwendungaktiv = 1;
        beschaeftigt = 0;
        mausbewegungsperre = 0;
        for (Modul m : {Modul::linien, Modul::pfeil, Modul::flaechen}) {
            Werkzeugmodul &w = werkzeugmodul(m);
            const std::string p = w.praefix;
            for (int i = 0; i < 2; ++i)
                w.klick[std::size_t(i)] = [this, p, i](QObject *, double x, double y) {
                    aufrufe.push_back(p + "klick" + std::to_string(i + 1) + " " + std::to_string(werkzeug) + " "
                                      + std::to_string(int(x)) + "," + std::to_string(int(y)));
                    eingabeschritt1 = 0;
                    eingabeschritt2 = i == 0 ? 1 : 0;
                    eingabeschritt3 = i == 0 ? 0 : 1;
                };
            w.abbruch = [this, p] {
                aufrufe.push_back(p + "abbruch");
                ersterschritt();
            };
        }
    }
    void TearDown() override
    {
        f.reset();
        werkzeug = wzKein;
        aktivesplanteil = 0;
        EXPECT_EQ(dialoge.offen(), 0);
    }

    QToolButton *knopf(const char *name)
    {
        QToolButton *b = f->werkzeugknopf(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    Zeichenflaeche *flaeche() { return f->zeichenflaeche(); }
    // A present line (stamped with a step of its own) from surface pixel x to x + 40.
    std::int32_t linie(int x)
    {
        undoschritt();
        linieerzeugen(0, 0, x, 10, x + 40, 50, 0);
        seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
        setloeschschritt(objektanzahl, 0);
        return objektanzahl;
    }
    // Whether a palette control shows on its bar (the bar itself may be hidden).
    bool zeigt(const char *name)
    {
        QWidget *w = f->findChild<QWidget *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        if (!w)
            return false;
        // a control inside a tool bar's panel shows while it and its panel do
        for (; w; w = w->parentWidget()) {
            if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
                for (QAction *a : t->actions())
                    if (t->widgetForAction(a) == w)
                        return a->isVisible();
            if (w->isHidden())
                return false;
        }
        return true;
    }
    // Keys go to the control with the focus, as the window system sends them.
    QWidget *tastenziel() { return f->focusWidget() ? f->focusWidget() : f.get(); }
    // A mouse event on the surface with a timestamp of our own.
    void maus(QEvent::Type typ, Qt::MouseButton k, QPoint p, std::uint64_t nach)
    {
        zeit += nach;
        const Qt::MouseButtons gehalten = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(k);
        QMouseEvent e(typ, p, flaeche()->mapToGlobal(p), k, gehalten, Qt::NoModifier);
        e.setTimestamp(zeit);
        QApplication::sendEvent(flaeche(), &e);
    }
};

TEST_F(Werkzeugprobe, AToolButtonSetsItsCodeAndTheFirstPhase)
{
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton); // the line palette
    variantengruppe("RadioGroup12")->index = 1;                 // "Achsen"
    QTest::mouseClick(knopf("ToolButton119"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzLinieachsen);
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_DOUBLE_EQ(altepositionx, -1.0);
    EXPECT_EQ(gespeicherteswerkzeug, wzLinieachsen);
    EXPECT_TRUE(variantengruppe("RadioGroup12")->sichtbar);
    EXPECT_FALSE(variantengruppe("RadioGroup11")->sichtbar);

    // A rectangle with no variant selected keeps the previous code.
    variantengruppe("RadioGroup11")->index = -1;
    QTest::mouseClick(knopf("ToolButton125"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzLinieachsen);

    // Space on the visible group sets the next variant's code without a start.
    variantengruppe("RadioGroup12")->index = 1;
    QTest::mouseClick(knopf("ToolButton119"), Qt::LeftButton);
    eingabeschritt1 = 0;
    eingabeschritt2 = 1; // points pending stay pending: no start
    QTest::keyClick(tastenziel(), Qt::Key_Space);
    EXPECT_EQ(werkzeug, wzLiniemittelpunkt);
    EXPECT_EQ(eingabeschritt2, 1);
    ersterschritt();
}

TEST_F(Werkzeugprobe, ButtonsOfEveryPaletteAndTheirModes)
{
    struct Fall { const char *knopf; int code; };
    const Fall faelle[] = {
        {"ToolButton62", wzFlaechenpolygon},   {"ToolButton113", wzRing}, {"ToolButton40",
                                                                           wzHilfslinie}, {"ToolButton116",
                                                                                           wzWinkelhalbierende},
        {"ToolButton60", wzVollkreiserweitern}, {"ToolButton172", wzTrimmen}, {"ToolButton211",
                                                                               wzLochschneiden}, {"ToolButton100",
                                                                                                  wzMasskette},
        {"ToolButton203", wzWinkelbogenbemassung}, {"Kommentar", wzKommentar},   {"ToolButton197",
                                                                                  wzZweipolygonverlauf}, {"ToolButton191", wzBitmaprundbeschneiden},
        {"ToolButton210", wzDaemmung}, {"ToolButton109", wzReferenzpunkt}, {"ToolButton111",
                                                                            wzKoordinatensystemdrehen}, {"ToolButton189", wzPfeil},
        {"SpeedButton58", wzPixelfuellen}, {"Toolbutton146", wzSpiegeln},
    };
    // the mirror button takes a selection
    undoschritt();
    seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, 10, 10, 20, 20, 0), aktuellerundoschritt);
    for (const Fall &c : faelle) {
        if (c.code == wzSpiegeln)
            f->aktion(QStringLiteral("Alles1"))->trigger();
        QTest::mouseClick(knopf(c.knopf), Qt::LeftButton);
        EXPECT_EQ(werkzeug, c.code) << c.knopf;
    }
    EXPECT_EQ(werkzeugvorspeicher6, wzRing);
    EXPECT_EQ(letzteswerkzeug, wzLochschneiden);
    EXPECT_EQ(trimmenmehrfach, 1);
    EXPECT_EQ(vorigeswerkzeug, wzWinkelbogenbemassung);
    EXPECT_EQ(nullpunktwerkzeug, wzKoordinatensystemdrehen);
    EXPECT_EQ(rasterwinkelmitdrehen, 1);
    EXPECT_EQ(nischenmodus, 0);
}

// The tab key goes along the palettes', the snapping's and the walls' bars in each bar's order,
// after the palette selectors.
TEST_F(Werkzeugprobe, TabGoesAlongEachBarInItsOrder)
{
    std::vector<QWidget *> kette;
    QWidget *w = f.get();
    do {
        kette.push_back(w);
        w = w->nextInFocusChain();
    } while (w != f.get() && kette.size() < 100000);
    ASSERT_EQ(w, f.get());
    const auto stelle = [&kette](const QWidget *x) { return std::find(kette.begin(), kette.end(), x) - kette.begin(); };
    const QWidget *waehler = f->findChild<QWidget *>(QStringLiteral("Toolbutton161"));
    ASSERT_NE(waehler, nullptr);
    for (const char *name : {"ToolBar3_Linien", "ToolBar7_flaechen", "ToolBar6_Hilfslinien", "ToolBar8_konstruieren",
                             "ToolBar9_werkzeug", "ToolBar10_messen", "ToolBar16_verlaeufe", "ToolBar17_bitmap",
                             "ToolBar3", "ToolBar11_nullpunkt", "ToolBar19_lupenfunktion", "ToolBar_fangen"}) {
        auto *t = f->findChild<QToolBar *>(QString::fromLatin1(name));
        ASSERT_NE(t, nullptr) << name;
        std::vector<std::ptrdiff_t> reihe;
        for (QAction *a : t->actions())
            if (QWidget *x = t->widgetForAction(a); x && x->focusPolicy() != Qt::NoFocus)
                reihe.push_back(stelle(x));
        ASSERT_GT(reihe.size(), 4u) << name;
        EXPECT_LT(stelle(waehler), reihe.front()) << name;
        EXPECT_LT(reihe.back(), std::ptrdiff_t(kette.size())) << name;
        EXPECT_TRUE(std::is_sorted(reihe.begin(), reihe.end())) << name;
    }
}

TEST_F(Werkzeugprobe, PaletteSelectorStartsItsRememberedTool)
{
    QTest::mouseClick(knopf("Toolbutton163"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzFlaechenpolygon);
    variantengruppe("RadioGroup15")->index = 1; // "Uhrzeigersinn"
    QTest::mouseClick(knopf("ToolButton65"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzFlaechenkreisbogenuhrzeigersinn);
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzLinie);
    QTest::mouseClick(knopf("Toolbutton163"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzFlaechenkreisbogenuhrzeigersinn);
    EXPECT_EQ(sichtbarepalette, QStringLiteral("Flaechen1panel"));

    // The dimension palette's remembered tool starts again from code.
    QTest::mouseClick(knopf("ToolButton201"), Qt::LeftButton);
    QTest::mouseClick(knopf("ToolButton62"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzFlaechenpolygon);
    f->ToolButton110Click();
    EXPECT_EQ(werkzeug, wzMasskettenautomatik);
}

TEST_F(Werkzeugprobe, HelpModeShowsTheTopicAndStartsNothing)
{
    werkzeug = wzPfeil;
    f->hilfeknopf()->setChecked(true);
    QTest::mouseClick(knopf("ToolButton20"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_TRUE(f->kontexthilfeaktiv()); // tool buttons leave help mode on
    f->hilfeknopf()->setChecked(false);
}

TEST_F(Werkzeugprobe, AZoomButtonKeepsTheSelection)
{
    linieerzeugen(0, 0, 10, 10, 50, 50, 0);
    setmarkiert(objektanzahl, 1);
    auswahlvorhanden = 1;
    QTest::mouseClick(knopf("ToolButton7"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzZoom);
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(getmarkiert(objektanzahl), 1);
}

TEST_F(Werkzeugprobe, ClicksOnTheSurfaceReachTheEngineOfTheCode)
{
    QTest::mouseClick(knopf("ToolButton122"), Qt::LeftButton); // "Polygonzug": code 8
    aufrufe.clear(); // the start aborted what the new code had pending
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 80));
    const std::vector<std::string> erwartet = {"linienklick1 8 40,50", "linienklick2 8 70,80"};
    EXPECT_EQ(aufrufe, erwartet);

    aufrufe.clear();
    ersterschritt();
    QTest::mouseClick(knopf("ToolButton113"), Qt::LeftButton); // "Ring": an area figure
    aufrufe.clear();
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(aufrufe, std::vector<std::string>{"flaechenklick1 23 10,20"});
}

TEST_F(Werkzeugprobe, RightButtonAndEscAbortTheTool)
{
    QTest::mouseClick(knopf("ToolButton85"), Qt::LeftButton); // spline: code 25
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    ASSERT_EQ(eingabeschritt2, 1);
    QTest::mouseClick(flaeche(), Qt::RightButton, Qt::NoModifier, QPoint(40, 50));
    EXPECT_EQ(aufrufe.back(), "linienabbruch");
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(werkzeug, wzSpline);

    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    ASSERT_EQ(eingabeschritt2, 1);
    aufrufe.clear();
    QTest::keyClick(tastenziel(), Qt::Key_Escape);
    EXPECT_EQ(aufrufe, std::vector<std::string>{"linienabbruch"});

    // Esc with no point pending returns to the arrow tool.
    QTest::keyClick(tastenziel(), Qt::Key_Escape);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(sichtbarepalette, QStringLiteral("pfeilpanel"));
    EXPECT_TRUE(knopf("Toolbutton9")->isChecked());
}

TEST_F(Werkzeugprobe, RightClickOnEmptySpaceOpensTheDrawingMenu)
{
    QTest::mouseClick(knopf("ToolButton20"), Qt::LeftButton);
    aufrufe.clear();
    QMenu *menue = f->findChild<QMenu *>(QStringLiteral("Kontextmenu2"));
    ASSERT_NE(menue, nullptr);
    // an item of its own, as the drawing menu will carry (an empty one is not shown)
    menue->addAction(QStringLiteral("Eintrag"));
    maus(QEvent::MouseButtonPress, Qt::RightButton, {300, 300}, 0);
    EXPECT_TRUE(menue->isVisible());
    EXPECT_FALSE(f->findChild<QMenu *>(QStringLiteral("Kontextmenu"))->isVisible());
    menue->hide();
    maus(QEvent::MouseButtonRelease, Qt::RightButton, {300, 300}, 10);
    // The left click that closed the menu is swallowed.
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_TRUE(aufrufe.empty() || aufrufe.back() != "linienklick1 1 300,300");
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(aufrufe.back(), "linienklick1 1 300,300");
}

TEST_F(Werkzeugprobe, ArrowDoubleClickOnTheSurface)
{
    QTest::mouseClick(knopf("Toolbutton9"), Qt::LeftButton);
    ASSERT_EQ(werkzeug, wzPfeil);
    aufrufe.clear();
    // Press, release after 80 ms, second press (the window system's double click) after 120 ms.
    maus(QEvent::MouseButtonPress, Qt::LeftButton, {50, 60}, 0);
    maus(QEvent::MouseButtonRelease, Qt::LeftButton, {50, 60}, 80);
    maus(QEvent::MouseButtonDblClick, Qt::LeftButton, {50, 60}, 120);
    maus(QEvent::MouseButtonRelease, Qt::LeftButton, {50, 60}, 30);
    ASSERT_FALSE(aufrufe.empty());
    EXPECT_EQ(aufrufe.front(), "pfeilklick1 120 50,60");
    EXPECT_EQ(werkzeug, wzPfeil);

    // A release after 200 ms is a plain click, which the window's timer lets through.
    aufrufe.clear();
    ersterschritt();
    maus(QEvent::MouseButtonPress, Qt::LeftButton, {70, 60}, 1000);
    EXPECT_TRUE(aufrufe.empty());
    // The window's timer lets it through; a busy machine may run it late, never early.
    ASSERT_TRUE(QTest::qWaitFor([] { return !doppelklickwartet(); }, 5000));
    EXPECT_EQ(aufrufe, std::vector<std::string>{"pfeilklick1 100 70,60"});
    maus(QEvent::MouseButtonRelease, Qt::LeftButton, {70, 60}, 200);
}

TEST_F(Werkzeugprobe, CursorKeysScrollOncePerPress)
{
    QTest::mouseClick(knopf("Toolbutton9"), Qt::LeftButton);
    flaeche()->setFocus();
    QScrollBar *h = f->hscrollbar();
    h->setRange(0, 100000);
    h->setValue(5000);
    const int schritt = std::max(1, int(std::nearbyint(flaeche()->width() * zoomfaktor / 8)));
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(flaeche(), &druck);
    EXPECT_EQ(h->value(), 5000 + schritt);
    QKeyEvent wiederholung(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(flaeche(), &wiederholung);
    EXPECT_EQ(h->value(), 5000 + schritt);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(flaeche(), &los);
    QApplication::sendEvent(flaeche(), &druck);
    EXPECT_EQ(h->value(), 5000 + 2 * schritt);
    QApplication::sendEvent(flaeche(), &los);
}

TEST_F(Werkzeugprobe, AFreehandStrokeBecomesAPolygonOrASpline)
{
    struct Fall { const char *knopf; std::uint8_t *glatt; std::uint8_t typ; };
    const Fall faelle[] = {
        {"ToolButton184", &freihandglaettenlinie, 3},
        {"ToolButton184", &freihandglaettenlinie, 5},
        {"ToolButton212", &freihandglaettenflaeche, 5},
    };
    for (const Fall &c : faelle) {
        *c.glatt = c.typ == 5 ? 1 : 0;
        QTest::mouseClick(knopf(c.knopf), Qt::LeftButton);
        const std::int32_t vorher = objektanzahl;
        maus(QEvent::MouseButtonPress, Qt::LeftButton, {100, 100}, 0);
        maus(QEvent::MouseMove, Qt::LeftButton, {200, 100}, 10);
        maus(QEvent::MouseMove, Qt::LeftButton, {200, 200}, 10);
        maus(QEvent::MouseButtonRelease, Qt::LeftButton, {150, 250}, 10);
        ASSERT_EQ(objektanzahl, vorher + 1) << c.knopf;
        EXPECT_EQ(getobjekttyp(objektanzahl), c.typ) << c.knopf;
        EXPECT_EQ(punktanzahl, 0);
        EXPECT_EQ(freihandaufnahme, 0);
    }
    // A stroke of a single point creates nothing.
    const std::int32_t vorher = objektanzahl;
    maus(QEvent::MouseButtonPress, Qt::LeftButton, {100, 100}, 0);
    maus(QEvent::MouseButtonRelease, Qt::LeftButton, {100, 100}, 10);
    EXPECT_EQ(objektanzahl, vorher);
    freihandglaettenlinie = freihandglaettenflaeche = 0;
}

TEST_F(Werkzeugprobe, CommandTimerStartsOverARulerAndStopsOverTheSurface)
{
    QTimer *timer6 = f->findChild<QTimer *>(QStringLiteral("Timer6"));
    ASSERT_NE(timer6, nullptr);
    timer6->stop();
    panelmauswarten = 0;
    // Any of the two rulers will do.
    QWidget *ecke = nullptr;
    for (QWidget *w : f->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (QString::fromLatin1(w->metaObject()->className()) == QLatin1String("Lineal"))
            ecke = w;
    ASSERT_NE(ecke, nullptr);
    QMouseEvent ueberlineal(QEvent::MouseMove, QPointF(5, 5), ecke->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ecke, &ueberlineal);
    EXPECT_TRUE(timer6->isActive());
    EXPECT_EQ(panelmauswarten, 1);
    // So does entering a snap button or the palette selectors.
    for (const char *name : {"ToolButton24", "Toolbutton161"}) {
        timer6->stop();
        panelmauswarten = 0;
        QEvent hinein(QEvent::Enter);
        QApplication::sendEvent(knopf(name), &hinein);
        EXPECT_TRUE(timer6->isActive()) << name;
        EXPECT_EQ(panelmauswarten, 1) << name;
    }
    // Over the surface the timer runs on while a tick is still wanted ...
    maus(QEvent::MouseMove, Qt::NoButton, {40, 40}, 0);
    EXPECT_TRUE(timer6->isActive());
    // ... and stops once the last tick ended early.
    panelmauswarten = 0;
    maus(QEvent::MouseMove, Qt::NoButton, {41, 40}, 0);
    EXPECT_FALSE(timer6->isActive());
}

TEST_F(Werkzeugprobe, TheZoomButtonStartsTheZoomWindowWithTheRealArrowHandlers)
{
    werkzeugtabellezuruecksetzen(); // the arrow tool's own abort, which returns from a zoom window
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    QTest::mouseClick(knopf("ToolButton122"), Qt::LeftButton); // "Polygonzug": code 8
    ASSERT_EQ(werkzeug, wzPolygonzug);
    QTest::mouseClick(knopf("Toolbutton23"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzZoom);
    QTest::mouseClick(knopf("ToolButton7"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, wzZoom);
    EXPECT_EQ(koordinateneingabemodus, 0);
    EXPECT_EQ(eingabeschritt1, 1);
    // Esc while the zoom window is drawn up gives the interrupted tool back.
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
    ASSERT_TRUE(knopf("ToolButton7")->isChecked());
    QTest::keyClick(tastenziel(), Qt::Key_Escape);
    EXPECT_EQ(werkzeug, wzPolygonzug);
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_FALSE(knopf("ToolButton7")->isChecked()); // the zoom window button comes up
}

TEST_F(Werkzeugprobe, TheLineToolsTakeTheLineEndsAtTheirStart)
{
    auto *anfang = f->findChild<QComboBox *>(QStringLiteral("ComboBox27"));
    auto *ende = f->findChild<QComboBox *>(QStringLiteral("ComboBox28"));
    auto *groesse = f->findChild<QSlider *>(QStringLiteral("TrackBar5"));
    ASSERT_TRUE(anfang && ende && groesse);
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    anfang->setCurrentIndex(3);
    ende->setCurrentIndex(5);
    groesse->setValue(1);
    struct Fall { const char *knopf; int code; bool enden; };
    const Fall faelle[] = {
        {"ToolButton20", wzLinie, false},   // multiple line: no ends
        {"ToolButton119", wzLinie, true},   {"ToolButton122", wzPolygonzug, true},  {"ToolButton204", wzLinienkreuz,
                                                                                     true},
        {"ToolButton49", wzPolygonzug, false},   // multiple polyline
        {"ToolButton125", wzRechteck, false},  {"ToolButton28", wzKreis, false},
    };
    for (const Fall &c : faelle) {
        linienanfang = linienende = 77; // whatever a previous tool left
        QTest::mouseClick(knopf(c.knopf), Qt::LeftButton);
        ASSERT_EQ(werkzeug, c.code) << c.knopf;
        EXPECT_EQ(zeigt("ComboBox27"), c.enden) << c.knopf;
        EXPECT_EQ(zeigt("TrackBar5"), c.enden) << c.knopf;
        EXPECT_EQ(linienanfang, c.enden ? 3 + 96 : 0) << c.knopf;
        EXPECT_EQ(linienende, c.enden ? 5 + 96 : 0) << c.knopf;
    }
    // The size steps of the track bar.
    QTest::mouseClick(knopf("ToolButton119"), Qt::LeftButton);
    for (auto [stellung, versatz] : {std::pair{-2, 32}, {-1, 64}, {0, 0}, {2, 128}}) {
        groesse->setValue(stellung);
        QTest::mouseClick(knopf("ToolButton119"), Qt::LeftButton);
        EXPECT_EQ(linienanfang, 3 + versatz) << stellung;
    }
}

TEST_F(Werkzeugprobe, TheToolStartShowsTheOptionControlsOfItsCode)
{
    struct Fall { const char *knopf; const char *zeigt; const char *verbirgt; };
    const Fall faelle[] = {
        {"ToolButton95", "Abrundenpanel", "fasenpanel"},  {"ToolButton90", "fasenpanel", "Abrundenpanel"},
        {"ToolButton95", "CheckBox30", "Label35"},        {"ToolButton90", "Label35", "CheckBox30"},
        {"ToolButton132", "teilerpanel3", "ComboBox10"},  {"ToolButton95", "ComboBox10", "teilerpanel3"},
        {"ToolButton51", "winkelpanel", "Teilerpanel"},   {"ToolButton78", "Teilerpanel", "winkelpanel"},
        {"ToolButton42", "Abstandpanel", "winkelpanel"},  {"ToolButton55", "Abstandpanel2", "Winkelpanel2"},
        {"ToolButton120", "Teilerpanel2", "Abstandpanel2"}, {"ToolButton88", "ComboBox6", "ComboBox10"},
    };
    for (const Fall &c : faelle) {
        QTest::mouseClick(knopf(c.knopf), Qt::LeftButton);
        EXPECT_TRUE(zeigt(c.zeigt)) << c.knopf << " " << c.zeigt;
        EXPECT_FALSE(zeigt(c.verbirgt)) << c.knopf << " " << c.verbirgt;
    }
    // The length fields are set up before their panels show, each for its own codes only.
    std::vector<std::string> init;
    {
        const zd::Wertesicherung sicherung(laengenfeldinit());
        laengenfeldinit() = {[&] { init.push_back("abstand"); }, [&] { init.push_back("abstand2"); },
                             [&] { init.push_back("fasen"); }, [&] { init.push_back("abrunden"); }};
        for (const char *name : {"ToolButton42", "ToolButton55", "ToolButton90", "ToolButton95", "ToolButton88"})
            QTest::mouseClick(knopf(name), Qt::LeftButton);
    }
    EXPECT_EQ(init, (std::vector<std::string>{"abstand", "abstand2", "fasen", "abrunden"}));

    // The marker tool hides the line-style combo; the construction angle takes its field.
    QTest::mouseClick(knopf("ToolButton37"), Qt::LeftButton);
    EXPECT_FALSE(zeigt("ComboBox6"));
    auto *winkel = f->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit6"));
    ASSERT_NE(winkel, nullptr);
    winkel->setValue(30);
    winkelvorgabe = 0;
    QTest::mouseClick(knopf("ToolButton121"), Qt::LeftButton);
    EXPECT_TRUE(zeigt("Winkelpanel2"));
    EXPECT_DOUBLE_EQ(winkelvorgabe, 30);
}

TEST_F(Werkzeugprobe, StartingAPalettesToolShowsItsHiddenObjectClass)
{
    hilfsliniensichtbar = 0;
    bemassungensichtbar = 0;
    QTest::mouseClick(knopf("Toolbutton160"), Qt::LeftButton); // remembered guide-line tool
    EXPECT_EQ(hilfsliniensichtbar, 1);
    EXPECT_TRUE(knopf("ToolButton12")->isChecked());
    EXPECT_EQ(bemassungensichtbar, 0); // another palette's class stays hidden

    // Areas: the border mode tells whether fills or hatches are switched on.
    flaechensichtbar = 0;
    schraffurensichtbar = 0;
    const std::uint8_t rand = randmodus;
    randmodus = 2;
    QTest::mouseClick(knopf("Toolbutton163"), Qt::LeftButton);
    EXPECT_EQ(schraffurensichtbar, 1);
    EXPECT_EQ(flaechensichtbar, 0);
    randmodus = 1;
    QTest::mouseClick(knopf("Toolbutton163"), Qt::LeftButton);
    EXPECT_EQ(flaechensichtbar, 1);
    randmodus = rand;
    bemassungensichtbar = 1;
}

TEST_F(Werkzeugprobe, EscFinishesAPolygonChainAndEndsAnArrowDragForGood)
{
    QTest::mouseClick(knopf("ToolButton122"), Qt::LeftButton); // code 8
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    ASSERT_EQ(eingabeschritt2, 1);
    aufrufe.clear();
    QTest::keyClick(tastenziel(), Qt::Key_Escape);
    EXPECT_EQ(aufrufe, std::vector<std::string>{"linienabbruch"});
    EXPECT_EQ(werkzeug, wzPolygonzug);

    // The arrow tool's press starts a drag (phase 2); Esc ends it, and the release after it
    // must not complete it.
    QTest::mouseClick(knopf("Toolbutton9"), Qt::LeftButton);
    aufrufe.clear();
    maus(QEvent::MouseButtonPress, Qt::LeftButton, {60, 60}, 1000);
    // no release: the press is a plain click once the window's timer has run
    ASSERT_TRUE(QTest::qWaitFor([] { return !doppelklickwartet(); }, 5000));
    ASSERT_EQ(aufrufe, std::vector<std::string>{"pfeilklick1 100 60,60"});
    ASSERT_EQ(eingabeschritt2, 1);
    maus(QEvent::MouseMove, Qt::LeftButton, {90, 80}, 300);
    QTest::keyClick(tastenziel(), Qt::Key_Escape);
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(eingabeschritt2, 0);
    maus(QEvent::MouseButtonRelease, Qt::LeftButton, {90, 80}, 10);
    EXPECT_EQ(aufrufe, std::vector<std::string>{"pfeilklick1 100 60,60"});
}

TEST_F(Werkzeugprobe, InvertingTheSelectionMakesTheArrowToolCurrent)
{
    const std::int32_t erste = linie(10);
    const std::int32_t zweite = linie(20);
    setmarkiert(erste, 1);
    auswahlvorhanden = 1;
    QTest::mouseClick(knopf("ToolButton20"), Qt::LeftButton);
    QAction *umkehren = f->aktion(QStringLiteral("Auswahlumkehren1"));
    ASSERT_NE(umkehren, nullptr);
    EXPECT_EQ(umkehren->text(), QStringLiteral("Auswahl &umkehren"));
    umkehren->trigger();
    EXPECT_EQ(getmarkiert(erste), 0);
    EXPECT_EQ(getmarkiert(zweite), 1);
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(sichtbarepalette, QStringLiteral("pfeilpanel"));
}

TEST_F(Werkzeugprobe, TheOrderButtonsMoveTheSelectionInTheDrawingOrder)
{
    for (int x : {10, 20, 30})
        linie(x);
    // The left ends of the present lines in drawing order (the undo snapshot keeps old copies).
    auto reihe = [] {
        std::vector<int> r;
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            const std::int8_t weg = getloeschschritt(p);
            if (getobjekttyp(p) != otLinie || !objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt)
                || (weg >= 1 && weg <= aktuellerundoschritt))
                continue;
            double a = 0, b = 0, c = 0, d = 0;
            getlinie(p, a, b, c, d);
            r.push_back(int(std::lround(a)));
        }
        return r;
    };
    const std::vector<int> vorher = reihe();
    ASSERT_EQ(vorher.size(), 3u);
    QTest::mouseClick(knopf("Toolbutton158"), Qt::LeftButton);
    auswahlaufheben();
    setmarkiert(1, 1);
    auswahlvorhanden = 1;
    bereichberechnen(); // as every selection ends: the order buttons follow it
    QTest::mouseClick(knopf("toolbutton124"), Qt::LeftButton); // to the front: drawn last
    EXPECT_EQ(reihe(), (std::vector<int>{vorher[1], vorher[2], vorher[0]}));
    QTest::mouseClick(knopf("Toolbutton134"), Qt::LeftButton); // the still selected line back again
    EXPECT_EQ(reihe(), vorher);

    // In help mode the button shows its topic and leaves the order alone.
    f->hilfeknopf()->setChecked(true);
    QTest::mouseClick(knopf("toolbutton124"), Qt::LeftButton);
    f->hilfeknopf()->setChecked(false);
    EXPECT_EQ(reihe(), vorher);
}

TEST_F(Werkzeugprobe, TheNumericEntryButtonTogglesTheCoordinatePanel)
{
    QToolButton *b = knopf("ToolButton83");
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(knopf("ToolButton20"), Qt::LeftButton);
    altepositionx = altepositiony = 5;
    mausbewegungsperre = 0;
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->isChecked());
    EXPECT_DOUBLE_EQ(altepositionx, -1.0);
    EXPECT_EQ(mausbewegungsperre, 1);
    koordinateneingabeaktiv = 1;
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(koordinateneingabeaktiv, 0);
}

TEST_F(Werkzeugprobe, AVariantChangeStartsTheToolOnlyWhereTheButtonSaysSo)
{
    struct Fall { const char *knopf; const char *gruppe; bool startet; };
    const Fall faelle[] = {
        {"ToolButton63", "RadioGroup13", false}, {"ToolButton112", "RadioGroup4", true},
        {"ToolButton68", "RadioGroup16", true},  {"ToolButton119", "RadioGroup12", false},
        {"ToolButton180", "RadioGroup20", true},
    };
    for (const Fall &c : faelle) {
        QTest::mouseClick(knopf(c.knopf), Qt::LeftButton);
        eingabeschritt1 = 0;
        eingabeschritt2 = 1;
        Variantengruppe *g = variantengruppe(QString::fromLatin1(c.gruppe));
        ASSERT_TRUE(g && g->klick) << c.gruppe;
        g->klick();
        EXPECT_EQ(eingabeschritt1 == 1, c.startet) << c.knopf;
        ersterschritt();
    }
}

TEST_F(Werkzeugprobe, OnlyTheRotationButtonsOfTheOriginPaletteShowTheAngleField)
{
    QWidget *winkel = f->findChild<QWidget *>(QStringLiteral("FSpinEdit4"));
    ASSERT_NE(winkel, nullptr);
    struct Fall { const char *knopf; bool zeigt; const char *hinweis; };
    const Fall faelle[] = {
        {"ToolButton107", true, "Koordinatenwinkel"}, {"ToolButton105", false, nullptr},
        {"ToolButton111", true, "Koordinaten- und Rasterwinkel"}, {"ToolButton109", false, nullptr},
    };
    for (const Fall &c : faelle) {
        QTest::mouseClick(knopf(c.knopf), Qt::LeftButton);
        EXPECT_EQ(zeigt("kdrehpanel"), c.zeigt) << c.knopf;
        EXPECT_EQ(zeigt("FSpinEdit4"), c.zeigt) << c.knopf;
        if (c.hinweis) {
            EXPECT_EQ(winkel->toolTip(), QString::fromUtf8(c.hinweis)) << c.knopf;
        }
    }
}

TEST_F(Werkzeugprobe, TheSurfaceCursorFollowsTheTool)
{
    struct Fall { std::function<void()> starten; Qt::CursorShape form; };
    const Fall faelle[] = {
        {[this] { QTest::mouseClick(knopf("Toolbutton23"), Qt::LeftButton); }, Qt::CrossCursor},
        {[this] { f->aktion(QStringLiteral("Eigenschaftsuchen1"))->trigger(); }, Qt::PointingHandCursor},
        {[this] { QTest::mouseClick(knopf("Toolbutton9"), Qt::LeftButton); }, Qt::ArrowCursor},
    };
    // With the crosshair on the surface the system cursor is hidden; here it is off.
    const std::uint8_t kreuz = fadenkreuz;
    fadenkreuz = 0;
    int x = 100;
    for (const Fall &c : faelle) {
        c.starten();
        maus(QEvent::MouseMove, Qt::NoButton, {x, 120}, 10);
        x += 7;
        EXPECT_EQ(flaeche()->cursor().shape(), c.form) << werkzeug;
    }
    // A tool started while the pointer rests on the surface shows its cursor at once.
    QCursor::setPos(flaeche()->mapToGlobal(QPoint(150, 150)));
    knopf("Toolbutton23")->click();
    EXPECT_EQ(flaeche()->cursor().shape(), Qt::CrossCursor);
    knopf("Toolbutton158")->click();
    EXPECT_EQ(flaeche()->cursor().shape(), Qt::ArrowCursor);
    fadenkreuz = kreuz;
}

TEST_F(Werkzeugprobe, APressOnTheSurfaceTakesTheFocusFromAnOptionField)
{
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    QTest::mouseClick(knopf("ToolButton48"), Qt::LeftButton); // n-gon: the corner field shows
    auto *ecken = f->findChild<QWidget *>(QStringLiteral("FSpinEdit16"));
    ASSERT_NE(ecken, nullptr);
    f->activateWindow();
    ecken->setFocus();
    ASSERT_EQ(f->focusWidget(), ecken);
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(f->focusWidget(), flaeche());
}

TEST_F(Werkzeugprobe, RightClickOnALineEntersItsPointEditAndOpensTheObjectMenu)
{
    QTest::mouseClick(knopf("ToolButton20"), Qt::LeftButton);
    const std::int32_t p = linie(100); // from (100, 10) to (140, 50)
    auswahlvorhanden = 0;
    f->Figurzeichnen();
    maus(QEvent::MouseButtonPress, Qt::RightButton, {120, 30}, 0);
    QMenu *objektmenue = f->findChild<QMenu *>(QStringLiteral("Kontextmenu"));
    ASSERT_NE(objektmenue, nullptr);
    EXPECT_TRUE(objektmenue->isVisible());
    EXPECT_FALSE(f->findChild<QMenu *>(QStringLiteral("Kontextmenu2"))->isVisible());
    EXPECT_EQ(objektposition, p);
    EXPECT_EQ(kopierenaktiv, 1);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(sichtbarepalette, QStringLiteral("pfeilpanel"));
    objektmenue->hide();
    maus(QEvent::MouseButtonRelease, Qt::RightButton, {120, 30}, 10);
    duplizierenaktiv = 0;
}

TEST(Werkzeugcode, APassingCodeIsPutBackAfterTheSetterAlsoWhenItThrows)
{
    werkzeug = wzPolygonzug;
    std::uint16_t waehrend = 0;
    mitwerkzeugcode(wzFarbeanwenden, [&] { waehrend = werkzeug; });
    EXPECT_EQ(waehrend, 901);
    EXPECT_EQ(werkzeug, wzPolygonzug);
    EXPECT_THROW(mitwerkzeugcode(wzStiftanwenden, [] { throw 1; }), int);
    EXPECT_EQ(werkzeug, wzPolygonzug);
    werkzeug = wzKein;
}

} // namespace

namespace {

TEST_F(Werkzeugprobe, TheEditMenuHoldsTheMirrorAndMultipleCopySubmenus)
{
    QMenu *bearbeiten = f->hauptmenue(QStringLiteral("Bearbeiten1"));
    ASSERT_NE(bearbeiten, nullptr);
    auto unter = [bearbeiten](const QString &titel) -> QMenu * {
        for (QAction *a : bearbeiten->actions())
            if (a->menu() && a->menu()->title() == titel)
                return a->menu();
        return nullptr;
    };
    QMenu *spiegeln = unter(QStringLiteral("S&piegeln"));
    QMenu *mehrfach = unter(QStringLiteral("&Mehrfachkopie"));
    ASSERT_TRUE(spiegeln && mehrfach);
    auto titel = [](QMenu *m) {
        QStringList t;
        for (QAction *a : m->actions())
            t << a->text();
        return t;
    };
    EXPECT_EQ(titel(spiegeln), (QStringList{"&Ohne Kopie", "&Mit Kopie"}));
    EXPECT_EQ(titel(mehrfach), (QStringList{"&Linear...", "&Matrix...", "&Radial...", "R&otation..."}));
    for (const QString &t : titel(bearbeiten))
        EXPECT_FALSE(t == "&Ohne Kopie" || t == "&Mit Kopie" || t == "&Radial..." || t == "R&otation...") << t.toStdString();
    // Both act on a selection, so they are off without one, like "Drehen" beside them, also
    // after the window was disabled for a while (as while saving).
    for (const bool gesperrt : {false, true}) {
        if (gesperrt) {
            f->setEnabled(false);
            f->setEnabled(true);
        }
        for (QMenu *m : {spiegeln, mehrfach})
            EXPECT_FALSE(m->menuAction()->isEnabled()) << m->title().toStdString() << ' ' << gesperrt;
        EXPECT_FALSE(f->aktion(QStringLiteral("Drehen1"))->isEnabled());
    }
    // the mirror command still starts the arrow tool's mirror mode
    f->aktion(QStringLiteral("MitKopie1"))->trigger();
    EXPECT_EQ(werkzeug, wzSpiegelnmitkopie);
}

} // namespace

// The bitmap panel shows its tools left to right as a user reaches for them: the four crop
// tools first, then mirror, turn and mask; each button starts its own tool.
TEST_F(Werkzeugprobe, TheBitmapPanelStandsInItsOrderAndEachButtonStartsItsTool)
{
    const std::pair<const char *, int> reihe[] = {
        {"ToolButton154", wzBitmapeinpassen},        {"ToolButton155", wzBitmapeinpassen + 1},
        {"ToolButton200", wzBitmapeinpassen + 6},    {"ToolButton191", wzBitmaprundbeschneiden},
        {"ToolButton174", wzBitmapeinpassen + 2},    {"ToolButton175", wzBitmapeinpassen + 3},
        {"ToolButton176", wzBitmapeinpassen + 4},    {"ToolButton177", wzBitmapeinpassen + 5}};
    f->findChild<QToolButton *>(QStringLiteral("Toolbutton35"))->click(); // the bitmap palette
    QApplication::processEvents();
    int links = -1;
    for (const auto &[name, code] : reihe) {
        QToolButton *b = knopf(name);
        ASSERT_TRUE(b->isVisible()) << name;
        const int x = b->mapTo(f.get(), QPoint()).x();
        EXPECT_GT(x, links) << name << " stands left of the button before it";
        links = x;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(werkzeug, code) << name;
    }
}
