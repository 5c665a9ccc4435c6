#include "zugrifftest.h"

#include "core/geometriezugriff.h"

#include <cmath>
#include <limits>

namespace {

using Geometriezugriff = zdtest::Zugriff;

TEST_F(Geometriezugriff, LineGivesEndPointsAndCodesPolygonGivesEdgeWithoutCodes)
{
    const std::int32_t l = neu(1);
    linie(l) = {};
    linie(l).x1 = 1; linie(l).y1 = 2; linie(l).x2 = 3; linie(l).y2 = 4;
    linie(l).linienanfang = 5; linie(l).linienende = 37;
    double x1, y1, x2, y2;
    getlinie(l, x1, y1, x2, y2);
    EXPECT_EQ(x1, 1); EXPECT_EQ(y1, 2); EXPECT_EQ(x2, 3); EXPECT_EQ(y2, 4);
    EXPECT_EQ(objektlinienanfang, 5);
    EXPECT_EQ(objektlinienende, 37);

    const std::int32_t q = polygonneu(3, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    polygon(q).linienanfang = 9;
    polygonpunktnummer = 2;
    getlinie(q, x1, y1, x2, y2);
    EXPECT_EQ(x1, 10); EXPECT_EQ(y1, 0); EXPECT_EQ(x2, 10); EXPECT_EQ(y2, 10);
    EXPECT_EQ(objektlinienanfang, 5) << "a polygon edge does not copy the codes";
}

TEST_F(Geometriezugriff, HeightsOutsideThePlausibleRangeReadAsZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall { double z1, z2, e1, e2; };
    const Fall faelle[] = {
        {5e-6, 2e8, 0, 0},
        {3, -7, 3, -7},
        {-5e-6, -2e8, 0, 0},
        {1e-5, 1e8, 1e-5, 1e8}, // the bounds themselves are kept
        {nan, 4, 0, 0},         // a corrupt value clears both
    };
    const std::int32_t p = neu(1);
    for (const Fall& f : faelle) {
        linie(p).sethoehen(f.z1, f.z2);
        double x1, y1, z1, x2, y2, z2;
        getlinie3d(p, x1, y1, z1, x2, y2, z2);
        EXPECT_EQ(z1, f.e1) << f.z1;
        EXPECT_EQ(z2, f.e2) << f.z2;
    }
}

TEST_F(Geometriezugriff, SetbogenStoresAbsoluteRadiiAndNormalisedAngles)
{
    struct Fall { double rx, ry; float s, e, es, ee; };
    const Fall faelle[] = {
        {-4, 6, 10, 10, 0, 360},
        {3, -3, 30, 30, 0, 360},
        {1, 1, 350, 10, 350, 370},
        {1, 1, 400, 410, 40, 50},
        {1, 1, 0, 720, 0, 360},
        {1, 1, 90, 45, 90, 405},
        {1, 1, 720, 0, 0, 0},
        {1, 1, -30, -10, -30, -10},
        {1, 1, 10, 731, 10, 11},
        {1, 1, 1e10f, 0, 280, 360}, // a corrupt angle is brought back in whole turns
        {1, 1, 1e30f, 10, 120, 370}, // ... in one step, keeping the degrees of the other end
        {1, 1, -1e30f, 0, -120, 0},
        {1, 1, 0, 1e9f, 0, 280},
        {1, 1, 5, 5 + 3600, 5, 365}, // whole turns apart: one full turn
    };
    const std::int32_t p = neu(2);
    for (const Fall& f : faelle) {
        setbogen(p, 7, 8, f.rx, f.ry, f.s, f.e, 15);
        double cx, cy, rx, ry;
        float s, e, d;
        getbogen(p, cx, cy, rx, ry, s, e, d);
        EXPECT_EQ(cx, 7); EXPECT_EQ(cy, 8);
        EXPECT_EQ(rx, std::fabs(f.rx)); EXPECT_EQ(ry, std::fabs(f.ry));
        EXPECT_EQ(s, f.es) << f.s << ".." << f.e;
        EXPECT_EQ(e, f.ee) << f.s << ".." << f.e;
        EXPECT_EQ(d, 15);
        EXPECT_EQ(getbogendrehung(p), 15);
    }
    setbogenwinkel(p, 400, 410, -5);
    EXPECT_EQ(bogen(p).startwinkel, 400) << "setbogenwinkel stores as given";
    EXPECT_EQ(bogen(p).endwinkel, 410);
    EXPECT_EQ(bogen(p).drehung, -5);
}

TEST_F(Geometriezugriff, AnArcWithANonNumberIsRepairedInTheRecord)
{
    const std::int32_t p = neu(2);
    bogen(p).mittex = 10;
    bogen(p).radiusx = 3;
    bogen(p).radiusy = 3;
    bogen(p).endwinkel = std::numeric_limits<float>::quiet_NaN();
    double cx, cy, rx, ry;
    float s, e, d;
    getbogen(p, cx, cy, rx, ry, s, e, d);
    EXPECT_EQ(cx, -5000000); EXPECT_EQ(cy, -5000000);
    EXPECT_EQ(rx, 1); EXPECT_EQ(ry, 1);
    EXPECT_EQ(s, 0); EXPECT_EQ(e, 360); EXPECT_EQ(d, 0);
    EXPECT_EQ(bogen(p).mittex, -5000000);
    EXPECT_EQ(bogen(p).endwinkel, 360);
}

TEST_F(Geometriezugriff, PointInPolygonUsesTheEvenOddRuleAndTheVertexTolerance)
{
    const double quadrat[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
        punktex[i + 1] = quadrat[i][0];
        punktey[i + 1] = quadrat[i][1];
    }
    struct Fall { double x, y; bool innen; };
    const Fall faelle[] = {
        {5, 5, true}, {15, 5, false}, {0.05, 9.95, true}, {10, 5, false},
        {0, 5, true}, {5, 10, false}, {-0.09, 0.09, true}, {-0.1, 0, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(punktinpolygon(4, f.x, f.y), f.innen) << f.x << "," << f.y;
    EXPECT_FALSE(punktinpolygon(0, 5, 5));
    EXPECT_FALSE(punktinpolygon(-3, 5, 5));
}

TEST_F(Geometriezugriff, PolygonReadersFillTheirBuffersAndResultVariables)
{
    const std::int32_t p = polygonneu(3, {{1, 2}, {3, 4}, {5, 6}});
    Tpolygondaten& d = polygon(p);
    d.hintergrund = 1;
    d.hintergrundfarbe = 0x123456;
    d.linienanfang = 7;
    d.linienende = 8;
    d.farbe = 0xABCDEF;
    EXPECT_EQ(polygonholen(p), 3);
    EXPECT_EQ(punktex[3], 5); EXPECT_EQ(punktey[3], 6);
    EXPECT_EQ(schraffurflag, 1);
    EXPECT_EQ(schraffurfarbe, 0x123456);
    EXPECT_EQ(objektlinienanfang, 7);
    EXPECT_EQ(objektlinienende, 8);

    objektfarbe = 0;
    EXPECT_EQ(polygonholen2(p), 3);
    EXPECT_EQ(modulpunktex[2], 3); EXPECT_EQ(modulpunktey[2], 4);
    EXPECT_EQ(objektfarbe, 0xABCDEF);

    // A position without a record reads no points and leaves everything else alone.
    const std::int32_t leer = neu(9);
    schraffurflag = 0;
    punktex[1] = -1;
    EXPECT_EQ(polygonholen(leer), 0);
    EXPECT_EQ(schraffurflag, 0);
    EXPECT_EQ(punktex[1], -1);
}

TEST_F(Geometriezugriff, PolygonersetzenLeavesExactlyTheGivenVertices)
{
    const std::int32_t p = polygonneu(6, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    polygon(p).punktanzahl2 = 2;
    punktex[1] = 10; punktey[1] = 11;
    punktex[2] = 20; punktey[2] = 21;
    punktex[3] = 30; punktey[3] = 31;
    polygonersetzen(p, 3);
    EXPECT_EQ(polygon(p).punktanzahl, 3);
    EXPECT_EQ(polygon(p).x.size(), 4u);
    EXPECT_EQ(polygon(p).x[3], 30);
    EXPECT_EQ(polygon(p).y[1], 11);
    EXPECT_EQ(getpolygonteilung(p), 2) << "the second count stays";
    EXPECT_EQ(polygonpunkteholen(p), 3);
}

TEST_F(Geometriezugriff, MoreVerticesThanTheBuffersHoldAreCutAtTheirSize)
{
    const std::int32_t p = neu(3);
    Tpolygondaten& d = polygon(p);
    d.x.assign(40001, 1.0);
    d.y.assign(40001, 2.0);
    d.punktanzahl = 40000;
    EXPECT_EQ(polygonholen(p), punktpuffergroesse);
    EXPECT_EQ(polygonholen2(p), punktpuffergroesse);
    polygonersetzen(p, 40000);
    EXPECT_EQ(polygon(p).punktanzahl, punktpuffergroesse);
    EXPECT_EQ(polygon(p).x.size(), static_cast<std::size_t>(punktpuffergroesse + 1));
}

TEST_F(Geometriezugriff, SplineKindAndLineCodesOnlyOnTheirKinds)
{
    const std::int32_t s = polygonneu(5, {{0, 0}, {1, 1}});
    const std::int32_t q = polygonneu(3, {{0, 0}, {1, 1}});
    setsplineart(s, 1);
    setsplineart(q, 1);
    std::uint8_t art = 9;
    getsplineart(s, art);
    EXPECT_EQ(art, 1);
    art = 9;
    getsplineart(q, art);
    EXPECT_EQ(art, 9) << "not a spline: output unchanged";
    EXPECT_EQ(polygon(q).splineart, 0);

    const std::int32_t l = neu(1);
    const std::int32_t w = neu(12);
    setlinienenden(l, 3, 4);
    setlinienenden(q, 5, 6);
    setlinienenden(w, 7, 8);
    EXPECT_EQ(linie(l).linienanfang, 3); EXPECT_EQ(linie(l).linienende, 4);
    EXPECT_EQ(polygon(q).linienanfang, 5); EXPECT_EQ(polygon(q).linienende, 6);
    EXPECT_EQ(linie(w).linienanfang, 0) << "wall lines keep their codes";
}

TEST_F(Geometriezugriff, GroupsBezierAndDimensionPoints)
{
    const std::int32_t g = neu(8);
    gruppe(g).xmin = 1; gruppe(g).ymin = 2; gruppe(g).xmax = 3; gruppe(g).ymax = 4;
    setgruppenname(g, QStringLiteral("Mauerlinien"));
    double a, b, c, d;
    getgruppe(g, a, b, c, d);
    EXPECT_EQ(a, 1); EXPECT_EQ(d, 4);
    EXPECT_EQ(objektname, QStringLiteral("Mauerlinien"));
    EXPECT_EQ(getgruppenname(g), QStringLiteral("Mauerlinien"));

    const std::int32_t z = neu(4);
    setbezier(z, 1, 2, 3, 4, 5, 6, 7, 8);
    double v[8];
    getbezier(z, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(v[i], i + 1);

    const std::int32_t m = neu(7);
    mass(m).x5 = 99;
    setbemassungspunkte(m, 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(mass(m).x4, 7); EXPECT_EQ(mass(m).y4, 8);
    EXPECT_EQ(mass(m).x5, 99) << "the fifth point is not among the four";
}

} // namespace
