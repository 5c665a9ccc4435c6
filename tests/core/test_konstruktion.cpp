#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

namespace {

class Konstruktion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        werkzeug = wzKein;
        radiusx = radiusy = 0;
        drehwinkel = 0;
        zoomfaktor = 1;
        einheitenfaktor = 1;
        massstab = 1;
        for (double &s : planteilmassstaebe)
            s = 0;
        aktivesplanteil = 1;
        lemodulaktiv = 0;
        flaecheungerundet = 0;
        objektposition = 0;
    }
    static void punkte(const std::vector<std::pair<double, double>> &p)
    {
        for (size_t i = 0; i < p.size(); ++i) {
            punktex[i + 1] = p[i].first;
            punktey[i + 1] = p[i].second;
        }
        punktex[p.size() + 1] = -777;
        punktey[p.size() + 1] = -777;
        punktanzahl = static_cast<std::uint16_t>(p.size());
    }
    static void quadrat() { punkte({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }
};

} // namespace

TEST_F(Konstruktion, PerpendicularFoot)
{
    struct Fall { double l[4]; double fx, fy; };
    const Fall faelle[] = {
        {{0, 0, 10, 0}, 5, 0},
        {{2, 0, 2, 10}, 2, 7},
        {{0, 0, 10, 10}, 6, 6},
        {{10, 10, 0, 0}, 6, 6},
        {{3, 3, 3, 3}, 5, 3}, // coinciding line points: the horizontal rule comes last
    };
    for (const Fall &f : faelle) {
        double fx = -1, fy = -1;
        lotfusspunkt(f.l[0], f.l[1], f.l[2], f.l[3], 5, 7, fx, fy);
        EXPECT_DOUBLE_EQ(fx, f.fx) << f.l[2];
        EXPECT_DOUBLE_EQ(fy, f.fy) << f.l[2];
    }
}

TEST_F(Konstruktion, TangentPoints)
{
    const double h = 5 * std::sqrt(3.0) / 2;
    double tx = 0, ty = 0;
    hilfspunkt1x = 0;
    hilfspunkt1y = 10;
    tangentenpunkt(0, 0, 5, 10, 0, tx, ty);
    EXPECT_NEAR(tx, 2.5, 1e-5);
    EXPECT_NEAR(ty, h, 1e-5);
    EXPECT_NEAR(punkt4x, 2.5, 1e-5);
    EXPECT_NEAR(punkt4y, -h, 1e-5);
    EXPECT_FLOAT_EQ(achsenwinkel, 180);
    EXPECT_NEAR(startwinkel, 120 * M_PI / 180, 1e-6); // radians after the call
    hilfspunkt1y = -10;
    tangentenpunkt(0, 0, 5, 10, 0, tx, ty);
    EXPECT_NEAR(ty, -h, 1e-5);

    // Inside or on the circle nothing changes.
    for (double px : {1.0, 5.0}) {
        tx = ty = 42;
        achsenwinkel = startwinkel = endwinkel = 11;
        punkt3x = punkt3y = punkt4x = punkt4y = 13;
        tangentenpunkt(0, 0, 5, px, 0, tx, ty);
        EXPECT_EQ(tx, 42);
        EXPECT_EQ(ty, 42);
        EXPECT_EQ(achsenwinkel, 11);
        EXPECT_EQ(startwinkel, 11);
        EXPECT_EQ(punkt3x, 13);
        EXPECT_EQ(punkt4y, 13);
    }
}

TEST_F(Konstruktion, ThreePointArcAngles)
{
    ergebnispunktx = 0;
    ergebnispunkty = 0;
    dreipunktbogenwinkel(10, 0, 0, -10, -10, 0);
    EXPECT_FLOAT_EQ(startwinkel, 0);
    EXPECT_FLOAT_EQ(endwinkel, 90);
    EXPECT_FLOAT_EQ(achsenwinkel, 180);
    dreipunktbogenwinkel(-10, 0, 0, -10, 10, 0);
    EXPECT_FLOAT_EQ(startwinkel, 0);
    EXPECT_FLOAT_EQ(endwinkel, 90);
    EXPECT_FLOAT_EQ(achsenwinkel, 180);
    // Start 270, through 0, to 90: the end goes past 360.
    dreipunktbogenwinkel(0, 10, 10, 0, 0, -10);
    EXPECT_FLOAT_EQ(startwinkel, 270);
    EXPECT_FLOAT_EQ(endwinkel, 360);
    EXPECT_FLOAT_EQ(achsenwinkel, 450);
}

TEST_F(Konstruktion, ThreePointArcCentre)
{
    struct Fall { double p[6]; bool gibt; double X, Y; };
    const Fall faelle[] = {
        {{10, 0, 0, -10, -10, 0}, true, 0, 0},
        {{0, 0, 10, 0, 2, 6}, true, 5, 5.0 / 3},   // first chord horizontal: exact, no 0.1 substitute
        {{0, 4, 6, 0, 0, -4}, true, 5.0 / 3, 0},    // symmetric about the x axis
        {{0, 0, 4, 2, 8, 0}, true, 4, -3},         // both chords oblique
        {{0, 0, 1, 1, 2, 2}, true, 20.5, -17.5},   // one oblique line: the nudged slope
        {{0, 5, 3, 5, 9, 5}, false, 0, 0},         // one horizontal line
        {{2, 0, 2, 3, 2, 9}, false, 0, 0},         // one vertical line
    };
    for (const Fall &f : faelle) {
        ergebnispunktx = ergebnispunkty = -99;
        EXPECT_EQ(dreipunktbogenmittelpunkt(f.p[0], f.p[1], f.p[2], f.p[3], f.p[4], f.p[5]), f.gibt) << f.p[2];
        if (!f.gibt) {
            EXPECT_EQ(ergebnispunktx, -99);
            continue;
        }
        EXPECT_NEAR(ergebnispunktx, f.X, 1e-9) << f.p[2];
        EXPECT_NEAR(ergebnispunkty, f.Y, 1e-9) << f.p[2];
        EXPECT_DOUBLE_EQ(punkt4x, (f.p[0] + f.p[2]) / 2);
        EXPECT_DOUBLE_EQ(punkt4y, (f.p[1] + f.p[3]) / 2);
    }
}

