#include "fangtest.h"

#include "interaction/schnittfangen.h"
#include "platform/uhr.h"

#include <functional>

using zdtest::Fangtest;
using zdtest::fangumgebungruecksetzen;

namespace {

struct Fall {
    const char *name;
    std::function<void()> aufbau;
    std::int32_t X, Y;
    double x, y;
    std::uint8_t gefunden;
};

void pruefen(const Fall &f, double toleranz = 1e-9)
{
    SCOPED_TRACE(f.name);
    zdtest::fangumgebungruecksetzen();
    f.aufbau();
    const Fangtest::Punkt p = Fangtest::fangen(f.X, f.Y);
    EXPECT_NEAR(p.x, f.x, toleranz);
    EXPECT_NEAR(p.y, f.y, toleranz);
    EXPECT_EQ(fanggefunden, f.gefunden);
}

void quadrat(std::int16_t stil)
{
    Fangtest::polygonneu({{50, 100}, {150, 100}, {150, 200}, {50, 200}, {50, 100}}, stil);
}

} // namespace

TEST_F(Fangtest, IntersectionsOfLinesCountAlsoOnTheAxes)
{
    const Fall faelle[] = {
        {"crossing at the drawing's origin, axis-parallel",
         [] {
             fangschnittll = 1;
             linieneu(-50, 0, 50, 0);
             linieneu(0, -50, 0, 50);
         },
         1, 1, 0, 0, 1},
        {"crossing at the drawing's origin, oblique",
         [] {
             fangschnittll = 1;
             linieneu(-50, -50, 50, 50);
             linieneu(-50, 50, 50, -50);
         },
         1, -2, 0, 0, 1},
        {"crossing on the x axis only",
         [] {
             fangschnittll = 1;
             linieneu(-50, 0, 50, 0);
             linieneu(0, -20, 20, 20);
         },
         11, 1, 10, 0, 1},
        {"half a unit beyond the end of one line still counts",
         [] {
             fangschnittll = 1;
             linieneu(0, 100, 99.5, 100);
             linieneu(100, 0, 100, 300);
         },
         101, 101, 100, 100, 1},
        {"a unit and a half beyond does not",
         [] {
             fangschnittll = 1;
             linieneu(0, 100, 98.5, 100);
             linieneu(100, 0, 100, 300);
         },
         101, 101, 101, 101, 0},
        {"parallel lines give nothing",
         [] {
             fangschnittll = 1;
             linieneu(0, 100, 200, 100);
             linieneu(0, 102, 200, 102);
         },
         100, 101, 100, 101, 0},
        {"intersections need their mode",
         [] {
             fangschnittlk = 1;
             linieneu(-50, 0, 50, 0);
             linieneu(0, -50, 0, 50);
         },
         1, 1, 1, 1, 0},
    };
    for (const Fall &f : faelle)
        pruefen(f);
}

TEST_F(Fangtest, IntersectionsWithArcsLieOnBothPieces)
{
    // Circle about (100, 150), radius 50: its top point is (100, 100).
    const Fall faelle[] = {
        {"line and circle",
         [] {
             fangschnittlk = 1;
             bogenneu(100, 150, 50, 50, 0, 360);
             linieneu(0, 110, 300, 110);
         },
         131, 111, 130, 110, 1},
        {"line and circle, line first",
         [] {
             fangschnittlk = 1;
             linieneu(0, 110, 300, 110);
             bogenneu(100, 150, 50, 50, 0, 360);
         },
         131, 111, 130, 110, 1},
        {"the line ends before the arc",
         [] {
             fangschnittlk = 1;
             linieneu(0, 110, 129, 110);
             bogenneu(100, 150, 50, 50, 0, 360);
         },
         131, 111, 131, 111, 0},
        {"the arc's missing part gives nothing",
         [] {
             fangschnittlk = 1;
             bogenneu(100, 150, 50, 50, 180, 360);
             linieneu(0, 110, 300, 110);
         },
         131, 111, 131, 111, 0},
        {"line-circle needs its mode",
         [] {
             fangschnittll = fangschnittkk = 1;
             bogenneu(100, 150, 50, 50, 0, 360);
             linieneu(0, 110, 300, 110);
         },
         131, 111, 131, 111, 0},
        {"two circles crossing",
         [] {
             fangschnittkk = 1;
             bogenneu(100, 150, 50, 50, 0, 360);
             bogenneu(160, 150, 50, 50, 0, 360);
         },
         131, 111, 130, 110, 1},
        {"coinciding circles give no point",
         [] {
             fangschnittkk = 1;
             bogenneu(100, 150, 50, 50, 0, 360);
             bogenneu(100, 150, 50, 50, 0, 360);
         },
         100, 99, 100, 99, 0},
    };
    for (const Fall &f : faelle)
        pruefen(f, 0.05);
}

TEST_F(Fangtest, CircleWithinAnotherBoxCrossesOnlyWhenRotated)
{
    // The ellipse's box lies inside the circle's box, yet the two cross near (119.58, 103.99).
    for (const float drehung : {0.0f, 180.0f}) {
        SCOPED_TRACE(drehung);
        fangumgebungruecksetzen();
        fangschnittkk = 1;
        bogenneu(100, 150, 50, 50, 0, 360);
        bogenneu(100, 122, 45, 20, 0, 360, drehung);
        const Punkt p = fangen(120, 104);
        if (drehung == 0) {
            EXPECT_EQ(fanggefunden, 0);
        } else {
            EXPECT_EQ(fanggefunden, 1);
            EXPECT_NEAR(p.x, 119.576, 0.05);
            EXPECT_NEAR(p.y, 103.992, 0.05);
        }
    }
}

