#include "auswahltest.h"

#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "edit/suchroutinen.h"

#include <cmath>

using zdtest::Auswahltest;

namespace {

class Suchroutinen : public Auswahltest {
public:
    static std::int32_t textneu(double x, double y, double breite)
    {
        const std::int32_t p = neu(otText);
        Tfliestextdaten& t = text(p);
        t.x = x;
        t.y = y;
        t.breite = breite;
        t.texthoehe = 3.5f;
        t.zeilenanzahl = 1;
        t.zeilen[1] = QStringLiteral("A");
        t.stile[1] = QStringLiteral("0");
        return p;
    }
};

} // namespace

TEST_F(Suchroutinen, EmptyDrawingFindsNothing)
{
    std::int32_t p = 7;
    liniesuchen(10, 10, 1, p);
    EXPECT_EQ(p, 0);
    p = 7;
    bogensuchen(10, 10, 0, p);
    EXPECT_EQ(p, 0);
    p = 7;
    polygonsuchen(0, p, 10, 10);
    EXPECT_EQ(p, 0);
    // The picture searches answer 0 as well instead of leaving the caller's value.
    p = 7;
    bitmapsuchen(10, 10, p);
    EXPECT_EQ(p, 0);
    p = 7;
    metafilesuchen(10, 10, p);
    EXPECT_EQ(p, 0);
}

TEST_F(Suchroutinen, LineDistancesAtThePickRadius)
{
    const std::int32_t l = linieneu(0, 100, 200, 100);
    struct {
        std::int32_t x, y;
        bool gefunden;
    } faelle[] = {
        {100, 96, true},   // 4 pixels
        {100, 105, false}, // exactly the radius
        {100, 95, false},
        {201, 102, true},  // foot one pixel beyond the end
        {202, 102, false}, // two pixels beyond
        {-1, 99, true},
    };
    for (const auto& f : faelle) {
        std::int32_t p = -1;
        liniesuchen(f.x, f.y, 0, p);
        EXPECT_EQ(p, f.gefunden ? l : 0) << f.x << "," << f.y;
        andereliniesuchen(f.x, f.y, 0, p);
        EXPECT_EQ(p, f.gefunden ? l : 0) << f.x << "," << f.y;
    }
    // The segment test itself takes a segment exactly at the radius.
    EXPECT_TRUE(punktaufstrecke(100, 105, 0, 100, 200, 100));
    EXPECT_DOUBLE_EQ(trefferabstand, 5);
    EXPECT_FALSE(punktaufstrecke(100, 106, 0, 100, 200, 100));
    EXPECT_DOUBLE_EQ(trefferabstand, 10) << "twice the radius on a miss";
}

TEST_F(Suchroutinen, ZeroLengthLine)
{
    const std::int32_t l = linieneu(50, 50, 50, 50);
    struct {
        std::int32_t x, y;
        bool gefunden;
    } faelle[] = {{50, 54, true}, {51, 50, true}, {52, 50, false}, {50, 55, false}};
    for (const auto& f : faelle) {
        std::int32_t p = -1;
        liniesuchen(f.x, f.y, 0, p);
        EXPECT_EQ(p, f.gefunden ? l : 0) << f.x << "," << f.y;
    }
    EXPECT_TRUE(punktaufstrecke(53, 50, 50, 50, 50, 50)) << "the plain distance to the point";
}

TEST_F(Suchroutinen, NearestLineWinsAndTiesKeepTheTopmost)
{
    const std::int32_t unten = linieneu(0, 100, 200, 100);
    const std::int32_t oben = linieneu(0, 104, 200, 104);
    std::int32_t p = 0;
    liniesuchen(50, 101, 0, p);
    EXPECT_EQ(p, unten);
    liniesuchen(50, 102, 0, p);
    EXPECT_EQ(p, oben) << "equal distances: the first found, from the top";
    andereliniesuchen(50, 101, unten, p);
    EXPECT_EQ(p, oben);
}

TEST_F(Suchroutinen, ReferenceFlagTakesPolygonEdgesAndInfiniteGuideLines)
{
    const std::int32_t poly = polygonneu({{0, 0}, {100, 0}, {100, 100}});
    std::int32_t p = -1;
    liniesuchen(100, 50, 0, p);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(referenzsuche, 0);
    liniesuchen(101, 50, 1, p);
    EXPECT_EQ(p, poly);
    EXPECT_EQ(polygonpunktnummer, 2);
    EXPECT_EQ(referenzsuche, 0);
    liniesuchen(50, 52, 1, p);
    EXPECT_EQ(p, 0) << "no closing edge from the last vertex back to the first";

    zdtest::auswahlumgebungruecksetzen();
    const std::int32_t gerade = linieneu(10, 300, 20, 300, 61);
    liniesuchen(500, 300, 0, p);
    EXPECT_EQ(p, 0);
    liniesuchen(500, 300, 1, p);
    EXPECT_EQ(p, gerade) << "through its visible stretch";
    // A reference pick also takes fixed objects.
    sperrmarken[gerade] = 1;
    liniesuchen(500, 300, 1, p);
    EXPECT_EQ(p, gerade);
    liniesuchen(500, 300, 0, p);
    EXPECT_EQ(p, 0);
}

