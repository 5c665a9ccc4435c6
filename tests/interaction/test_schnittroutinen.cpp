#include "fangtest.h"

#include "interaction/schnittroutinen.h"
#include "core/objektliste.h"

#include <algorithm>
#include <cmath>

using zdtest::Fangtest;
using zdtest::fangumgebungruecksetzen;

TEST_F(Fangtest, LineThroughTheCentreOfACircleOnTheAxisGivesBothPoints)
{
    // Both crossings have y = 0: real points, not "none".
    const std::int32_t l = linieneu(-200, 0, 200, 0);
    const std::int32_t k = bogenneu(0, 0, 100, 100, 0, 360);
    schnittlinieellipse(l, k);
    ASSERT_EQ(schnittpunktanzahl, 2);
    // The 1 degree chords stand in for the circle.
    EXPECT_NEAR(std::fabs(grenzwert3), 100, 0.1);
    EXPECT_NEAR(grenzwert4, 0, 1e-9);
    EXPECT_NEAR(std::fabs(grenzwert1), 100, 0.1);
    EXPECT_NEAR(grenzwert2, 0, 1e-9);
    EXPECT_LT(grenzwert3 * grenzwert1, 0);
}

TEST_F(Fangtest, ArcTrimSeesTheWholeEllipseOnlyWithItsTools)
{
    // A quarter arc (0..90 degrees, above and right of the centre); the line crosses only the
    // missing lower part.
    const std::int32_t l = linieneu(-200, 50, 200, 50);
    const std::int32_t b = bogenneu(0, 0, 100, 100, 0, 90);
    for (const std::uint16_t w : {std::uint16_t{1}, std::uint16_t{106}, std::uint16_t{203}}) {
        SCOPED_TRACE(w);
        werkzeug = w;
        schnittlinieellipse(l, b);
        EXPECT_EQ(schnittpunktanzahl, w == 1 ? 0 : 2);
        if (w != 1) {
            EXPECT_NEAR(std::fabs(grenzwert3), std::sqrt(7500.0), 0.05);
            EXPECT_NEAR(grenzwert4, 50, 1e-9);
        }
    }
}

TEST_F(Fangtest, LineAndPolygonTrimPoints)
{
    // The line x = 0 meets the top and the bottom edge, at x = 0: real points.
    const std::int32_t l = linieneu(0, -100, 0, 100);
    const std::int32_t p =
        polygonneu({{-50, 10}, {50, 10}, {50, -30}, {-50, -30}, {-50, 10}});
    schnittliniepolygon(l, p);
    ASSERT_EQ(schnittpunktanzahl, 2);
    EXPECT_EQ(grenzwert3, 0);
    EXPECT_EQ(grenzwert4, 10);
    EXPECT_EQ(grenzwert1, 0);
    EXPECT_EQ(grenzwert2, -30);

    // Along the right edge: that edge gives nothing, its end vertices come from its neighbours.
    const std::int32_t v = linieneu(50, -100, 50, 100);
    schnittliniepolygon(v, p);
    ASSERT_EQ(schnittpunktanzahl, 2);
    EXPECT_EQ(grenzwert3, 50);
    EXPECT_EQ(grenzwert4, 10);
    EXPECT_EQ(grenzwert2, -30);

    // A polygon without the closing vertex is an open chain.
    const std::int32_t offen = polygonneu({{-50, 10}, {50, 10}, {50, -30}, {-50, -30}});
    const std::int32_t h = linieneu(-100, 0, 100, 0);
    schnittliniepolygon(h, offen);
    ASSERT_EQ(schnittpunktanzahl, 1);
    EXPECT_EQ(grenzwert3, 50);
    EXPECT_EQ(grenzwert4, 0);
}

TEST_F(Fangtest, LineAndBezierCurveTrimPoint)
{
    const std::int32_t l = linieneu(-10, 50, 110, 50);
    const std::int32_t b = neu(otBezier);
    Tbezierdaten &d = bezierpool[poolindizes[b]];
    d.x1 = 0;
    d.y1 = 0;
    d.x2 = 30;
    d.y2 = 100;
    d.x3 = 70;
    d.y3 = 100;
    d.x4 = 100;
    d.y4 = 0;
    schnittliniepolygon(l, b);
    ASSERT_EQ(schnittpunktanzahl, 2);
    EXPECT_NEAR(grenzwert4, 50, 1e-9);
    EXPECT_NEAR(grenzwert2, 50, 1e-9);
    // One crossing on each side of the curve's top.
    EXPECT_LT(std::min(grenzwert3, grenzwert1), 50);
    EXPECT_GT(std::max(grenzwert3, grenzwert1), 50);
}

TEST_F(Fangtest, TwoEllipsesCrossingFourTimesAreAllCounted)
{
    const std::int32_t a = bogenneu(0, 0, 100, 50, 0, 360);
    const std::int32_t b = bogenneu(0, 0, 50, 100, 0, 360);
    schnittellipseellipse(a, b);
    EXPECT_EQ(schnittpunktanzahl, 4);
    // The first two in chord order of A: the first quadrant (y < 0), then the second.
    const double c = 100.0 / std::sqrt(5.0);
    EXPECT_NEAR(grenzwert3, c, 0.5);
    EXPECT_NEAR(grenzwert4, -c, 0.5);
    EXPECT_NEAR(grenzwert1, -c, 0.5);
    EXPECT_NEAR(grenzwert2, -c, 0.5);
}

TEST_F(Fangtest, CirclesWhoseBoxesDoNotMeetLeaveThePointsAlone)
{
    grenzwert1 = grenzwert2 = grenzwert3 = grenzwert4 = 7;
    const std::int32_t a = bogenneu(0, 0, 10, 10, 0, 360);
    const std::int32_t b = bogenneu(100, 0, 10, 10, 0, 360);
    schnittellipseellipse(a, b);
    EXPECT_EQ(schnittpunktanzahl, 0);
    EXPECT_EQ(grenzwert3, 7);
    EXPECT_EQ(grenzwert1, 7);
}

TEST_F(Fangtest, LineAndSplineTrimPoints)
{
    const std::int32_t l = linieneu(-10, 50, 110, 50);
    for (const std::uint8_t art : {std::uint8_t{0}, std::uint8_t{1}}) {
        SCOPED_TRACE(int(art));
        const std::int32_t s = polygonneu({{0, 0}, {20, 100}, {50, 100}, {80, 100}, {100, 0}}, 1, 5);
        polygonpool[poolindizes[s]].splineart = art;
        schnittliniepolygon(l, s);
        ASSERT_EQ(schnittpunktanzahl, 2);
        EXPECT_NEAR(grenzwert4, 50, 1e-9);
        EXPECT_NEAR(grenzwert2, 50, 1e-9);
        EXPECT_LT(std::min(grenzwert3, grenzwert1), 50);
        EXPECT_GT(std::max(grenzwert3, grenzwert1), 50);
    }
}
