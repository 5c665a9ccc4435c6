#include "renderfixture.h"

#include "core/objektliste.h"
#include "render/kurven.h"

using namespace zdtest;

namespace {
class Kurven : public Render {
protected:
    void SetUp() override
    {
        Render::SetUp();
        bildaufbaubreite = bildaufbauhoehe = 200;
    }
    static void punkte(std::initializer_list<std::pair<double, double>> p)
    {
        int i = 1;
        for (auto [x, y] : p) {
            punktex[i] = x;
            punktey[i] = y;
            ++i;
        }
    }
};
} // namespace

TEST(Splinekoeffizienten, PassThroughTheValues)
{
    const std::vector<std::vector<long double>> faelle = {
        {0, 1, 0}, {0, 2, 4, 6}, {3, -1, 4, 1, 5, 9, 2, 6}};
    for (const auto &y : faelle) {
        std::vector<Splinesegment> k;
        splinekoeffizienten(y, k);
        ASSERT_EQ(k.size(), y.size() - 1);
        for (std::size_t j = 0; j + 1 < y.size(); ++j) {
            EXPECT_NEAR(double(splinewert(k, j)), double(y[j]), 1e-12) << j;
            // Each segment ends at the value on its right.
            EXPECT_NEAR(double(k[j].a), double(y[j + 1]), 1e-12);
        }
    }
    // Values on a line stay on it between the points.
    std::vector<Splinesegment> k;
    splinekoeffizienten({0, 2, 4, 6}, k);
    EXPECT_NEAR(double(splinewert(k, 1.5)), 3.0, 1e-12);
}

TEST_F(Kurven, ThroughTwoPointsIsTheStraightLine)
{
    auto c = leinwand(200, 100);
    punkte({{10, 50}, {150, 50}});
    kurvezeichnen(*c, 2, 3, 1, 1, 0, QString(), 0, 0, 0, 1);
    EXPECT_EQ(polygonpunktanzahl, 2);
    EXPECT_EQ(punktexkopie[1], 10.0);
    EXPECT_EQ(punktexkopie[2], 150.0);
    EXPECT_EQ(zeile(*c, 50, 9, 12), QStringLiteral(".###"));
    EXPECT_EQ(c->pixel(100, 50), kSchwarz);
}

TEST_F(Kurven, TinyCurvesDrawNothing)
{
    polygonpunktanzahl = 77;
    punktexkopie[1] = 5;
    auto c = leinwand(200, 100);
    punkte({{10, 50}, {10.3, 50.2}, {10.5, 50.5}});
    kurvezeichnen(*c, 3, 3, 1, 1, 0, QString(), 0, 0, 0, 0);
    EXPECT_EQ(anzahlnicht(*c, kWeiss), 0);
    EXPECT_EQ(polygonpunktanzahl, 77);
    EXPECT_EQ(punktexkopie[1], 5.0);
}

TEST_F(Kurven, BezierIsTheBSplineOverItsControlPoints)
{
    stiftpixelbreiten[1] = 1;
    auto c = leinwand(200, 200);
    bezierzeichnen(*c, 1, 10, 10, 110, 10, 110, 110, 10, 110, 1, 0, QString(), 0, 0, 0);
    // 37 segments: first and last point are the end control points.
    EXPECT_EQ(punktexkopie[1], 10.0);
    EXPECT_EQ(punkteykopie[1], 10.0);
    EXPECT_EQ(punktexkopie[polygonpunktanzahl], 10.0);
    EXPECT_EQ(punkteykopie[polygonpunktanzahl], 110.0);
    EXPECT_GE(polygonpunktanzahl, 30);
    EXPECT_LE(polygonpunktanzahl, 39);
    const QRect b = belegt(*c);
    EXPECT_GT(b.right(), 60);
    EXPECT_LE(b.right(), 110);
    EXPECT_EQ(c->pixel(10, 60), kWeiss); // open: the ends are not joined

    // A filled one covers its inside.
    auto f = leinwand(200, 200);
    bezierzeichnen(*f, 1, 10, 10, 110, 10, 110, 110, 10, 110, -1, static_cast<std::int32_t>(kGruen), QString(), 0, 0, 0);
    EXPECT_EQ(f->pixel(50, 60), kGruen);
    EXPECT_EQ(punktex[polygonpunktanzahl], punktex[1]);
}

TEST_F(Kurven, OnlyComputedWhileTheFrameIsActive)
{
    markierungsrahmenaktiv = 1;
    auto c = leinwand(200, 200);
    punkte({{10, 10}, {100, 50}, {10, 150}});
    kurvezeichnen(*c, 3, 3, 1, 0, 0, QString(), 0, 0, 0, 1);
    EXPECT_EQ(anzahlnicht(*c, kWeiss), 0);
    EXPECT_GT(polygonpunktanzahl, 3);
    EXPECT_EQ(punktexkopie[1], 10.0);
}

TEST_F(Kurven, PointCountIsCappedAtAThousand)
{
    auto c = leinwand(200, 200);
    for (int i = 1; i <= 1500; ++i) {
        punktex[i] = i <= 1000 ? 10 + i * 0.1 : 190;
        punktey[i] = i <= 1000 ? 50 : 190;
    }
    kurvezeichnen(*c, 1500, 3, 1, 1, 0, QString(), 0, 0, 0, 1);
    EXPECT_EQ(punktexkopie[polygonpunktanzahl], 10 + 1000 * 0.1);
    EXPECT_EQ(c->pixel(190, 190), kWeiss);
}

TEST_F(Kurven, StylesWithoutADashRowDrawSolid)
{
    stiftpixelbreiten[1] = 1;
    auto c = leinwand(200, 100);
    punkte({{10, 50}, {100, 50}, {190, 50}});
    kurvezeichnen(*c, 3, 3, 1, 45, 0, QString(), 0, 0, 0, 1);
    EXPECT_EQ(zeile(*c, 50, 11, 188), QString(178, QLatin1Char('#')));
}

TEST_F(Kurven, DashedCurveStartsWithAFullDash)
{
    // Style 2, pen 1 pixel: the first dash is 8 pixels long.
    stiftpixelbreiten[1] = 1;
    auto c = leinwand(200, 100);
    punkte({{10, 50}, {100, 50}, {190, 50}});
    kurvezeichnen(*c, 3, 3, 1, 2, 0, QString(), 0, 0, 0, 1);
    const QString s = zeile(*c, 50, 10, 40);
    EXPECT_EQ(s.left(8), QString(8, QLatin1Char('#'))) << qPrintable(s);
    EXPECT_TRUE(s.mid(9, 8).contains(QLatin1Char('.'))) << qPrintable(s);
}
