#include "auswahltest.h"

#include "edit/objektsuche.h"
#include "edit/waehlbarkeit.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/werkzeugcodes.h"

#include <vector>

using zdtest::Auswahltest;

namespace {

class Objektsuche : public Auswahltest {
public:
    static std::vector<std::int32_t> kandidaten()
    {
        return std::vector<std::int32_t>(trefferliste + 1, trefferliste + klickanzahl);
    }
};

} // namespace

TEST_F(Objektsuche, PointExactlyAtTheRadiusIsOnlyACandidate)
{
    const std::int32_t l = linieneu(0, 100, 200, 100);
    std::int32_t t = -1;
    objektsuchen(50, 105, t);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(markierungen[l], 0);
    EXPECT_EQ(kandidaten(), std::vector<std::int32_t>{l});
    EXPECT_EQ(letztesuchex, 50);
    EXPECT_EQ(letztesuchey, 105);
}

TEST_F(Objektsuche, EquallyNearLinesTopmostWinsBothListed)
{
    const std::int32_t a = linieneu(0, 100, 200, 100);
    const std::int32_t b = linieneu(0, 104, 200, 104);
    std::int32_t t = 0;
    objektsuchen(50, 102, t);
    EXPECT_EQ(t, b);
    EXPECT_EQ(markierungen[b], 1);
    EXPECT_EQ(markierungen[a], 0);
    EXPECT_EQ(kandidaten(), (std::vector<std::int32_t>{b, a}));
}

TEST_F(Objektsuche, RepeatedClickFlipsTheMark)
{
    const std::int32_t l = linieneu(0, 100, 200, 100);
    std::vector<std::int32_t> gezeichnet;
    auswahlhaken.objektzeichnen = [&](std::int32_t p, int) { gezeichnet.push_back(p); };
    std::int32_t t = 0;
    objektsuchen(50, 101, t);
    EXPECT_EQ(markierungen[l], 1);
    objektsuchen(50, 101, t);
    EXPECT_EQ(t, l);
    EXPECT_EQ(markierungen[l], 0);
    EXPECT_EQ(gezeichnet, (std::vector<std::int32_t>{l, l}));
    EXPECT_EQ(markierungsrahmenaktiv, 0);
    EXPECT_EQ(pfeilsuche, 0);
}

