#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

namespace {

class Geometrie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        werkzeug = wzKein;
        radiusx = radiusy = 0;
        drehwinkel = 0;
        nullpunktx = nullpunkty = 0;
        zoomfaktor = 1;
    }
    static void punkte(const std::vector<std::pair<double, double>> &p)
    {
        for (size_t i = 0; i < p.size(); ++i) {
            punktex[i + 1] = p[i].first;
            punktey[i + 1] = p[i].second;
        }
        punktanzahl = static_cast<std::uint16_t>(p.size());
    }
};

} // namespace

TEST_F(Geometrie, DegreeTrigonometry)
{
    EXPECT_EQ(sinusgrad(90), 1.0);
    EXPECT_EQ(cosinusgrad(0), 1.0);
    EXPECT_EQ(cosinusgrad(180), -1.0);
    EXPECT_DOUBLE_EQ(sinusgrad(30), 0.5);
    EXPECT_DOUBLE_EQ(sinusgrad(-30), -0.5);
    EXPECT_NEAR(cosinusgrad(90), 0.0, 1e-16);
}

TEST_F(Geometrie, DirectionAngles)
{
    struct Fall { double x1, y1, x2, y2; float winkel; };
    const Fall faelle[] = {
        {0, 0, 10, 0, 0},     {0, 0, 0, -10, 90},   {0, 0, -10, 0, 180}, {0, 0, 0, 10, 270},
        {3, 4, 3, 4, 0},      {0, 0, 10, -10, 45},  {0, 0, -10, 10, 225}, {0, 0, -10, -10, 135},
        {0, 0, 10, 10, 315},  {5, 5, 5, 5.5, 270},
        // Nearly and exactly level, as most dimensions lie.
        {0, 0, 1000, -0.25, static_cast<float>(std::atan(0.00025) * 180 / M_PI)},
        {0, 0, -10, -0.5, 180 - static_cast<float>(std::atan(0.05) * 180 / M_PI)},
        {-1e9, 7, 1e9, 7, 0}, {1e9, 7, -1e9, 7, 180},
    };
    for (const Fall &f : faelle) {
        float w = -1;
        winkelberechnen(f.x1, f.y1, f.x2, f.y2, w);
        EXPECT_FLOAT_EQ(w, f.winkel) << f.x2 << "," << f.y2;
    }
    float w = -1;
    winkelberechnen(0, 0, 10, -5, w);
    EXPECT_FLOAT_EQ(w, static_cast<float>(std::atan(0.5) * 180 / M_PI));
    // The ellipse tools measure on the circle the ellipse was stretched from.
    werkzeug = wzEllipsenbogen;
    radiusx = 2;
    radiusy = 1;
    winkelberechnen(0, 0, 10, -5, w);
    EXPECT_FLOAT_EQ(w, 45);
    werkzeug = wzKreisetrimmen; // the view angle stretches here too, the plain angle does not
    winkelberechnen(0, 0, 10, -5, w);
    EXPECT_FLOAT_EQ(w, static_cast<float>(std::atan(0.5) * 180 / M_PI));
    winkelansicht(0, 0, 10, -5, w);
    EXPECT_FLOAT_EQ(w, 45);
    // A failing calculation gives 0.
    werkzeug = wzKein;
    winkelberechnen(0, 0, std::numeric_limits<double>::quiet_NaN(), 1, w);
    EXPECT_EQ(w, 0);
}

TEST_F(Geometrie, ViewAngleUndoesTheRotation)
{
    drehwinkel = 90;
    nullpunktx = 300; // the centre does not matter, only the turned difference
    nullpunkty = -70;
    zoomfaktor = 2;
    float w = -1;
    // Axes turned by 90 degrees: the screen's right is the user's -90, the screen's up their 0.
    winkelansicht(0, 0, 10, 0, w);
    EXPECT_NEAR(w, 270, 1e-4);
    winkelansicht(0, 0, 0, -10, w);
    EXPECT_NEAR(w, 0, 1e-4);
    drehwinkel = 30;
    winkelansicht(0, 0, 10, -10, w); // 45 degrees on the screen
    EXPECT_NEAR(w, 15, 1e-4);
}

