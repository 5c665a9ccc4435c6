#include "fangtest.h"
#include "core/werkzeugcodes.h"

#include <cmath>
#include <functional>

using zdtest::Fangtest;
using zdtest::fangumgebungruecksetzen;

namespace {

struct Fall {
    const char *name;
    std::function<void()> aufbau;
    std::int32_t X, Y;
    double x, y;  // expected point, surface pixels
    std::uint8_t gefunden;
};

void pruefen(const Fall &f)
{
    SCOPED_TRACE(f.name);
    zdtest::fangumgebungruecksetzen();
    f.aufbau();
    const Fangtest::Punkt p = Fangtest::fangen(f.X, f.Y);
    EXPECT_NEAR(p.x, f.x, 1e-6);
    EXPECT_NEAR(p.y, f.y, 1e-6);
    EXPECT_EQ(fanggefunden, f.gefunden);
}

} // namespace

// Which candidate wins at which distance, r = 5, zoom 1, cursor (100, 100) unless named.
TEST_F(Fangtest, AcceptanceRulesDecideWhichCandidateWins)
{
    const double w359x = 50 + 50 * std::cos(359 * M_PI / 180);
    const double w359y = 100 + 50 * std::sin(1 * M_PI / 180);
    const Fall faelle[] = {
        {"end point exactly r away is taken",
         [] { fangendpunkte = 1; linieneu(103, 104, 103, 300); }, 100, 100, 103, 104, 1},
        {"end point just beyond r is not",
         [] { fangendpunkte = 1; linieneu(103, 104.1, 103, 300); }, 100, 100, 100, 100, 0},
        {"end point 3.9 away beats an edge foot at 0 (edge first)",
         [] {
             fangendpunkte = fangkanten = 1;
             linieneu(0, 100, 300, 100);
             linieneu(100, 103.9, 100, 300);
         },
         100, 100, 100, 103.9, 1},
        {"end point 3.9 away beats an edge foot at 0 (point first)",
         [] {
             fangendpunkte = fangkanten = 1;
             linieneu(100, 103.9, 100, 300);
             linieneu(0, 100, 300, 100);
         },
         100, 100, 100, 103.9, 1},
        {"end point 4.5 away loses to the edge foot (edge first)",
         [] {
             fangendpunkte = fangkanten = 1;
             linieneu(0, 100, 300, 100);
             linieneu(100, 104.5, 100, 300);
         },
         100, 100, 100, 100, 1},
        {"end point 4.5 away loses to the edge foot (point first)",
         [] {
             fangendpunkte = fangkanten = 1;
             linieneu(100, 104.5, 100, 300);
             linieneu(0, 100, 300, 100);
         },
         100, 100, 100, 100, 1},
        {"of two edges the first in list order wins, though farther",
         [] {
             fangkanten = 1;
             linieneu(0, 103, 300, 103);
             linieneu(0, 101, 300, 101);
         },
         100, 100, 100, 103, 1},
        {"a foot beyond the edge's extent widened by a pixel is no candidate",
         [] { fangkanten = 1; linieneu(0, 102, 98.5, 102); }, 100, 100, 100, 100, 0},
        {"arc samples: the highest angle within r - 1 wins",
         [] { fangkanten = 1; bogenneu(50, 100, 50, 50, 0, 360); }, 100, 100, w359x, w359y, 1},
        {"midpoint of a line",
         [] { fangmittelpunkte = 1; linieneu(0, 102, 200, 102); }, 100, 100, 100, 102, 1},
        {"midpoint of a polygon edge",
         [] { fangmittelpunkte = 1; polygonneu({{0, 0}, {0, 98}, {200, 98}}); }, 100, 100, 100,
         98, 1},
        {"polygon vertex",
         [] { fangendpunkte = 1; polygonneu({{0, 0}, {102, 98}, {200, 0}}); }, 100, 100, 102, 98,
         1},
        {"intersection 3 pixels away at zoom 2",
         [] {
             zoomfaktor = 2;
             fangschnittll = 1;
             linieneu(206, 0, 206, 600);
             linieneu(0, 200, 600, 200);
         },
         100, 100, 103, 100, 1},
        {"intersection exactly r x zoom away is not taken",
         [] {
             zoomfaktor = 2;
             fangschnittll = 1;
             linieneu(210, 0, 210, 600);
             linieneu(0, 200, 600, 200);
         },
         100, 100, 100, 100, 0},
        {"grid point wins however far, with nothing closer",
         [] { rastersichtbar = 1; rasterabstand = yrasterabstand = 40; }, 100, 100, 120, 120, 1},
        {"a grid spacing of 1 pixel gives no grid point",
         [] { rastersichtbar = 1; rasterabstand = yrasterabstand = 1; }, 100, 100, 100, 100, 0},
        {"grid turned by 90 degrees",
         [] {
             rastersichtbar = 1;
             rasterabstand = 40;
             yrasterabstand = 10;
             rasterwinkel = 90;
         },
         103, 118, 100, 120, 1},
        {"reference point beats a farther grid point",
         [] {
             rastersichtbar = 1;
             rasterabstand = yrasterabstand = 40;
             drehpunktx = drehpunkty = 103;
         },
         100, 100, 103, 103, 1},
        {"grid shown, modes off: object points are no candidates",
         [] {
             rastersichtbar = 1;
             rasterabstand = yrasterabstand = 10;
             linieneu(102, 103, 300, 300);
         },
         102, 103, 100, 100, 1},
        {"coordinate origin",
         [] { fangkanten = 1; nullpunktx = nullpunkty = 102; }, 100, 100, 102, 102, 1},
        {"selection handle (mid of the top edge) with the arrow tool",
         [] {
             fangkanten = 1;
             werkzeug = wzPfeil;
             auswahlvorhanden = 1;
             bereichxmin = 0;
             bereichxmax = 200;
             bereichymin = 98;
             bereichymax = 300;
         },
         100, 100, 100, 98, 1},
        {"pending chain points of the polyline tool",
         [] {
             fangendpunkte = 1;
             werkzeug = wzPolygonzug;
             punktanzahl = 1;
             punktex[1] = 103;
             punktey[1] = 101;
         },
         100, 100, 103, 101, 1},
        {"pending chain points are ignored by other tools",
         [] {
             fangendpunkte = 1;
             punktanzahl = 1;
             punktex[1] = 103;
             punktey[1] = 101;
         },
         100, 100, 100, 100, 0},
    };
    for (const Fall &f : faelle)
        pruefen(f);
}