TEST_F(Objektsuche, InsideHitsRankAsHalfTheRadius)
{
    struct {
        bool linieoben;
        std::int32_t abstand;
        bool liniegewinnt;
    } faelle[] = {{true, 1, true}, {false, 1, true}, {true, 3, false}, {false, 3, false}};
    for (const auto& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        std::int32_t linie = 0, flaeche = 0;
        const auto flaecheneu = [] {
            return polygonneu({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, -1);
        };
        if (f.linieoben) {
            flaeche = flaecheneu();
            linie = linieneu(0, 100, 200, 100);
        } else {
            linie = linieneu(0, 100, 200, 100);
            flaeche = flaecheneu();
        }
        std::int32_t t = 0;
        objektsuchen(50, 100 + f.abstand, t);
        EXPECT_EQ(t, f.liniegewinnt ? linie : flaeche) << f.linieoben << " " << f.abstand;
    }
}

TEST_F(Objektsuche, GroupsFlipWhole)
{
    const std::int32_t anfang = gruppenanfangneu();
    const std::int32_t l1 = linieneu(0, 100, 200, 100);
    const std::int32_t l2 = linieneu(0, 300, 200, 300);
    const std::int32_t ende = gruppenendeneu();
    const std::int32_t aussen = linieneu(0, 102, 200, 102);
    std::int32_t t = 0;
    objektsuchen(50, 99, t);
    EXPECT_EQ(t, anfang);
    for (std::int32_t p : {anfang, l1, l2, ende})
        EXPECT_EQ(markierungen[p], 1) << p;
    EXPECT_EQ(markierungen[aussen], 0);
    EXPECT_EQ(kandidaten(), std::vector<std::int32_t>{aussen}) << "members never enter the list";
    EXPECT_EQ(treffergruppentiefe, 1);

    objektsuchen(50, 99, t);
    for (std::int32_t p : {anfang, l1, l2, ende})
        EXPECT_EQ(markierungen[p], 0) << p;

    gruppenauswahlaus = 1;
    objektsuchen(50, 99, t);
    EXPECT_EQ(t, l1);
    EXPECT_EQ(markierungen[l1], 1);
    EXPECT_EQ(markierungen[l2], 0);
    EXPECT_EQ(kandidaten(), (std::vector<std::int32_t>{aussen, l1}));
    EXPECT_EQ(treffergruppentiefe, 1) << "counted whatever the switch says";
}

TEST_F(Objektsuche, NestedGroupSelectsTheOutermost)
{
    const std::int32_t a = gruppenanfangneu();
    const std::int32_t b = gruppenanfangneu();
    const std::int32_t l = linieneu(0, 100, 200, 100);
    const std::int32_t be = gruppenendeneu();
    const std::int32_t m = linieneu(0, 300, 200, 300);
    const std::int32_t ae = gruppenendeneu();
    std::int32_t t = 0;
    objektsuchen(50, 100, t);
    EXPECT_EQ(t, a);
    EXPECT_EQ(treffergruppentiefe, 2);
    for (std::int32_t p : {a, b, l, be, m, ae})
        EXPECT_EQ(markierungen[p], 1) << p;
}

TEST_F(Objektsuche, OtherSubLayerActivatesItsLayerInstead)
{
    folienanzeige[1] = 1;
    zeichenhilfea2 = 0;
    werkzeug = wzPfeil; // the arrow click takes other sub-layers of the active layer
    const std::int32_t l = linieneu(0, 100, 200, 100, 1, 1, 3);
    std::vector<int> ebenen, folien;
    auswahlhaken.planteilaktivieren = [&](std::uint8_t e) { ebenen.push_back(e); };
    auswahlhaken.folieaktivieren = [&](std::uint8_t f) { folien.push_back(f); };
    std::int32_t t = -1;
    objektsuchen(50, 100, t);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(markierungen[l], 0);
    EXPECT_EQ(ebenen, std::vector<int>{1});
    EXPECT_EQ(folien, std::vector<int>{3});
    EXPECT_EQ(planteilfolien[1], 3);
    EXPECT_EQ(ohneneuzeichnen, 0);

    ebenen.clear();
    umschalttaste = 1;
    objektsuchen(50, 100, t);
    EXPECT_EQ(t, 0);
    EXPECT_TRUE(ebenen.empty()) << "with Shift nothing happens at all";
    EXPECT_EQ(markierungen[l], 0);
}

TEST_F(Objektsuche, FrameModeSelectsTheWholeOtherLayer)
{
    werkzeug = wzPfeil;
    const std::int32_t l = linieneu(0, 100, 200, 100, 1, 2, 1);
    const std::int32_t nachbar = linieneu(500, 500, 600, 500, 1, 2, 1);
    bearbeitungsmodus = 1;
    int pfeil = 0;
    auswahlhaken.pfeilaktiv = [&] { ++pfeil; };
    std::int32_t t = 0;
    objektsuchen(50, 100, t);
    EXPECT_EQ(t, l);
    EXPECT_EQ(markierungen[l], 1);
    EXPECT_EQ(markierungen[nachbar], 1);
    EXPECT_EQ(bearbeitungsmodus, 1);
    EXPECT_EQ(rahmenlinks, -10);
    EXPECT_EQ(rahmenrechts, 610);
    EXPECT_EQ(pfeil, 1);
}

TEST_F(Objektsuche, ConstructionLineOnAnInactiveLayerIsPicked)
{
    werkzeug = wzPfeil;
    const std::int32_t h = linieneu(0, 100, 200, 100, 55, 4, 2);
    std::int32_t t = 0;
    objektsuchen(50, 100, t);
    EXPECT_EQ(t, h);
    EXPECT_EQ(markierungen[h], 1);
}

TEST_F(Objektsuche, PropertyTransferBeforeItsFirstPointLeavesTheSelection)
{
    const std::int32_t l = linieneu(0, 100, 200, 100);
    werkzeug = wzEigenschaftenuebertragen;
    std::int32_t t = 0;
    objektsuchen(50, 100, t);
    EXPECT_EQ(t, l);
    EXPECT_EQ(markierungen[l], 0);
    eingabeschritt2 = 1;
    objektsuchen(50, 100, t);
    EXPECT_EQ(markierungen[l], 1);
}

TEST_F(Objektsuche, PolygonOutlineStandsOncePerEdgeNearby)
{
    const std::int32_t p = polygonneu({{0, 0}, {100, 0}, {100, 100}});
    std::int32_t t = 0;
    objektsuchen(98, 2, t);
    EXPECT_EQ(t, p);
    EXPECT_EQ(kandidaten(), (std::vector<std::int32_t>{p, p}));
}

TEST_F(Objektsuche, CandidateListKeepsTheTopmost4999)
{
    for (int i = 0; i < 5200; ++i)
        linieneu(0, 100, 200, 100);
    std::int32_t t = 0;
    objektsuchen(50, 101, t);
    EXPECT_EQ(klickanzahl, 5000);
    EXPECT_EQ(trefferliste[1], 5200);
    EXPECT_EQ(trefferliste[4999], 202);
    EXPECT_EQ(t, 5200);
}

TEST_F(Objektsuche, QuietSearchIgnoresGroupsAndDrawsNothing)
{
    gruppenanfangneu();
    const std::int32_t l = linieneu(0, 100, 200, 100);
    gruppenendeneu();
    int gezeichnet = 0;
    auswahlhaken.objektzeichnen = [&](std::int32_t, int) { ++gezeichnet; };
    einzelsuche = 1;
    std::int32_t t = 0;
    objektsuchen(50, 100, t);
    EXPECT_EQ(t, l);
    EXPECT_EQ(gezeichnet, 0);
    EXPECT_EQ(kandidaten(), std::vector<std::int32_t>{l});
}

TEST_F(Objektsuche, EmptyDrawingAndMissLeaveEverythingAlone)
{
    std::int32_t t = 9;
    bearbeitungsmodus = 1;
    objektsuchen(5, 5, t);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(klickanzahl, 1);
    EXPECT_EQ(bearbeitungsmodus, 0) << "the frame mode is consumed";
    linieneu(0, 100, 200, 100);
    objektsuchen(50, 150, t);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(klickanzahl, 1);
    EXPECT_EQ(auswahlvorhanden, 0);
}

TEST_F(Objektsuche, ShapesOfTheOtherTypes)
{
    struct Fall {
        const char* name;
        std::int32_t (*aufbau)();
        std::int32_t x, y;
        bool getroffen;
    };
    const Fall faelle[] = {
        {"full circle outline", [] { return bogenneu(100, 100, 50, 50, 0, 360); }, 100, 52, true},
        {"full circle inside", [] { return bogenneu(100, 100, 50, 50, 0, 360); }, 100, 100, false},
        {"filled circle inside", [] { return bogenneu(100, 100, 50, 50, 0, 360, -1); }, 100, 100, true},
        {"filled quarter sector", [] { return bogenneu(100, 100, 50, 50, 0, 90, -1); }, 120, 80, true},
        {"filled quarter, other quarter", [] { return bogenneu(100, 100, 50, 50, 0, 90, -1); }, 80, 120, false},
        {"bitmap turned by 30°",
         [] {
             const double c = std::cos(M_PI / 6) * 100, s = std::sin(M_PI / 6) * 100;
             return bitmapneu(otBitmap, 0, 0, c, -s, s, c);
         },
         60, 10, true},
        {"bitmap turned, outside the turned outline",
         [] {
             const double c = std::cos(M_PI / 6) * 100, s = std::sin(M_PI / 6) * 100;
             return bitmapneu(otBitmap, 0, 0, c, -s, s, c);
         },
         5, 80, false},
        {"pixel-fill area", [] { return bitmapneu(otPixelflaeche, 0, 0, 50, 0, 0, 50); }, 20, 20, true},
        {"wall reference line", [] { auto p = neu(otWandachse); linie(p).x2 = 200; return p; }, 50, 0, false},
        {"gradient area", [] { return polygonneu({{0, 0}, {50, 0}, {50, 50}, {0, 50}}, 1, 6); }, 20, 20, true},
        {"dimension kind 20", [] { return massneu(20, {0, 100, 200, 100, 0, 100, 200, 100}); }, 50, 100, false},
        {"dimension kind 7, line P3-P4", [] { return massneu(7, {0, 0, 20, 0, 100, 100, 200, 100}); }, 150, 101, true},
        {"dimension kind 8, not through P1", [] { return massneu(8, {0, 100, 50, 0, 100, 100, 200, 100}); }, 20, 100, false},
        {"level mark triangle",
         [] {
             auto p = massneu(12, {0, 0, 0, 0, 0, 100, 100, 150});
             mass(p).kotengroesse = 20;
             return p;
         },
         100, 108, true},
        {"level mark, triangle skipped when the line is within the radius",
         [] { return massneu(12, {0, 0, 0, 0, 0, 100, 100, 150}); }, 100, 105, false},
    };
    umschalttaste = 1; // no dimension text frames here
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        umschalttaste = 1;
        const std::int32_t p = f.aufbau();
        std::int32_t t = 0;
        objektsuchen(f.x, f.y, t);
        EXPECT_EQ(t, f.getroffen ? p : 0) << f.name;
    }
}

