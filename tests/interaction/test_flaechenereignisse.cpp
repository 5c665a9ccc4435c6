#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/nachbarzustand.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/pfeil.h"
#include "interaction/tastatur.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "render/overlays.h"

#include <string>
#include <vector>

namespace {

// The surface's events without a window: the engines record what reaches them.
struct Ereignisprobe : ::testing::Test {
    std::vector<std::string> aufrufe;
    std::int64_t zeit = 1000;

    void SetUp() override
    {
        aktivesplanteil = 1;
        anwendungaktiv = 1;
        beschaeftigt = 0;
        gespeichertflag = 0;
        mausbewegungsperre = 0;
        zoomfaktor = 1.0;
        bildversatzx = bildversatzy = 0;
        Werkzeugmodul &pfeil = werkzeugmodul(Modul::pfeil);
        pfeil.klick[0] = [this](QObject *, double x, double) {
            aufrufe.push_back("pfeilklick1 " + std::to_string(werkzeug) + " " + std::to_string(int(x)));
            eingabeschritt1 = 0;
            eingabeschritt2 = 1;
        };
        pfeil.klick[1] = [this](QObject *, double x, double) {
            aufrufe.push_back("pfeilklick2 " + std::to_string(int(x)));
            ersterschritt();
        };
        Werkzeugmodul &linien = werkzeugmodul(Modul::linien);
        linien.abbruch = [this] {
            aufrufe.push_back("linienabbruch");
            ersterschritt();
        };
        linien.klick[0] = [this](QObject *, double, double) { aufrufe.push_back("linienklick1"); };
        oberflaechendienste().flaechenbreite = [] { return 800; };
        oberflaechendienste().flaechenhoehe = [] { return 600; };
        oberflaechendienste().kontextmenue = [this](bool objekt, int, int) {
            aufrufe.push_back(objekt ? "Kontextmenu" : "Kontextmenu2");
        };
    }
    void TearDown() override
    {
        werkzeug = wzKein;
        aktivesplanteil = 0;
        punktanzahl = 0;
    }

    Mausereignis ereignis(Qt::MouseButton knopf, Qt::MouseButtons knoepfe, int x, int y,
                          Qt::KeyboardModifiers tasten = Qt::NoModifier)
    {
        Mausereignis e;
        e.knopf = knopf;
        e.knoepfe = knoepfe;
        e.tasten = tasten;
        e.x = x;
        e.y = y;
        e.zeit = zeit;
        return e;
    }
    void druecken(int x, int y, std::int64_t nach, Qt::MouseButton k = Qt::LeftButton)
    {
        zeit += nach;
        ZeichenflaecheMouseDown(ereignis(k, k, x, y));
    }
    void loslassen(int x, int y, std::int64_t nach, Qt::MouseButton k = Qt::LeftButton)
    {
        zeit += nach;
        ZeichenflaecheMouseUp(ereignis(k, Qt::NoButton, x, y));
    }
    void bewegen(int x, int y, Qt::MouseButtons knoepfe = Qt::LeftButton)
    {
        ZeichenflaecheMouseMove(ereignis(Qt::NoButton, knoepfe, x, y));
    }
};

TEST_F(Ereignisprobe, ArrowDoubleClickByTimestamps)
{
    struct Fall { std::int64_t loslassen, zweiter; bool doppelt; };
    const Fall faelle[] = {
        {100, 200, true}, {150, 250, true}, {151, 10, false}, {10, 251, false}, {400, 10, false},
    };
    for (const Fall &f : faelle) {
        werkzeug = wzPfeil;
        ersterschritt();
        aufrufe.clear();
        druecken(10, 20, 1000);
        loslassen(10, 20, f.loslassen);
        druecken(30, 20, f.zweiter);
        loslassen(30, 20, 5);
        doppelklickfristabgelaufen(); // no event follows
        if (f.doppelt) {
            // The double click replaces the first press's click; the code is 120 only meanwhile.
            ASSERT_GE(aufrufe.size(), 1u);
            EXPECT_EQ(aufrufe[0], "pfeilklick1 120 10") << f.loslassen << "/" << f.zweiter;
            EXPECT_EQ(werkzeug, wzPfeil);
        } else {
            const std::vector<std::string> erwartet = {"pfeilklick1 100 10", "pfeilklick2 10", "pfeilklick1 100 30",
                                                       "pfeilklick2 30"};
            EXPECT_EQ(aufrufe, erwartet) << f.loslassen << "/" << f.zweiter;
        }
        EXPECT_FALSE(doppelklickwartet());
    }
}

TEST_F(Ereignisprobe, APressHeldPastTheWindowClicksAtOnceWhenTheWindowEnds)
{
    werkzeug = wzPfeil;
    druecken(10, 20, 0);
    bewegen(15, 20);
    EXPECT_TRUE(aufrufe.empty()); // waits for the decision
    EXPECT_EQ(doppelklickfrist(), kDoppelklickLoslassen);
    doppelklickfristabgelaufen();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0], "pfeilklick1 100 10");
    loslassen(15, 20, 500);
    EXPECT_EQ(aufrufe.back(), "pfeilklick2 15");
}