// Without a search the point is the cursor, apart from the ruler ticks.
TEST_F(Fangtest, GatedCallsReturnTheCursor)
{
    const Fall faelle[] = {
        {"snapping off", [] { fangaktiv = 0; }, 101, 99, 101, 99, 0},
        {"trim tool", [] { werkzeug = wzTrimmen; }, 101, 99, 101, 99, 0},
        {"chamfer tool", [] { werkzeug = wzKreisetrimmen; }, 101, 99, 101, 99, 0},
        {"zoom tool", [] { werkzeug = wzZoom; }, 101, 99, 101, 99, 0},
        {"property transfer: no search, but ruler ticks", [] { werkzeug = wzEigenschaftenuebertragen; }, 101, 99, 100,
         100, 0},
        {"arrow tool with nothing selected", [] { werkzeug = wzPfeil; }, 101, 99, 101, 99, 0},
        {"arrow tool while a move is pending",
         [] { werkzeug = wzPfeil; verschiebenaktiv = 1; }, 101, 99, 100, 100, 1},
        {"no mode and no grid: ruler tick", [] { fangendpunkte = 0; }, 101, 99, 100, 100, 0},
        {"ruler ticks are not for the arrow tool", [] { werkzeug = wzPfeil; }, 101, 99, 101, 99, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        zdtest::fangumgebungruecksetzen();
        fangendpunkte = 1;
        linieneu(100, 100, 300, 300);
        // Ruler ticks every 2.5 pixels (25 divided down to at most 10), from the origin.
        linealsichtbar = 1;
        linealschritt = 25;
        nullpunktx = nullpunkty = 0;
        f.aufbau();
        const Punkt p = fangen(f.X, f.Y);
        EXPECT_NEAR(p.x, f.x, 1e-9);
        EXPECT_NEAR(p.y, f.y, 1e-9);
        EXPECT_EQ(fanggefunden, f.gefunden);
    }
}

TEST_F(Fangtest, FullCircleOffersQuadrantsFromItsRoundedStartButNoEndPoints)
{
    fangendpunkte = fangquadrantenpunkte = 1;
    bogenneu(0, 0, 100, 100, 30.25f, 390.25f);
    const double q = 120 * M_PI / 180;
    Punkt p = fangen(-49, -86);
    EXPECT_NEAR(p.x, 100 * std::cos(q), 1e-6);
    EXPECT_NEAR(p.y, -100 * std::sin(q), 1e-6);
    // The start point of the full turn is no end point.
    const double s = 30.25 * M_PI / 180;
    const std::int32_t sx = static_cast<std::int32_t>(std::lround(100 * std::cos(s)));
    const std::int32_t sy = static_cast<std::int32_t>(std::lround(-100 * std::sin(s)));
    fangquadrantenpunkte = 0;
    p = fangen(sx, sy);
    EXPECT_EQ(fanggefunden, 0);
    EXPECT_EQ(p.x, sx);

    // A quarter arc does offer its end points.
    fangumgebungruecksetzen();
    fangendpunkte = 1;
    bogenneu(0, 0, 100, 100, 0, 90);
    p = fangen(2, -99);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -100, 1e-6);
}