TEST_F(Geometrie, Intersections)
{
    struct Fall {
        double p[8];
        bool gefunden;
        double X, Y;
    };
    const Fall faelle[] = {
        {{0, 0, 10, 10, 0, 10, 10, 0}, true, 5, 5},
        {{-1, -1, 1, 1, -1, 1, 1, -1}, true, 0, 0},           // a real crossing at the origin
        {{0, 0, 5, 5, 5 + 5e-8, 5, 10, 10}, true, 5, 5},      // shared end point, lines parallel
        {{2, 3, 7, 1, 2, 3 + 5e-8, 9, 9}, true, 2, 3},        // P1 = P3
        {{0, 0, 10, 0, 0, 5, 10, 5}, false, 0, 0},            // parallel
        {{0, 0, 10, 10, 0, 1, 10, 11}, false, 0, 0},          // parallel, oblique
        {{0, 0, 0, 10, 5, 0, 5, 10}, false, 0, 0},            // both vertical
        {{3, 0, 3, 10, 0, 7, 10, 7}, true, 3, 7},             // vertical x horizontal
        {{0, 7, 10, 7, 3, 0, 3, 10}, true, 3, 7},             // horizontal x vertical
        {{3, 0, 3, 10, 0, 0, 10, 10}, true, 3, 3},            // vertical x oblique
        {{0, 0, 10, 20, 4, 0, 4, 1}, true, 4, 8},             // oblique x vertical
        {{0, 0, 1, 0, 0, 1, 1, 1 + 1e-9}, false, 0, 0},       // meets beyond 1e8
    };
    for (const Fall &f : faelle) {
        double X = -99, Y = -99;
        const bool g = schnittpunkt(f.p[0], f.p[1], f.p[2], f.p[3], f.p[4], f.p[5], f.p[6], f.p[7], X, Y);
        EXPECT_EQ(g, f.gefunden) << f.p[0] << " " << f.p[4];
        EXPECT_DOUBLE_EQ(X, f.X) << f.p[0] << " " << f.p[4];
        EXPECT_DOUBLE_EQ(Y, f.Y) << f.p[0] << " " << f.p[4];
    }
}

TEST_F(Geometrie, SplineKnotWindows)
{
    struct Fall { double t; std::int32_t knoten[6]; };
    const Fall faelle[] = {
        {0.5, {0, 0, 0, 1, 2, 3}},
        {2.5, {0, 1, 2, 3, 3, 3}},
        {3.0, {1, 2, 3, 3, 3, 3}},
    };
    for (const Fall &f : faelle) {
        splineknoten(4, 3, f.t);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(splineknotenvektor[i], f.knoten[i]) << "t " << f.t << " i " << i;
    }
}

TEST_F(Geometrie, SplineCurvePoints)
{
    punkte({{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}});
    struct Fall { double t; double x, y; };
    const Fall faelle[] = {
        {0, 0, 0},         // starts in P0
        {0.5, 8.75, 6.25}, // (1-t)^2 P0 + ... of the first span
        {1, 15, 5},
        {3, 40, 0},        // ends in P4
    };
    for (const Fall &f : faelle) {
        splineknoten(4, 3, f.t);
        splinebasis(4, 3, f.t);
        double x = -1, y = -1;
        splinepunkt(4, 3, f.t, x, y);
        EXPECT_NEAR(x, f.x, 1e-12) << f.t;
        EXPECT_NEAR(y, f.y, 1e-12) << f.t;
    }
    splineknoten(4, 3, 0.5);
    splinebasis(4, 3, 0.5);
    EXPECT_EQ(splinebasiswerte[0], 0.25L);
    EXPECT_EQ(splinebasiswerte[1], 0.625L);
    EXPECT_EQ(splinebasiswerte[2], 0.125L);
}

TEST_F(Geometrie, SplineBeyondTheLastSpanHasNoBasis)
{
    punkte({{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}});
    for (double t : {5.0, 5.5, 9.0}) {
        for (long double &v : splinebasiswerte)
            v = 7;
        splineknoten(4, 3, t);
        splinebasis(4, 3, t);
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(splinebasiswerte[i], 0) << t;
        EXPECT_EQ(splinebasiswerte[4], 7) << t; // nothing written past the window either
        double x = -1, y = -1;
        splinepunkt(4, 3, t, x, y);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
    }
}

TEST_F(Geometrie, SegmentClipping)
{
    struct Fall {
        double p[4];
        bool sichtbar;
        double q[4];
    };
    const Fall faelle[] = {
        {{10, 10, 90, 40}, true, {10, 10, 90, 40}},
        {{-20, 10, -5, 40}, false, {-20, 10, -5, 40}},
        {{-10, 5, 10, 5}, true, {0, 5, 10, 5}},
        {{-50, -25, 150, 75}, true, {0, 0, 100, 50}},
        {{50, 80, 50, -30}, true, {50, 50, 50, 0}},
        {{0, 0, 100, 50}, true, {0, 0, 100, 50}},
    };
    for (const Fall &f : faelle) {
        double x1 = f.p[0], y1 = f.p[1], x2 = f.p[2], y2 = f.p[3];
        EXPECT_EQ(linieclippen(0, 0, 100, 50, x1, y1, x2, y2), f.sichtbar) << f.p[0] << "," << f.p[1];
        if (f.sichtbar) {
            EXPECT_DOUBLE_EQ(x1, f.q[0]);
            EXPECT_DOUBLE_EQ(y1, f.q[1]);
            EXPECT_DOUBLE_EQ(x2, f.q[2]);
            EXPECT_DOUBLE_EQ(y2, f.q[3]);
        }
    }
}