TEST_F(Ereignisprobe, OtherToolsClickAtOnce)
{
    werkzeug = wzLinie;
    bildversatzx = 300;
    punkt1x = 5; // where the last move left the working point
    punkt1y = 6;
    druecken(5, 6, 0);
    EXPECT_FALSE(doppelklickwartet());
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0], "linienklick1");
    // The reference point is the snapped working point in plane pixels.
    EXPECT_DOUBLE_EQ(drehpunktx, 300 / zoomfaktor + punkt1x);
    EXPECT_DOUBLE_EQ(drehpunkty, punkt1y);
    bildversatzx = 0;
}

TEST_F(Ereignisprobe, ModifierFlagsOfAClick)
{
    struct Fall { Qt::KeyboardModifiers tasten; int umschalt, strg, alt; };
    const Fall faelle[] = {
        {Qt::ShiftModifier, 1, 0, 0},
        {Qt::ControlModifier, 0, 1, 0},
        {Qt::AltModifier, 0, 0, 1},
        {Qt::AltModifier | Qt::ControlModifier, 0, 0, 1}, // AltGr
        {Qt::ShiftModifier | Qt::ControlModifier, 0, 0, 0},
        {Qt::NoModifier, 0, 0, 0},
    };
    werkzeug = wzLinie;
    for (const Fall &f : faelle) {
        ZeichenflaecheMouseDown(ereignis(Qt::LeftButton, Qt::LeftButton, 5, 5, f.tasten));
        EXPECT_EQ(umschalttaste, f.umschalt);
        EXPECT_EQ(strgtaste, f.strg);
        EXPECT_EQ(alttaste, f.alt);
    }
    // Shift with the right button sets nothing.
    ZeichenflaecheMouseDown(ereignis(Qt::RightButton, Qt::RightButton, 5, 5, Qt::ShiftModifier));
    EXPECT_EQ(umschalttaste, 0);
}

TEST_F(Ereignisprobe, RightButtonAbortsPendingPointsAndOpensAMenuWhenIdle)
{
    werkzeug = wzLinie;
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
    druecken(5, 5, 0, Qt::RightButton);
    EXPECT_EQ(aufrufe, std::vector<std::string>{"linienabbruch"});
    EXPECT_EQ(aktuellephase(), 1);
    aufrufe.clear();
    druecken(5, 5, 0, Qt::RightButton); // idle over empty space: the tool is aborted, the drawing menu
    const std::vector<std::string> leer = {"linienabbruch", "Kontextmenu2"};
    EXPECT_EQ(aufrufe, leer);
    EXPECT_EQ(duplizierenaktiv, 1);
    aufrufe.clear();
    druecken(5, 5, 0); // the click that closes the menu does nothing
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(duplizierenaktiv, 0);
}

TEST_F(Ereignisprobe, MacroPointWait)
{
    werkzeug = wzMakropunkt;
    int fortgesetzt = 0;
    oberflaechendienste().makrofortsetzen = [&] { ++fortgesetzt; };
    druecken(100, 100, 0, Qt::MiddleButton);
    loslassen(101, 101, 10, Qt::MiddleButton);
    EXPECT_EQ(makrorueckgabe, 3);
    EXPECT_EQ(fortgesetzt, 1);
    makrorueckgabe = 0;
    druecken(100, 100, 0, Qt::MiddleButton);
    loslassen(102, 100, 10, Qt::MiddleButton); // moved 2 pixels: a pan, no answer
    EXPECT_EQ(makrorueckgabe, 0);
    // The right button cancels the wait.
    druecken(5, 5, 0, Qt::RightButton);
    EXPECT_EQ(aufrufe.front(), "linienabbruch");
}

