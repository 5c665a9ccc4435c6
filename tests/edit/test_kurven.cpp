#include "auswahltest.h"

#include "edit/bereich.h"
#include "edit/kurvenpunkte.h"
#include "edit/objektsuche.h"
#include "edit/suchroutinen.h"
#include "core/objektliste.h"

using zdtest::Auswahltest;

namespace {

class Kurven : public Auswahltest {
public:
    static std::int32_t bezierneu(std::initializer_list<double> p, std::int16_t stil = 1)
    {
        const std::int32_t n = neu(otBezier);
        Tbezierdaten& b = bezierpool[poolindizes[n]];
        const double* v = p.begin();
        b.x1 = v[0]; b.y1 = v[1]; b.x2 = v[2]; b.y2 = v[3];
        b.x3 = v[4]; b.y3 = v[5]; b.x4 = v[6]; b.y4 = v[7];
        b.linienstil = stil;
        return n;
    }
};

} // namespace

TEST_F(Kurven, CurvePickFollowsTheComputedCurve)
{
    // An arch whose curve cuts the corner at its first handle (0, 0).
    const std::int32_t b = bezierneu({0, 200, 0, 0, 200, 0, 200, 200});
    const std::int32_t n = kurvenpolylinie(b);
    ASSERT_GT(n, 3);
    double naechster = 1e9, ymin = 1e9;
    for (std::int32_t i = 1; i <= n; ++i) {
        naechster = std::min(naechster, std::hypot(punktexkopie[i], punkteykopie[i]));
        ymin = std::min(ymin, punkteykopie[i]);
    }
    EXPECT_GT(naechster, 20) << "the curve does not reach the handle";
    std::int32_t p = -1;
    kurvesuchen(100, static_cast<std::int32_t>(std::lround(ymin)) + 2, 0, p);
    EXPECT_EQ(p, b);
    kurvesuchen(0, 0, 0, p);
    EXPECT_EQ(p, 0);

    const std::int32_t oben = bezierneu({0, 200, 0, 0, 200, 0, 200, 200});
    kurvesuchen(100, static_cast<std::int32_t>(std::lround(ymin)) + 2, 0, p);
    EXPECT_EQ(p, oben) << "the topmost curve wins";

    std::int32_t t = 0;
    objektsuchen(100, static_cast<std::int32_t>(std::lround(ymin)) + 2, t);
    EXPECT_EQ(t, oben);
}

TEST_F(Kurven, CurveOfAtMostThreePointsIsNeverHit)
{
    const std::int32_t b = bezierneu({50, 50, 50, 50, 50, 50, 50, 50});
    EXPECT_LE(kurvenpolylinie(b), 3);
    std::int32_t p = -1;
    kurvesuchen(50, 50, 0, p);
    EXPECT_EQ(p, 0);
    objektsuchen(50, 50, p);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(objekttreffer(50, 50, b), 0);
}

TEST_F(Kurven, FilledCurveIsHitInside)
{
    const std::int32_t b = bezierneu({0, 200, 0, 0, 200, 0, 200, 200}, -1);
    std::int32_t t = 0;
    objektsuchen(100, 150, t);
    EXPECT_EQ(t, b);
    EXPECT_EQ(objekttreffer(100, 150, b), 1);
    EXPECT_EQ(objekttreffer(2, 2, b), 0) << "outside the curve, inside the control polygon";
}

TEST_F(Kurven, SelectedSplineByItsPointsPartlySelectedByItsCurve)
{
    // A spline through the points bulges beyond them between (0, 0), (100, -100) and (200, 0).
    const std::int32_t s = polygonneu({{0, 0}, {100, -100}, {200, 0}, {300, -100}}, 1, 5);
    polygon(s).splineart = 1;
    markierungen[s] = 1;
    bereichberechnen();
    EXPECT_EQ(bereichymin, -100);
    EXPECT_EQ(bereichxmax, 300);
    markierungen[s] = 0;
    hervorhebungen[s] = 1;
    bereichberechnen();
    EXPECT_LT(rahmengrenzeymin, -100) << "the computed curve overshoots its points";
}