TEST_F(Geometrie, LineToRectangle)
{
    struct Fall {
        double r[4];
        double p[4];
        double q[4];
    };
    const Fall faelle[] = {
        {{0, 0, 100, 50}, {40, 20, 60, 20}, {0, 20, 100, 20}},
        {{0, 0, 100, 50}, {200, 0, 300, 100}, {200, 0, 300, 100}}, // misses: unchanged
        {{0, 0, 100, 50}, {10, 10, 20, 15}, {90, 50, 0, 5}},       // top edge first, then left
        // The edges parallel to the line have no crossing, also where (0, 0) is inside them.
        {{-10, -10, 10, 10}, {-2, 5, 2, 5}, {-10, 5, 10, 5}},
    };
    for (const Fall &f : faelle) {
        double x1 = f.p[0], y1 = f.p[1], x2 = f.p[2], y2 = f.p[3];
        linieanrechteckschneiden(f.r[0], f.r[1], f.r[2], f.r[3], x1, y1, x2, y2);
        EXPECT_DOUBLE_EQ(x1, f.q[0]) << f.p[0];
        EXPECT_DOUBLE_EQ(y1, f.q[1]) << f.p[0];
        EXPECT_DOUBLE_EQ(x2, f.q[2]) << f.p[0];
        EXPECT_DOUBLE_EQ(y2, f.q[3]) << f.p[0];
    }
}

TEST_F(Geometrie, PolygonClipping)
{
    // Wholly inside: the same square, beginning at its second point.
    punkte({{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}});
    ASSERT_EQ(polygonclippen(5, 0, 0, 100, 100), 4);
    const double innen[5][2] = {{20, 10}, {20, 20}, {10, 20}, {10, 10}, {20, 10}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(punktex[i + 1], innen[i][0]) << i;
        EXPECT_EQ(punktey[i + 1], innen[i][1]) << i;
    }
    EXPECT_EQ(punktanzahl, 5);
    // Around the rectangle: its four corners.
    punkte({{-10, -10}, {110, -10}, {110, 110}, {-10, 110}, {-10, -10}});
    ASSERT_EQ(polygonclippen(5, 0, 0, 100, 100), 4);
    const double ecken[4][2] = {{100, 0}, {100, 100}, {0, 100}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(punktex[i + 1], ecken[i][0]) << i;
        EXPECT_EQ(punktey[i + 1], ecken[i][1]) << i;
    }
    // Wholly left of it: nothing.
    punkte({{-50, 10}, {-40, 10}, {-40, 20}, {-50, 20}, {-50, 10}});
    EXPECT_EQ(polygonclippen(5, 0, 0, 100, 100), 0);
    EXPECT_EQ(punktanzahl, 1);
    // A triangle cut by the right edge.
    punkte({{50, 50}, {150, 50}, {50, 90}, {50, 50}});
    ASSERT_EQ(polygonclippen(4, 0, 0, 100, 100), 4);
    const double dreieck[4][2] = {{100, 50}, {100, 70}, {50, 90}, {50, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(punktex[i + 1], dreieck[i][0], 1e-12) << i;
        EXPECT_NEAR(punktey[i + 1], dreieck[i][1], 1e-12) << i;
    }
}

TEST_F(Geometrie, PolygonClippingHoldsItsCap)
{
    // 10000 vertices inside would give 9999 output points; the output stops at the cap.
    const int n = 10000;
    for (int i = 1; i <= n; ++i) {
        punktex[i] = 10 + (i % 2);
        punktey[i] = 10 + i * 0.001;
    }
    EXPECT_EQ(polygonclippen(n, 0, 0, 100, 100), polygonclipgrenze);
    EXPECT_EQ(punktanzahl, polygonclipgrenze + 1);
    EXPECT_EQ(punktex[polygonclipgrenze + 1], punktex[1]);
    EXPECT_EQ(punktey[polygonclipgrenze + 1], punktey[1]);
    EXPECT_EQ(punktey[polygonclipgrenze], 10 + (polygonclipgrenze + 1) * 0.001);
}

TEST_F(Geometrie, SixteenBitRange)
{
    EXPECT_TRUE(gdibereichpruefen(-32767, 0, 32766, 0));
    EXPECT_FALSE(gdibereichpruefen(-32768, 0, 0, 0));
    EXPECT_FALSE(gdibereichpruefen(0, 0, 32767, 0));
    EXPECT_FALSE(gdibereichpruefen(0, 0, 0, 100000));
    EXPECT_FALSE(gdibereichpruefen(0, INT32_MIN, 0, 0));
}