TEST_F(Ereignisprobe, FreehandKeepsOnlyTurningPoints)
{
    werkzeug = wzFreihandlinie;
    druecken(10, 10, 0);
    for (int x = 20; x <= 200; x += 10)
        bewegen(x, 10);
    EXPECT_EQ(punktanzahl, 2); // a straight stroke stays two points
    EXPECT_DOUBLE_EQ(punktex[2], 200);
    // A turn of less than 3 degrees moves the last point; a sharper one adds a point.
    bewegen(300, 7); // about 1.7 degrees
    EXPECT_EQ(punktanzahl, 2);
    EXPECT_DOUBLE_EQ(punktex[2], 300);
    bewegen(400, 7);
    EXPECT_EQ(punktanzahl, 2);
    bewegen(400, 100);
    EXPECT_EQ(punktanzahl, 3);
    // The angles are compared without a wrap at 360: a turn of about 2 degrees across the axis
    // (1 degree against 359) counts as a turn.
    bewegen(500, 98);
    EXPECT_EQ(punktanzahl, 4);
    bewegen(600, 100);
    EXPECT_EQ(punktanzahl, 5);
}

TEST_F(Ereignisprobe, FreehandStopsAtThePointBuffer)
{
    werkzeug = wzFreihandlinie;
    druecken(1, 1, 0);
    // A zigzag turns at every step.
    for (int i = 0; i < punktpuffergroesse + 100; ++i)
        bewegen(2 + (i % 500), (i % 2) ? 2 : 50);
    EXPECT_EQ(punktanzahl, punktpuffergroesse - 1);
    EXPECT_EQ(freihandaufnahme, 1);
}

TEST_F(Ereignisprobe, MiddleButtonPansTheScrollBars)
{
    int h = 500, v = 500;
    oberflaechendienste().hscrollposition = [&] { return h; };
    oberflaechendienste().vscrollposition = [&] { return v; };
    oberflaechendienste().hscrollsetzen = [&](int p) { h = p; };
    oberflaechendienste().vscrollsetzen = [&](int p) { v = p; };
    zoomfaktor = 2.0;
    werkzeug = wzLinie;
    druecken(100, 100, 0, Qt::MiddleButton);
    EXPECT_TRUE(aufrufe.empty()); // the middle button does nothing else
    bewegen(110, 95, Qt::MiddleButton);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(v, 510);
    EXPECT_EQ(mausbewegungsperre, 1);
    bewegen(110, 95, Qt::MiddleButton); // no movement, no change
    EXPECT_EQ(h, 480);
    loslassen(110, 95, 10, Qt::MiddleButton);
    EXPECT_EQ(pantimeraktiv, 0);
    mausbewegungsperre = 0;
    bewegen(150, 150, Qt::NoButton);
    EXPECT_EQ(h, 480);
}

TEST_F(Ereignisprobe, TheSheetEdgeCursorInLayoutMode)
{
    std::vector<Flaechencursor> formen;
    oberflaechendienste().cursorsetzen = [&](Flaechencursor c) { formen.push_back(c); };
    layoutmodus = 1;
    blattlinks = 100;
    blattoben = 50;
    blattbreite = 400;
    blatthoehe = 300;
    bildversatzx = bildversatzy = 0;
    werkzeug = wzPfeil;
    ersterschritt();
    struct Fall { int x, y; Flaechencursor form; };
    const Fall faelle[] = {
        {102, 200, Flaechencursor::Blattkante}, {498, 200, Flaechencursor::Blattkante},
        {300, 48, Flaechencursor::Blattkante},  {103, 200, Flaechencursor::Pfeil},
        {102, 360, Flaechencursor::Pfeil}, // beside the edge's line but below the sheet
    };
    for (const Fall &c : faelle) {
        formen.clear();
        bewegen(c.x, c.y, Qt::NoButton);
        ASSERT_FALSE(formen.empty()) << c.x << "," << c.y;
        EXPECT_EQ(formen.back(), c.form) << c.x << "," << c.y;
    }
    // A sheet press left over is dropped once the pointer is away from the edges.
    blattziehen = 1;
    werkzeug = wzPfeil;
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
    bewegen(101, 200, Qt::NoButton);
    EXPECT_EQ(blattziehen, 1);
    bewegen(300, 200, Qt::NoButton);
    EXPECT_EQ(blattziehen, 0);
    EXPECT_EQ(eingabeschritt1, 1);
    layoutmodus = 0;
}

TEST_F(Ereignisprobe, ProtectedLayerIgnoresClicks)
{
    werkzeug = wzLinie;
    schutznichtzeichnen = 1;
    planteilgeschuetzt[1] = 1;
    druecken(5, 5, 0);
    EXPECT_TRUE(aufrufe.empty());
    planteilgeschuetzt[1] = 0;
    schutznichtzeichnen = 0;
}

// ---- keyboard ----