TEST_F(Suchroutinen, ArcsOutlineNearestFilledByDrawingOrder)
{
    const std::int32_t gefuellt = bogenneu(100, 100, 50, 50, 0, 360, -1);
    const std::int32_t umriss = bogenneu(100, 100, 52, 52, 0, 360, 1);
    std::int32_t p = 0;
    bogensuchen(100, 150, 0, p);
    EXPECT_EQ(p, gefuellt) << "the lower of the two, met last in the scan";
    bogensuchen(100, 160, 0, p);
    EXPECT_EQ(p, 0);
    bogensuchen(100, 156, 0, p);
    EXPECT_EQ(p, umriss);
    EXPECT_DOUBLE_EQ(radiusx, 55) << "widened by the pick radius";
}

TEST_F(Suchroutinen, PolygonContainsTheClickWithoutAnyEdgeNearby)
{
    const std::int32_t poly = polygonneu({{0, 0}, {200, 0}, {200, 200}, {0, 200}});
    std::int32_t p = 0;
    polygonsuchen(0, p, 100, 100);
    EXPECT_EQ(p, poly);
    liniesuchen(100, 100, 1, p);
    EXPECT_EQ(p, 0);
}

TEST_F(Suchroutinen, OverlappingTextsGiveTheLowerBitmapsTheUpper)
{
    const std::int32_t t1 = textneu(0, 0, 50);
    textneu(10, 0, 50);
    std::int32_t p = 0;
    textsuchen(20, 2, 0, p);
    EXPECT_EQ(p, t1);
    textsuchen(100, 2, 0, p);
    EXPECT_EQ(p, 0);

    bitmapneu(otBitmap, 0, 100, 50, 100, 0, 150);
    const std::int32_t b2 = bitmapneu(otBitmap, 10, 100, 60, 100, 10, 150);
    bitmapsuchen(20, 120, p);
    EXPECT_EQ(p, b2);
    const std::int32_t m = bitmapneu(otMetafile, 0, 200, 50, 200, 0, 250);
    metafilesuchen(20, 220, p);
    EXPECT_EQ(p, m);
    EXPECT_DOUBLE_EQ(punkt3y, 250) << "third corner of the last picture examined";
}

TEST_F(Suchroutinen, PixelInPolygon)
{
    // A bow tie covering its centre square twice, and a plain square.
    const auto laden = [](std::initializer_list<std::pair<double, double>> punkte) {
        int i = 0;
        for (const auto& [x, y] : punkte) {
            ++i;
            punktex[i] = x;
            punktey[i] = y;
        }
        return i;
    };
    const int quadrat = laden({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct {
        int x, y, innen;
    } faelle[] = {{0, 0, 1}, {9, 9, 1}, {10, 5, 0}, {5, 10, 0}, {-1, 5, 0}, {11, 5, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(bildpunktinpolygon(quadrat, f.x, f.y), f.innen) << f.x << "," << f.y;

    const int doppelt =
        laden({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, -10}, {30, -10}, {30, 20}, {0, 20}});
    EXPECT_EQ(bildpunktinpolygon(doppelt, 15, 5), 0) << "covered twice";
    EXPECT_EQ(bildpunktinpolygon(doppelt, 5, 5), 1);

    // A square turned by 30°: inside follows the turned outline, not its bounding box.
    const double c = std::cos(M_PI / 6) * 100, s = std::sin(M_PI / 6) * 100;
    const int gedreht = laden({{0, 0}, {c, -s}, {c + s, c - s}, {s, c}});
    EXPECT_EQ(bildpunktinpolygon(gedreht, 60, 10), 1);
    EXPECT_EQ(bildpunktinpolygon(gedreht, 5, 80), 0);
}

TEST_F(Suchroutinen, ScrollAndZoomMapStoredPointsToPixels)
{
    zoomfaktor = 2;
    bildversatzx = 100;
    bildversatzy = 50;
    const std::int32_t l = linieneu(100, 250, 500, 250); // pixels (0, 100) .. (200, 100)
    std::int32_t p = 0;
    liniesuchen(100, 104, 0, p);
    EXPECT_EQ(p, l);
    liniesuchen(100, 105, 0, p);
    EXPECT_EQ(p, 0);
    // A replayed point measures in pixels of the zoom it was recorded at.
    suchzoomaktiv = 1;
    suchzoomfaktor = 4;
    liniesuchen(100, 108, 0, p);
    EXPECT_EQ(p, l);
}