TEST_F(Fangtest, LevelMarksOfferFourPointsOtherDimensionsTwo)
{
    for (const std::uint8_t art : {std::uint8_t{1}, std::uint8_t{12}}) {
        SCOPED_TRACE(art);
        fangumgebungruecksetzen();
        fangendpunkte = 1;
        massneu(art, {0, 0, 300, 100, 100, 0, 250, 0});
        fangen(102, 101);
        EXPECT_EQ(fanggefunden, art == 12 ? 1 : 0);
        const Punkt p = fangen(248, 99);
        EXPECT_EQ(p.x, art == 12 ? 250 : 248);
    }
}

TEST_F(Fangtest, DrawingFrameHasItsBindingMarginOnTheSideOfTheSheetRule)
{
    struct Blatt {
        std::int32_t w, h;
        std::uint8_t heftrand;
        bool links;
    };
    const Blatt blaetter[] = {
        {210, 297, 0, true},  {297, 210, 0, false}, {297, 210, 1, true},
        {420, 297, 0, true},  {297, 420, 0, false}, {297, 420, 1, true},
    };
    for (const Blatt &b : blaetter) {
        SCOPED_TRACE(::testing::Message() << b.w << " x " << b.h << " heftrand " << int(b.heftrand));
        fangumgebungruecksetzen();
        layoutmodus = blattrand = fangkanten = 1;
        blattbreite = b.w;
        blatthoehe = b.h;
        heftrandlinks = b.heftrand;
        Punkt p = fangen(21, 6);
        EXPECT_EQ(p.x, b.links ? 20 : 21);
        EXPECT_EQ(p.y, b.links ? 5 : 6);
        p = fangen(6, 21);
        EXPECT_EQ(p.x, b.links ? 6 : 5);
        EXPECT_EQ(p.y, b.links ? 21 : 20);
    }
}

TEST_F(Fangtest, EdgeFootIsRememberedInSurfacePixels)
{
    fangkanten = 1;
    zoomfaktor = 2;
    bildversatzx = 100;
    linieneu(100, 0, 100, 1000);  // surface x = 0
    const Punkt p = fangen(2, 50);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 50);
    EXPECT_EQ(fangkantex1, 0);
    EXPECT_EQ(fangkantey1, 0);
    EXPECT_EQ(fangkantex2, 0);
    EXPECT_EQ(fangkantey2, 500);
    EXPECT_EQ(fangkantefussx, 0);
    EXPECT_EQ(fangkantefussy, 50);
}

TEST_F(Fangtest, InfiniteGuideLineOffersWhereItLeavesTheSurface)
{
    fangendpunkte = fangmittelpunkte = 1;
    // Stored far outside the view; only its direction counts.
    linieneu(-5000, 300, -4000, 300, 60);
    Punkt p = fangen(797, 301);
    EXPECT_NEAR(p.x, 800, 1e-9);
    EXPECT_NEAR(p.y, 300, 1e-9);
    p = fangen(401, 302);
    EXPECT_NEAR(p.x, 400, 1e-9);
    EXPECT_NEAR(p.y, 300, 1e-9);
}

TEST_F(Fangtest, SelectedObjectsHangingAtTheCursorAreNoCandidates)
{
    fangendpunkte = 1;
    const std::int32_t p = linieneu(102, 100, 300, 300);
    markierungen[p] = 1;
    werkzeug = wzAuswahlverschieben;
    fangen(100, 100);
    EXPECT_EQ(fanggefunden, 0);
    werkzeug = wzLinie;
    fangen(100, 100);
    EXPECT_EQ(fanggefunden, 1);
}