TEST_F(Fangtest, PolygonEdgesCrossByTheirFillAndTheMode)
{
    struct Art {
        std::int16_t stil;  // below 0: filled
        std::uint8_t ll, lp;
        bool trifft;
    };
    const Art arten[] = {
        {-1, 0, 1, true}, {-1, 1, 0, false}, {1, 1, 0, true}, {1, 0, 1, false},
    };
    for (const Art &a : arten) {
        for (const bool linievorne : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "style " << a.stil << " ll " << int(a.ll) << " lp "
                                              << int(a.lp) << " line first " << linievorne);
            fangumgebungruecksetzen();
            fangschnittll = a.ll;
            fangschnittlp = a.lp;
            if (linievorne)
                linieneu(100, 0, 100, 300);
            quadrat(a.stil);
            if (!linievorne)
                linieneu(100, 0, 100, 300);
            const Punkt p = fangen(102, 101);
            EXPECT_EQ(fanggefunden, a.trifft ? 1 : 0);
            if (a.trifft) {
                EXPECT_EQ(p.x, 100);
                EXPECT_EQ(p.y, 100);
            }
        }
    }
}

TEST_F(Fangtest, PolygonPairsAndDegeneratePolygons)
{
    const Fall faelle[] = {
        {"two outlines with line-line",
         [] {
             fangschnittll = 1;
             quadrat(1);
             polygonneu({{100, 0}, {100, 300}});
         },
         102, 101, 100, 100, 1},
        {"an outline and a filled area with line-polygon",
         [] {
             fangschnittlp = 1;
             quadrat(1);
             polygonneu({{100, 0}, {100, 300}, {90, 300}}, -1);
         },
         102, 101, 100, 100, 1},
        {"two filled areas need polygon-polygon",
         [] {
             fangschnittlp = fangschnittll = 1;
             quadrat(-1);
             polygonneu({{100, 0}, {100, 300}, {90, 300}}, -1);
         },
         102, 101, 102, 101, 0},
        {"a polygon of one vertex has no edge",
         [] {
             fangschnittll = 1;
             linieneu(100, 0, 100, 300);
             polygonneu({{100, 100}});
         },
         102, 101, 102, 101, 0},
        {"a polygon of one vertex as the second of a pair",
         [] {
             fangschnittll = 1;
             quadrat(1);
             polygonneu({{100, 100}});
         },
         102, 101, 102, 101, 0},
        {"the closing edge counts only when stored",
         [] {
             fangschnittll = 1;
             polygonneu({{50, 100}, {50, 200}, {150, 200}, {150, 100}});
             linieneu(100, 0, 100, 300);
         },
         102, 101, 102, 101, 0},
        {"crossing at the drawing's origin",
         [] {
             fangschnittll = 1;
             polygonneu({{-50, 0}, {50, 0}, {50, 50}});
             linieneu(0, -50, 0, 50);
         },
         1, 1, 0, 0, 1},
        {"a parallel edge and line spanning the origin give no point",
         [] {
             fangschnittll = 1;
             polygonneu({{-50, -1}, {50, 1}, {50, 50}});
             linieneu(-49, -1, 51, 1);
         },
         1, 1, 1, 1, 0},
    };
    for (const Fall &f : faelle)
        pruefen(f);
}

TEST_F(Fangtest, MovingTheMouseAwayEndsTheSearchWithTheBestSoFar)
{
    // o = the first vertical line finds (103, 100) with the horizontal one; later pairs would
    // give (101, 100), nearer.
    for (const bool bewegt : {false, true}) {
        SCOPED_TRACE(bewegt);
        fangumgebungruecksetzen();
        fangschnittll = 1;
        linieneu(103, 0, 103, 200);
        linieneu(0, 100, 200, 100);
        linieneu(101, 0, 101, 200);
        linieneu(0, 101, 200, 101);
        int aufrufe = 0;
        zd::uhr::festhalten(1000);
        fanghaken.mausposition = [&aufrufe, bewegt] {
            ++aufrufe;
            zd::uhr::vorstellen(10);
            if (bewegt && aufrufe >= 3)
                return QPoint(50, 50);
            return QPoint(0, 0);
        };
        const Punkt p = fangen(100, 100);
        zd::uhr::freigeben();
        EXPECT_EQ(fanggefunden, 1);
        EXPECT_EQ(p.x, bewegt ? 103 : 101);
        EXPECT_EQ(p.y, 100);
    }
}

TEST_F(Fangtest, ChordTestAgainstTheSearchBox)
{
    suchboxxmin = suchboxymin = 0;
    suchboxxmax = suchboxymax = 10;
    struct Fall {
        double x1, y1, x2, y2;
        bool trifft;
    };
    const Fall faelle[] = {
        {11, -5, 12, 20, false},  // right of the box
        {5, -5, 5, 20, true},     // vertical through it
        {-5, 5, 20, 5, true},     // horizontal through it
        {-5, -4, 15, 16, true},   // oblique, through the top edge
        {-5, 16, 15, -4, true},   // oblique with m < 0
        {-9, 3, 3, -9, false},    // beside the top-left corner
        {-9, 10, 10, -9, true},   // clipping that corner
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2);
        EXPECT_EQ(sehnetrifftsuchbox(f.x1, f.y1, f.x2, f.y2), f.trifft);
    }
}