TEST_F(Objektsuche, SelectedAngleDimensionTestsOnlyTheFirstDegree)
{
    // Kind 11: legs from the centre (0, 0) along +x and up the screen; radius 50.
    const std::int32_t m = massneu(11, {100, 0, 0, 0, 0, -100, 0, -50});
    std::int32_t t = 0;
    objektsuchen(35, -35, t); // on the arc at 45°
    EXPECT_EQ(t, m);
    EXPECT_EQ(markierungen[m], 1);
    objektsuchen(35, -35, t);
    EXPECT_EQ(t, 0) << "the selected dimension is no longer found in the middle of its arc";
    EXPECT_EQ(markierungen[m], 1);
    objektsuchen(50, -1, t); // first degree
    EXPECT_EQ(t, m);
}

TEST_F(Objektsuche, InfiniteGuideLineIsPickedFarFromItsStoredPoints)
{
    const std::int32_t g = linieneu(10, 300, 20, 300, 61);
    const std::int32_t kurz = linieneu(10, 400, 20, 400);
    std::int32_t t = 0;
    objektsuchen(700, 302, t);
    EXPECT_EQ(t, g);
    objektsuchen(700, 402, t);
    EXPECT_EQ(t, 0) << "an ordinary line ends at its points";
    (void)kurz;
}

// A member is passed by when the last group begun before it in the walk (from the top) names
// a symbol, however selectable a line of its kind outside groups is.
TEST_F(Objektsuche, SymbolMembersStayUnpickableBesideALineOfTheirKind)
{
    gruppenmodus = 0;
    const std::int32_t g = gruppenanfangneu(QStringLiteral("Gruppe"));
    const std::int32_t innen = linieneu(0, 100, 200, 100);
    const std::int32_t ende = gruppenendeneu();
    gruppenanfangneu(QStringLiteral("SYM Tür"));
    linieneu(0, 400, 200, 400);
    gruppenendeneu();
    const std::int32_t aussen = linieneu(0, 103, 200, 103);
    for (const bool ohneindex : {false, true}) {
        raumindexaus = ohneindex;
        std::int32_t t = 0;
        objektsuchen(50, 100, t);
        EXPECT_EQ(t, aussen) << ohneindex;
        EXPECT_EQ(kandidaten(), std::vector<std::int32_t>{aussen}) << ohneindex;
        for (const std::int32_t p : {g, innen, ende})
            EXPECT_EQ(markierungen[p], 0) << p;
        markierungen[aussen] = 0;
    }
    raumindexaus = false;
}
