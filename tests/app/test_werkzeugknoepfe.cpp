#include <gtest/gtest.h>

#include "common/einstellungsordner.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/meldung.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/erzeuger.h"
#include "core/objektliste.h"
#include "core/werkzeugereignisse.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/registrierung.h"
#include "platform/testdialoge.h"
#include "render/zeichenflaeche.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

// The real main window, shown offscreen; the engines that are not built record their calls.
struct Werkzeugprobe : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    Fensterdienste gesichert;
    std::unique_ptr<TFenster> f;
    std::vector<std::string> aufrufe;
    std::uint64_t zeit = 100000;

    void SetUp() override
    {
        systemtexteladen();
        gesichert = fensterdienste();
        zdtest::einstellungenimordner(ordner);
        geaendert = 0;
        kerninitialisieren();
        auswahlvorhanden = 0;
        werkzeugtabellezuruecksetzen();
        oberflaechendienstezuruecksetzen();
        flaechenereignissezuruecksetzen();
        variantenzuruecksetzen();
        werkzeugzustandzuruecksetzen();
        f = std::make_unique<TFenster>(QStringList{"/opt/zendrix"});
        f->resize(1200, 900);
        f->show();
        QApplication::processEvents();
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
        fensterdienste() = gesichert;
        werkzeugtabellezuruecksetzen();
        oberflaechendienstezuruecksetzen();
        flaechenereignissezuruecksetzen();
        variantenzuruecksetzen();
        werkzeugzustandzuruecksetzen();
        werkzeug = 0;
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
    EXPECT_EQ(werkzeug, 7);
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_DOUBLE_EQ(altepositionx, -1.0);
    EXPECT_EQ(gespeicherteswerkzeug, 7);
    EXPECT_TRUE(variantengruppe("RadioGroup12")->sichtbar);
    EXPECT_FALSE(variantengruppe("RadioGroup11")->sichtbar);

    // A rectangle with no variant selected keeps the previous code.
    variantengruppe("RadioGroup11")->index = -1;
    QTest::mouseClick(knopf("ToolButton125"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, 7);

    // Space on the visible group sets the next variant's code without a start.
    variantengruppe("RadioGroup12")->index = 1;
    QTest::mouseClick(knopf("ToolButton119"), Qt::LeftButton);
    eingabeschritt1 = 0;
    eingabeschritt2 = 1; // points pending stay pending: no start
    QTest::keyClick(tastenziel(), Qt::Key_Space);
    EXPECT_EQ(werkzeug, 42);
    EXPECT_EQ(eingabeschritt2, 1);
    ersterschritt();
}

TEST_F(Werkzeugprobe, ButtonsOfEveryPaletteAndTheirModes)
{
    struct Fall { const char *knopf; int code; };
    const Fall faelle[] = {
        {"ToolButton62", 9},   {"ToolButton113", 23}, {"ToolButton40", 802}, {"ToolButton116", 212},
        {"ToolButton60", 125}, {"ToolButton172", 101}, {"ToolButton211", 144}, {"ToolButton100", 311},
        {"ToolButton203", 319}, {"Kommentar", 508},   {"ToolButton197", 407}, {"ToolButton191", 457},
        {"ToolButton210", 706}, {"ToolButton109", 134}, {"ToolButton111", 135}, {"ToolButton189", 100},
        {"SpeedButton58", 141}, {"Toolbutton146", 610},
    };
    for (const Fall &c : faelle) {
        QTest::mouseClick(knopf(c.knopf), Qt::LeftButton);
        EXPECT_EQ(werkzeug, c.code) << c.knopf;
    }
    EXPECT_EQ(werkzeugvorspeicher6, 23);
    EXPECT_EQ(letzteswerkzeug, 144);
    EXPECT_EQ(trimmenmehrfach, 1);
    EXPECT_EQ(vorigeswerkzeug, 319);
    EXPECT_EQ(nullpunktwerkzeug, 135);
    EXPECT_EQ(rasterwinkelmitdrehen, 1);
    EXPECT_EQ(nischenmodus, 0);
}

TEST_F(Werkzeugprobe, PaletteSelectorStartsItsRememberedTool)
{
    QTest::mouseClick(knopf("Toolbutton163"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, 9);
    variantengruppe("RadioGroup15")->index = 1; // "Uhrzeigersinn"
    QTest::mouseClick(knopf("ToolButton65"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, 20);
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, 1);
    QTest::mouseClick(knopf("Toolbutton163"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, 20);
    EXPECT_EQ(sichtbarepalette, QStringLiteral("Flaechen1panel"));

    // The dimension palette's remembered tool starts again from code.
    QTest::mouseClick(knopf("ToolButton201"), Qt::LeftButton);
    QTest::mouseClick(knopf("ToolButton62"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, 9);
    f->ToolButton110Click();
    EXPECT_EQ(werkzeug, 317);
}

TEST_F(Werkzeugprobe, HelpModeShowsTheTopicAndStartsNothing)
{
    werkzeug = 100;
    f->hilfeknopf()->setChecked(true);
    QTest::mouseClick(knopf("ToolButton20"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, 100);
    EXPECT_TRUE(f->kontexthilfeaktiv()); // tool buttons leave help mode on
    f->hilfeknopf()->setChecked(false);
}

TEST_F(Werkzeugprobe, AZoomButtonKeepsTheSelection)
{
    linieerzeugen(0, 0, 10, 10, 50, 50, 0);
    setmarkiert(objektanzahl, 1);
    auswahlvorhanden = 1;
    QTest::mouseClick(knopf("ToolButton7"), Qt::LeftButton);
    EXPECT_EQ(werkzeug, 107);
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
    EXPECT_EQ(werkzeug, 25);

    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    ASSERT_EQ(eingabeschritt2, 1);
    aufrufe.clear();
    QTest::keyClick(tastenziel(), Qt::Key_Escape);
    EXPECT_EQ(aufrufe, std::vector<std::string>{"linienabbruch"});

    // Esc with no point pending returns to the arrow tool.
    QTest::keyClick(tastenziel(), Qt::Key_Escape);
    EXPECT_EQ(werkzeug, 100);
    EXPECT_EQ(sichtbarepalette, QStringLiteral("pfeilpanel"));
    EXPECT_TRUE(knopf("Toolbutton9")->isChecked());
}

TEST_F(Werkzeugprobe, RightClickOnEmptySpaceOpensTheDrawingMenu)
{
    QTest::mouseClick(knopf("ToolButton20"), Qt::LeftButton);
    aufrufe.clear();
    maus(QEvent::MouseButtonPress, Qt::RightButton, {300, 300}, 0);
    QMenu *menue = f->findChild<QMenu *>(QStringLiteral("Kontextmenu2"));
    ASSERT_NE(menue, nullptr);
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
    ASSERT_EQ(werkzeug, 100);
    aufrufe.clear();
    // Press, release after 80 ms, second press (the window system's double click) after 120 ms.
    maus(QEvent::MouseButtonPress, Qt::LeftButton, {50, 60}, 0);
    maus(QEvent::MouseButtonRelease, Qt::LeftButton, {50, 60}, 80);
    maus(QEvent::MouseButtonDblClick, Qt::LeftButton, {50, 60}, 120);
    maus(QEvent::MouseButtonRelease, Qt::LeftButton, {50, 60}, 30);
    ASSERT_FALSE(aufrufe.empty());
    EXPECT_EQ(aufrufe.front(), "pfeilklick1 120 50,60");
    EXPECT_EQ(werkzeug, 100);

    // A release after 200 ms is a plain click, which the window's timer lets through.
    aufrufe.clear();
    ersterschritt();
    maus(QEvent::MouseButtonPress, Qt::LeftButton, {70, 60}, 1000);
    EXPECT_TRUE(aufrufe.empty());
    QTest::qWait(int(kDoppelklickLoslassen) + 100);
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
    // Over the surface the timer runs on while a tick is still wanted ...
    maus(QEvent::MouseMove, Qt::NoButton, {40, 40}, 0);
    EXPECT_TRUE(timer6->isActive());
    // ... and stops once the last tick ended early.
    panelmauswarten = 0;
    maus(QEvent::MouseMove, Qt::NoButton, {41, 40}, 0);
    EXPECT_FALSE(timer6->isActive());
}

} // namespace
