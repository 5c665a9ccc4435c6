#include "auswahltest.h"

#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "edit/linienzug.h"

using zdtest::Auswahltest;

namespace {

class Linienzug : public Auswahltest {
protected:
    void SetUp() override
    {
        Auswahltest::SetUp();
        zoomfaktor = 2.0;
        bildversatzx = 10;
        bildversatzy = 20;
    }
};

} // namespace

TEST_F(Linienzug, PickingTheMiddleOfThreeChainedLinesCollectsAllThree)
{
    const std::int32_t a = linieneu(0, 0, 10, 0);
    const std::int32_t b = linieneu(10, 0, 10, 10);
    const std::int32_t c = linieneu(10, 10, 0, 10);
    objektposition = b;
    linienzugsuchen();
    ASSERT_EQ(punktanzahl, 6);
    // surface pixels, every junction twice
    const double x[] = {-5, 0, 0, 0, 0, -5}, y[] = {-10, -10, -10, -5, -5, -5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(punktex[i + 1], x[i]) << i;
        EXPECT_DOUBLE_EQ(punktey[i + 1], y[i]) << i;
    }
    EXPECT_EQ(markierungen[a] + markierungen[b] + markierungen[c], 3);
}

TEST_F(Linienzug, ARunEndsAtAnotherObjectOrAGapAndASingleLineGivesTwoPoints)
{
    const std::int32_t a = linieneu(0, 0, 10, 0);
    bogenneu(50, 50, 1, 1, 0, 360);
    const std::int32_t b = linieneu(10, 0, 10, 10);
    const std::int32_t c = linieneu(10, 10.001, 0, 10);
    objektposition = b;
    linienzugsuchen();
    EXPECT_EQ(punktanzahl, 2);
    EXPECT_EQ(markierungen[a], 0) << "touching, but another object lies between them in the list";
    EXPECT_EQ(markierungen[b], 1);
    EXPECT_EQ(markierungen[c], 0);
}

TEST_F(Linienzug, EntriesThatAreNotPresentArePassedOver)
{
    const std::int32_t a = linieneu(0, 0, 10, 0);
    const std::int32_t weg = linieneu(10, 0, 99, 99); // undone, never part of a run
    const std::int32_t b = linieneu(10, 0, 10, 10);
    erzeugungsschritte[weg] = -1;
    objektposition = a;
    linienzugsuchen();
    EXPECT_EQ(punktanzahl, 4);
    EXPECT_EQ(markierungen[weg], 0);
    EXPECT_EQ(markierungen[b], 1);
}

TEST_F(Linienzug, TheWalkStopsWhereThePointBuffersAreFull)
{
    double x = 0;
    for (int i = 0; i < punktpuffergroesse / 2 + 5; ++i, x += 1)
        linieneu(x, 0, x + 1, 0);
    objektposition = 1;
    linienzugsuchen();
    EXPECT_EQ(punktanzahl, punktpuffergroesse);
    EXPECT_EQ(markierungen[objektanzahl], 0);
}

TEST_F(Linienzug, FillMarksChangeOnlyArcsCurvesAndSplines)
{
    const std::int32_t bez = neu(otBezier);
    bezierpool[poolindizes[bez]].linienstil = 3;
    const std::int32_t bog = bogenneu(0, 0, 1, 1, 0, 360, -3);
    const std::int32_t spl = polygonneu({{0, 0}, {1, 0}, {1, 1}}, 4, 5);
    const std::int32_t pol = polygonneu({{0, 0}, {1, 0}, {1, 1}}, 4);
    const std::int32_t lin = linieneu(0, 0, 1, 1, 4);
    for (std::int32_t p : {bez, spl, pol, lin})
        objektfuellen(p);
    EXPECT_EQ(bezierpool[poolindizes[bez]].linienstil, -3);
    EXPECT_EQ(polygon(spl).linienstil, -4);
    EXPECT_EQ(polygon(pol).linienstil, 4);
    EXPECT_EQ(linie(lin).linienstil, 4);
    objektfuellungentfernen(bez);
    objektfuellungentfernen(bog);
    objektfuellungentfernen(spl);
    EXPECT_EQ(bezierpool[poolindizes[bez]].linienstil, 1);
    EXPECT_EQ(bogen(bog).linienstil, 3);
    EXPECT_EQ(polygon(spl).linienstil, 4);
}

TEST_F(Linienzug, AClosedFourVertexPolygonExplodesIntoFourLinesOfTheCurrentStep)
{
    const std::int32_t p = polygonneu({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    polygonneu({{0, 0}, {5, 5}}); // open: one edge, no closing one
    aktuellerundoschritt = 3;
    primaerfarbe = 255;
    const std::int32_t n = objektanzahl;
    EXPECT_EQ(polygonzerlegen(p), 4);
    ASSERT_EQ(objektanzahl, n + 4);
    double x1, y1, x2, y2;
    getlinie(n + 4, x1, y1, x2, y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 10);
    EXPECT_EQ(x2, 0);
    EXPECT_EQ(y2, 0);
    for (std::int32_t i = n + 1; i <= n + 4; ++i) {
        EXPECT_EQ(getobjekttyp(i), otLinie);
        EXPECT_EQ(geterzeugungsschritt(i), 3);
        EXPECT_EQ(linie(i).farbe, 255);
    }
    EXPECT_EQ(polygonzerlegen(n), 1);
}