TEST_F(Konstruktion, PolygonArea)
{
    quadrat();
    EXPECT_EQ(polygonflaeche(0, 4), 100);
    EXPECT_EQ(punktex[5], 0); // closed in the buffers
    EXPECT_EQ(punktey[5], 0);
    EXPECT_EQ(punktanzahl, 4);
    flaecheungerundet = 1;
    quadrat();
    EXPECT_EQ(polygonflaeche(0, 4), 100);
    punkte({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_EQ(polygonflaeche(0, 4), -100);
    flaecheungerundet = 0;
    punktex[6] = -777;
    EXPECT_EQ(polygonflaeche(0, 5), 100); // already closed: nothing appended
    EXPECT_EQ(punktex[6], -777);
    // The active layer's scale, else the drawing scale.
    planteilmassstaebe[1] = 2;
    quadrat();
    EXPECT_EQ(polygonflaeche(0, 4), 400);
    planteilmassstaebe[1] = 0;
    massstab = 3;
    quadrat();
    EXPECT_EQ(polygonflaeche(0, 4), 900);
    // Rounded to thousandths.
    massstab = 1;
    punkte({{0, 0}, {0.123, 0}, {0.123, 0.123}, {0, 0.123}});
    EXPECT_EQ(polygonflaeche(0, 4), 0.015);
}

TEST_F(Konstruktion, PolygonAreaInTheCatchmentModuleKeepsTheUnitFactor)
{
    lemodulaktiv = 1;
    einheitenfaktor = 0.5;
    punkte({{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}});
    EXPECT_EQ(polygonflaeche(0, 4), 1.5); // square metres, to hundredths
    EXPECT_EQ(einheitenfaktor, 0.5);
    lemodulaktiv = 0;
    punkte({{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}});
    EXPECT_EQ(polygonflaeche(0, 4), 375000);
}

TEST_F(Konstruktion, Perimeter)
{
    quadrat();
    EXPECT_EQ(polygonumfang(0, 4, 1), 40);
    quadrat();
    EXPECT_EQ(polygonumfang(0, 4, 0), 30);
    EXPECT_EQ(punktex[5], -777);
    einheitenfaktor = 0.001;
    massstab = 50;
    punkte({{0, 0}, {3, 4}});
    EXPECT_EQ(polygonumfang(0, 2, 0), 0.25);
}

TEST_F(Konstruktion, AreaScaleFactor)
{
    double f = 0;
    quadrat();
    flaechenskalierungsfaktor(400, f);
    EXPECT_DOUBLE_EQ(f, 2);
    EXPECT_EQ(flaecheungerundet, 0);
    punkte({{0, 0}, {10, 0}, {20, 0}});
    flaechenskalierungsfaktor(400, f);
    EXPECT_EQ(f, 1);
    quadrat();
    flaechenskalierungsfaktor(-5, f);
    EXPECT_EQ(f, 1);
    // Traversed the other way the signed area is negative; the factor is the same.
    punkte({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    flaechenskalierungsfaktor(25, f);
    EXPECT_DOUBLE_EQ(f, 0.5);
}

TEST_F(Konstruktion, NearestStandardPen)
{
    for (int i = 1; i <= 24; ++i)
        stiftbreiten[i] = 0.25 * i;
    struct Fall { double breite; int stift; };
    const Fall faelle[] = {{0, 0}, {0.375, 1}, {0.5, 2}, {5.1, 20}, {100, 24}, {0.01, 1}, {0.625, 2}};
    for (const Fall &f : faelle) {
        std::uint8_t s = 99;
        stiftbreitezuordnen(f.breite, s);
        EXPECT_EQ(s, f.stift) << f.breite;
    }
}

TEST_F(Konstruktion, FullBuffersStillCloseThePolygon)
{
    // 32768 points on the outline of a 10 x 10 square, the first not repeated: no entry is
    // left for the closing point, yet the closing edge counts.
    const int n = punktpuffergroesse;
    const int seite = n / 4;
    for (int i = 0; i < n; ++i) {
        const int k = i / seite;
        const double t = 10.0 * (i % seite) / seite;
        const double xs[4] = {t, 10, 10 - t, 0};
        const double ys[4] = {0, t, 10, 10 - t};
        punktex[i + 1] = xs[k];
        punktey[i + 1] = ys[k];
    }
    EXPECT_EQ(polygonflaeche(0, n), 100);
    EXPECT_EQ(polygonumfang(0, n, 1), 40);
    EXPECT_NEAR(polygonumfang(0, n, 0), 40 - 10.0 / seite, 1e-3);
}
