#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"

namespace {

struct Sicht : ::testing::Test {
    int breite = 1000, hoehe = 500;
    int redraws = 0;
    int hpos = -1, vpos = -1;
    void SetUp() override
    {
        Ansichtdienste &a = ansichtdienste();
        a.breite = [this] { return breite; };
        a.hoehe = [this] { return hoehe; };
        a.neuzeichnen = [this] { ++redraws; };
        a.hscrollbarsetzen = [this](int p, int, int, int) { hpos = p; };
        a.vscrollbarsetzen = [this](int p, int, int, int) { vpos = p; };
        flaechenbreite = 10000;
        flaechenhoehe = 10000;
        zoomfaktor = 1.0;
        bildversatzx = 0;
        bildversatzy = 0;
        werkzeug = wzLinie;
        punktanzahl = 0;
        verschiebenaktiv = 0;
    }
};

} // namespace

TEST_F(Sicht, ZoomInKeepsTheCentrePoint)
{
    bildversatzx = 4000;
    bildversatzy = 4000;
    const double cx = breite / 2.0 * zoomfaktor + bildversatzx;
    ansichtvergroessern();
    EXPECT_NEAR(zoomfaktor, 1 / 1.414, 1e-12);
    EXPECT_NEAR(breite / 2.0 * zoomfaktor + bildversatzx, cx, 1.0);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(hpos, bildversatzx);
}

TEST_F(Sicht, ZoomLimits)
{
    zoomfaktor = 0.0031;
    ansichtvergroessern();
    EXPECT_DOUBLE_EQ(zoomfaktor, 10000.0 / 3200000.0);

    zoomfaktor = 9;
    ansichtverkleinern();
    EXPECT_DOUBLE_EQ(zoomfaktor, 10.0); // the plane still covers the 1000-pixel surface
    const int vorher = redraws;
    ansichtverkleinern();
    EXPECT_DOUBLE_EQ(zoomfaktor, 10.0);
    EXPECT_EQ(redraws, vorher); // already at the limit: no redraw
}

TEST_F(Sicht, PendingPointsKeepTheirDrawingPosition)
{
    bildversatzx = 3000;
    bildversatzy = 2000;
    punkt1x = 100;
    punkt1y = 50;
    const double dx = punkt1x * zoomfaktor + bildversatzx, dy = punkt1y * zoomfaktor + bildversatzy;
    ansichtvergroessern();
    EXPECT_NEAR(punkt1x * zoomfaktor + bildversatzx, dx, 1e-9);
    EXPECT_NEAR(punkt1y * zoomfaktor + bildversatzy, dy, 1e-9);

    werkzeug = wzWinkelbemassung; // measuring keeps its values as they are
    punkt1x = 7;
    ansichtvergroessern();
    EXPECT_EQ(punkt1x, 7);
}

TEST_F(Sicht, WindowZoomDecidedByTheNarrowerSide)
{
    fensterzoomen(1000, 1000, 1120, 1070); // 120 x 70 on 1000 x 500
    EXPECT_NEAR(zoomfaktor, 0.14, 1e-12);
    EXPECT_EQ(bildversatzy, 1000);
    EXPECT_EQ(bildversatzx, 1000 - 10); // centred horizontally: (1000 - 857.14) / 2 * 0.14
    const double z = zoomfaktor;
    const int r = redraws;
    fensterzoomen(500, 500, 502, 600); // 2 units wide: the zoom stays, the redraw happens
    EXPECT_EQ(zoomfaktor, z);
    EXPECT_EQ(redraws, r + 1);
}

TEST_F(Sicht, CentringStaysInsideThePlane)
{
    zentriere(9990, 9990);
    EXPECT_EQ(bildversatzx, 10000 - breite);
    EXPECT_EQ(bildversatzy, 10000 - hoehe);
    zentriere(3, 3);
    EXPECT_EQ(bildversatzx, 0);
    EXPECT_EQ(bildversatzy, 0);
}

TEST_F(Sicht, ScrollingShiftsAndRedrawsTheStripOnly)
{
    int verschoben = 0;
    ansichtdienste().verschiebeschnell = [] { return true; };
    ansichtdienste().bildverschieben = [&](int d) { verschoben = d; };
    int frame = -1;
    ansichtdienste().neuzeichnen = [&] { frame = bereichsrefresh ? rahmenlinks : -2; };
    bildversatzx = 100;
    hscrollbarchange(140);
    EXPECT_EQ(verschoben, 40);
    EXPECT_EQ(frame, breite - 40 + 140); // uncovered strip at the right, in unscrolled pixels
    ansichtdienste().verschiebeschnell = [] { return false; };
    hscrollbarchange(200);
    EXPECT_EQ(frame, -2); // hatches or transparency: everything again
}

TEST_F(Sicht, FittingTheDrawingWidensItsExtentsByTen)
{
    punkt1x = 10;
    punkt1y = 20;
    const double dx = punkt1x * zoomfaktor + bildversatzx;
    zeichnungeinpassen([](double &x1, double &y1, double &x2, double &y2) {
        x1 = 1000; y1 = 1000; x2 = 1100; y2 = 1050; // 100 x 50 of objects
        return true;
    });
    EXPECT_NEAR(zoomfaktor, 0.14, 1e-12); // 120 x 70, decided by the height
    EXPECT_EQ(bildversatzy, 990);
    EXPECT_NEAR(punkt1x * zoomfaktor + bildversatzx, dx, 1e-9); // the pending point stays put

    blattlinks = 4000; blattoben = 4000; blattbreite = 480; blatthoehe = 230;
    zeichnungeinpassen([](double &, double &, double &, double &) { return false; });
    EXPECT_NEAR(zoomfaktor, 0.5, 1e-12); // the sheet and 10 on every side: 500 x 250
    EXPECT_EQ(bildversatzx, 3990);
}