struct Tastenprobe : Ereignisprobe {
    int hpos = 1000, vpos = 1000, neuzeichnungen = 0;
    void SetUp() override
    {
        Ereignisprobe::SetUp();
        Oberflaechendienste &d = oberflaechendienste();
        d.hscrollposition = [this] { return hpos; };
        d.vscrollposition = [this] { return vpos; };
        d.hscrollsetzen = [this](int v) { hpos = v; };
        d.vscrollsetzen = [this](int v) { vpos = v; };
        d.neuzeichnen = [this] { ++neuzeichnungen; };
        d.dummyhatfokus = [] { return true; };
    }
    void taste(int k, Qt::KeyboardModifiers m = Qt::NoModifier, bool wiederholung = false)
    {
        Tastenereignis e;
        e.taste = k;
        e.tasten = m;
        e.wiederholung = wiederholung;
        FormKeyDown(e);
    }
    void los(int k, bool wiederholung = false)
    {
        Tastenereignis e;
        e.taste = k;
        e.wiederholung = wiederholung;
        FormKeyUp(e);
    }
};

TEST_F(Tastenprobe, CursorKeysScrollOneStepPerPress)
{
    zoomfaktor = 2.0; // steps: 800 × 2 / 8 = 200, 600 × 2 / 8 = 150
    taste(Qt::Key_Right);
    EXPECT_EQ(hpos, 1200);
    taste(Qt::Key_Right, Qt::NoModifier, true); // auto-repeat
    los(Qt::Key_Right, true);
    taste(Qt::Key_Right, Qt::NoModifier, true);
    EXPECT_EQ(hpos, 1200);
    los(Qt::Key_Right);
    taste(Qt::Key_Right);
    EXPECT_EQ(hpos, 1400);
    los(Qt::Key_Right);
    taste(Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(hpos, 1200);
    EXPECT_EQ(vpos, 850);
    los(Qt::Key_7);
    EXPECT_EQ(mausbewegungsperre, 1);
    // Without the parked focus (an option field has it) the keys do not scroll.
    oberflaechendienste().dummyhatfokus = [] { return false; };
    taste(Qt::Key_Down);
    EXPECT_EQ(vpos, 850);
}

TEST_F(Tastenprobe, EscCascade)
{
    // Idle: back to the arrow tool.
    werkzeug = wzLinie;
    taste(Qt::Key_Escape);
    EXPECT_EQ(werkzeug, wzPfeil);
    // An option field takes the Esc first.
    int zurueck = 0;
    oberflaechendienste().feldzuruecksetzen = [&] { ++zurueck; return true; };
    feldeingabeaktiv = 1;
    werkzeug = wzLinie;
    taste(Qt::Key_Escape);
    EXPECT_EQ(zurueck, 1);
    EXPECT_EQ(feldeingabeaktiv, 0);
    EXPECT_EQ(werkzeug, wzLinie);
    // The multi-trim tool after picks redraws and forgets them.
    werkzeug = wzTrimmen;
    werkzeugzaehler = 3;
    taste(Qt::Key_Escape);
    EXPECT_EQ(werkzeug, wzTrimmen);
    EXPECT_EQ(werkzeugzaehler, 0);
    EXPECT_EQ(neuzeichnungen, 1);
    // The spline with points pending and the macro's point wait call the line abort.
    for (int code : {wzSpline, wzMakropunkt}) {
        aufrufe.clear();
        werkzeug = static_cast<std::uint16_t>(code);
        eingabeschritt1 = 0;
        eingabeschritt2 = 1;
        taste(Qt::Key_Escape);
        EXPECT_EQ(aufrufe, std::vector<std::string>{"linienabbruch"}) << code;
        EXPECT_EQ(werkzeug, code);
    }
    // A context menu open: Esc only forgets it.
    duplizierenaktiv = 1;
    werkzeug = wzLinie;
    taste(Qt::Key_Escape);
    EXPECT_EQ(duplizierenaktiv, 0);
    EXPECT_EQ(werkzeug, wzLinie);
}

TEST_F(Tastenprobe, EnterConfirmsTheCoordinatePanelOnlyWhenShown)
{
    int ok = 0;
    oberflaechendienste().koordinatenpanelok = [&] { ++ok; };
    taste(Qt::Key_Return);
    EXPECT_EQ(ok, 0);
    los(Qt::Key_Return);
    oberflaechendienste().koordinatenpanelsichtbar = [] { return true; };
    taste(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(ok, 1);
}

TEST_F(Tastenprobe, F8StepsTheMacroInputKind)
{
    werkzeug = wzMakropunkt;
    makroeingabe = 1;
    makrowerkzeug = 4;
    taste(Qt::Key_F8);
    EXPECT_EQ(makrowerkzeug, 0);
    los(Qt::Key_F8);
    makrowerkzeug = 5; // kind 5 is not stepped
    taste(Qt::Key_F8);
    EXPECT_EQ(makrowerkzeug, 5);
    makroeingabe = 0;
    makrowerkzeug = 0;
}

} // namespace
