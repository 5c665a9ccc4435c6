#include "auswahltest.h"

#include "edit/bearbeitungshaken.h"
#include "edit/polygonauswahl.h"

#include <QScopeGuard>
#include <initializer_list>

using zdtest::Auswahltest;

namespace {

class Polygonauswahl : public Auswahltest {
protected:
    static void ecken(std::initializer_list<std::pair<double, double>> punkte)
    {
        punktanzahl = 0;
        for (const auto& [x, y] : punkte) {
            ++punktanzahl;
            punktex[punktanzahl] = x;
            punktey[punktanzahl] = y;
        }
    }
};

} // namespace

TEST_F(Polygonauswahl, EveryPointMustLieInsideAndNoPartialMarksAreSet)
{
    const std::int32_t innen = linieneu(20, 20, 40, 40);
    const std::int32_t halb = linieneu(20, 20, 200, 20);
    const std::int32_t kreis = bogenneu(50, 50, 10, 10, 0, 360);
    const std::int32_t grosskreis = bogenneu(50, 50, 60, 60, 0, 360);
    ecken({{0, 0}, {100, 0}, {100, 100}, {0, 100}});   // open: closed before the test
    polygonmarkieren();
    EXPECT_EQ(markierungen[innen], 1);
    EXPECT_EQ(markierungen[halb], 0) << "one end outside";
    EXPECT_EQ(hervorhebungen[halb], 0);
    EXPECT_EQ(markierungen[kreis], 1);
    EXPECT_EQ(markierungen[grosskreis], 0);
}

TEST_F(Polygonauswahl, ASelfOverlappingPolygonLeavesOutTheDoublyCoveredPart)
{
    const std::int32_t mitte = linieneu(45, 45, 55, 55);
    const std::int32_t rand = linieneu(5, 5, 10, 10);
    // two squares drawn as one loop: the overlap 40..60 is covered twice
    ecken({{0, 0}, {60, 0}, {60, 60}, {0, 60}, {0, 0}, {40, 40}, {100, 40}, {100, 100}, {40, 100}, {40, 40}});
    polygonmarkieren();
    EXPECT_EQ(markierungen[mitte], 0);
    EXPECT_EQ(markierungen[rand], 1);
}

TEST_F(Polygonauswahl, GroupsEndWholeOrNotAtAll)
{
    const std::int32_t g1 = gruppenanfangneu();
    linieneu(10, 10, 20, 10);
    linieneu(10, 20, 20, 20);
    const std::int32_t e1 = gruppenendeneu();
    const std::int32_t g2 = gruppenanfangneu();
    linieneu(30, 10, 40, 10);
    const std::int32_t draussen = linieneu(30, 20, 400, 20);
    const std::int32_t e2 = gruppenendeneu();
    const std::int32_t g3 = gruppenanfangneu();
    linieneu(50, 50, 60, 50);
    const std::int32_t g3innen = gruppenanfangneu();
    linieneu(50, 60, 60, 60);
    const std::int32_t e3innen = gruppenendeneu();
    const std::int32_t e3 = gruppenendeneu();
    ecken({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    polygonmarkieren();
    for (std::int32_t p = g1; p <= e1; ++p)
        EXPECT_EQ(markierungen[p], 1) << p;
    for (std::int32_t p = g2; p <= e2; ++p)
        EXPECT_EQ(markierungen[p], 0) << "one member outside: " << p;
    EXPECT_EQ(markierungen[draussen], 0);
    for (std::int32_t p = g3; p <= e3; ++p)
        EXPECT_EQ(markierungen[p], 1) << "nested markers go with the outer group: " << p;
    EXPECT_EQ(markierungen[g3innen] + markierungen[e3innen], 2);
}

TEST_F(Polygonauswahl, AFaultInAGroupResumesAtItsFirstMember)
{
    // the outer group is never closed; the group nested in it is still examined
    const std::int32_t aussen = gruppenanfangneu();
    const std::int32_t g = gruppenanfangneu();
    linieneu(10, 10, 20, 10);
    const std::int32_t e = gruppenendeneu();
    const std::int32_t danach = linieneu(30, 30, 40, 40);
    int pruefungen = 0;
    bearbeitungshaken.datenstrukturpruefen = [&] { ++pruefungen; };
    const auto weg = qScopeGuard([] { bearbeitungshaken.datenstrukturpruefen = Bearbeitungshaken{}.datenstrukturpruefen; });
    ecken({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    polygonmarkieren();
    EXPECT_EQ(pruefungen, 1);
    EXPECT_EQ(markierungen[aussen], 0);
    EXPECT_EQ(markierungen[g] + markierungen[e], 2) << "the nested group after the damaged begin";
    EXPECT_EQ(markierungen[danach], 1);
}

TEST_F(Polygonauswahl, DimensionsByTheirKindsPoints)
{
    const std::int32_t kote = massneu(12, {500, 500, 500, 500, 20, 20, 40, 500});
    const std::int32_t linear = massneu(1, {20, 20, 40, 20, 500, 500, 500, 500});
    const std::int32_t aussen = massneu(1, {20, 20, 400, 20, 30, 30, 30, 30});
    ecken({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    polygonmarkieren();
    EXPECT_EQ(markierungen[kote], 1) << "P3 and (P4.x, P3.y)";
    EXPECT_EQ(markierungen[linear], 1) << "P1 and P2";
    EXPECT_EQ(markierungen[aussen], 0);
}

TEST_F(Polygonauswahl, DimensionsInsideARectangleOnly)
{
    const std::int32_t innen = massneu(1, {20, 20, 40, 20, 500, 500, 500, 500});
    const std::int32_t linie = linieneu(20, 30, 40, 30);
    const std::int32_t text2 = massneu(2, {20, 20, 40, 20, 30, 30, 30, 30});
    mass(text2).textposition = 2;
    const std::int32_t gruppe = gruppenanfangneu();
    const std::int32_t imgruppe = massneu(1, {50, 50, 60, 50, 500, 500, 500, 500});
    gruppenendeneu();
    const std::int32_t halb = massneu(1, {20, 20, 400, 20, 30, 30, 30, 30});
    setmarkiert(halb, 1);
    zoomfaktor = 2;
    bildversatzx = 10;
    // (0 .. 100) in drawing coordinates as surface pixels at zoom 2, offset 10
    bemassungenimfenstermarkieren(-5, 0, 45, 50);
    EXPECT_EQ(markierungen[innen], 1);
    EXPECT_EQ(markierungen[linie], 0);
    EXPECT_EQ(markierungen[text2], 0);
    EXPECT_EQ(markierungen[imgruppe], 1) << "a dimension in a group is taken on its own";
    EXPECT_EQ(markierungen[gruppe], 0);
    EXPECT_EQ(markierungen[halb], 1) << "nothing is deselected";
}
