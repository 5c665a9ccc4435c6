#include "renderfixture.h"

#include "core/objektliste.h"
#include "render/freihand.h"
#include "render/linienstile.h"

using namespace zdtest;

class Freihand : public Render {};

TEST_F(Freihand, SegmentOvershootsItsEnds)
{
    // Style 41 at zoom 1: 5 mm = 5 pixels beyond each end, amplitude 3 over 100 pixels.
    bildaufbauzoom = 1;
    stiftpixelbreiten[1] = 1;
    punktex[1] = 777; // the buffers are left as they were
    punktanzahl = 9;
    auto c = leinwand(200, 100);
    liniezeichnen(*c, 1, 50, 50, 150, 50, 41, 0);
    const QRect b = belegt(*c);
    EXPECT_GE(b.left(), 45 - 1);
    EXPECT_LE(b.left(), 45 + 3);
    EXPECT_GE(b.right(), 155 - 2);
    EXPECT_LE(b.right(), 155 + 3);
    EXPECT_GE(b.top(), 50 - 4);
    EXPECT_LE(b.bottom(), 50 + 4);
    EXPECT_EQ(punktex[1], 777.0);
    EXPECT_EQ(punktanzahl, 9);
    EXPECT_EQ(kurvenaufloesung, 1);
}

TEST_F(Freihand, StrongStyleReachesFurther)
{
    bildaufbauzoom = 0.5; // 10 mm = 20 pixels of overhang
    auto c = leinwand(300, 100);
    liniezeichnen(*c, 1, 50, 50, 250, 50, 42, 0);
    const QRect b = belegt(*c);
    // Amplitude 14: the end points move by 0..13 pixels to the right.
    EXPECT_GE(b.left(), 29);
    EXPECT_LE(b.left(), 44);
    EXPECT_GE(b.right(), 269);
}

TEST_F(Freihand, ShortSegmentsMoveByAPixelAtMost)
{
    bildaufbauzoom = 1000; // no overhang to speak of
    auto c = leinwand(100, 100);
    liniezeichnen(*c, 1, 40, 50, 50, 50, 42, 0);
    const QRect b = belegt(*c);
    EXPECT_GE(b.top(), 48);
    EXPECT_LE(b.bottom(), 52);
}

TEST_F(Freihand, DrawsDifferEachTime)
{
    freihandzufallfestlegen(false);
    bildaufbauzoom = 1;
    bool verschieden = false;
    auto erste = leinwand(200, 100);
    liniezeichnen(*erste, 1, 20, 50, 180, 50, 42, 0);
    for (int versuch = 0; versuch < 5 && !verschieden; ++versuch) {
        auto c = leinwand(200, 100);
        liniezeichnen(*c, 1, 20, 50, 180, 50, 42, 0);
        verschieden = c->bild() != erste->bild();
    }
    EXPECT_TRUE(verschieden);
}

TEST_F(Freihand, ArcPointsEveryNineDegrees)
{
    // A quarter circle of radius 50: points at 9, 18, ..., 81 and the end, ten in all.
    auto c = leinwand(200, 200);
    freihandbogenzeichnen(*c, 1, 0, 41, 100, 100, 50, 50, 0, 90, 0);
    EXPECT_EQ(punktanzahl, 10);
    EXPECT_NEAR(punktex[10], 100, 1);
    EXPECT_NEAR(punktey[10], 50, 1);
    // An arc under 9 degrees: the point 9 degrees on, beyond its end, and its end point.
    freihandbogenzeichnen(*c, 1, 0, 41, 100, 100, 50, 50, 0, 5, 0);
    EXPECT_EQ(punktanzahl, 2);
}

TEST_F(Freihand, PointsAtTheEndsOfTheIntRangeDoNotWrapAround)
{
    // A freehand hatch line or arc far outside the sheet: its jittered points are computed
    // beyond the int range and must stay on their side.
    auto c = leinwand(200, 100);
    punktex[1] = 777;
    freihandliniezeichnen(*c, 1, -3e9, 50, 3e9, 50, 41, 0);
    EXPECT_EQ(punktex[1], 777.0) << "the buffers are left as they were";
    freihandbogenzeichnen(*c, 1, 0, 41, 2.2e9, 2.2e9, 1e6, 1e6, 0, 90, 0);
    ASSERT_GT(punktanzahl, 0);
    for (int i = 1; i <= punktanzahl; ++i) {
        EXPECT_GT(punktex[i], 0) << i;
        EXPECT_GT(punktey[i], 0) << i;
    }
}
