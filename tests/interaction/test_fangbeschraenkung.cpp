#include "fangtest.h"
#include "core/werkzeugcodes.h"

#include <cmath>
#include <functional>

using zdtest::Fangtest;
using zdtest::fangumgebungruecksetzen;

namespace {

double rad(double grad) { return grad * M_PI / 180; }

// The reference point at the surface origin, the second click of the line tool.
void zweiterpunkt()
{
    drehpunktx = drehpunkty = 0;
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
    winkelraster = 1;
}

struct Fall {
    const char *name;
    std::function<void()> aufbau;
    std::int32_t X, Y;
    double x, y;
};

void pruefen(const Fall &f)
{
    SCOPED_TRACE(f.name);
    zdtest::fangumgebungruecksetzen();
    zweiterpunkt();
    f.aufbau();
    const Fangtest::Punkt p = Fangtest::fangen(f.X, f.Y);
    EXPECT_NEAR(p.x, f.x, 1e-4);
    EXPECT_NEAR(p.y, f.y, 1e-4);
}

} // namespace

TEST_F(Fangtest, RoundingToAStepGoesHalvesAwayFromZero)
{
    struct Fall {
        double v, s, erwartet;
    };
    const Fall faelle[] = {
        {352.5, 15, 360}, {7.5, 15, 15}, {7.4, 15, 0}, {-7.5, 15, -15},
        {-20, 15, -15},   {-22.5, 15, -30}, {0, 15, 0}, {24.9, 10, 20},
        {25, 10, 30},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.v << " step " << f.s);
        EXPECT_DOUBLE_EQ(aufschrittrunden(f.v, f.s), f.erwartet);
    }
}

TEST_F(Fangtest, AngleGridTurnsTheDirectionFromTheReferencePoint)
{
    const double d100 = std::hypot(100.0, 9.0);
    const Fall faelle[] = {
        {"snapping off: the second point still follows the angle grid",
         [] { fangaktiv = 0; }, 100, -9, d100, 0},
        {"the first point is never turned", [] { eingabeschritt1 = 1; }, 100, -9, 100, -9},
        {"a snapped end point stays",
         [] {
             fangendpunkte = 1;
             linieneu(100, -9, 300, -300);
         },
         101, -9, 100, -9},
        {"a snapped end point turns with ImmerBenutzen",
         [] {
             fangendpunkte = immerbenutzen = 1;
             linieneu(100, -9, 300, -300);
         },
         101, -9, d100, 0},
        {"grid shown: the grid point stays",
         [] { rastersichtbar = 1; }, 101, -11, 100, -10},
        {"grid shown, cursor on a grid point: a snap at 0 counts as none, but the grid blocks",
         [] { rastersichtbar = 1; }, 100, -10, 100, -10},
        {"grid shown, cursor on a grid point, orthogonal mode",
         [] { rastersichtbar = orthogonal = 1; }, 100, -10, std::hypot(100.0, 10.0), 0},
        {"coordinate system turned by 30 degrees: 10 becomes 15",
         [] { drehwinkel = 30; }, 985, -174, std::hypot(985.0, 174.0) * std::cos(rad(15)),
         -std::hypot(985.0, 174.0) * std::sin(rad(15))},
        {"a step of 0 leaves the direction",
         [] { schrittweite = 0; }, 100, -9, 100, -9},
        {"measuring tools are not constrained", [] { werkzeug = wzStreckemessen; }, 100, -9, 100, -9},
        {"the automatic dimension chain in its second phase is",
         [] { werkzeug = wzMasskettenautomatik; }, 100, -9, d100, 0},
    };
    for (const Fall &f : faelle)
        pruefen(f);
}

TEST_F(Fangtest, LengthSnappingRoundsTheDistanceToTheGridSpacing)
{
    struct Fall {
        double d, erwartet;
        std::uint8_t orthogonalmodus;
        double spacing;
    };
    // Along +x. At zoom 0.01 a grid spacing of 1 unit is 100 pixels, so a cursor 249 or 250
    // pixels away lies 2.49 or 2.5 spacings away (24.9 and 25 at a spacing of 10).
    const Fall faelle[] = {
        {249, 200, 0, 1}, {250, 300, 0, 1}, {249, 249, 1, 1}, {249, 249, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.d << " orthogonal " << int(f.orthogonalmodus)
                                          << " spacing " << f.spacing);
        fangumgebungruecksetzen();
        zweiterpunkt();
        zoomfaktor = 0.01;
        schrittweite = 15;
        laengenraster = 1;
        orthogonal = f.orthogonalmodus;
        rasterabstand = f.spacing;
        const Punkt p = fangen(static_cast<std::int32_t>(f.d), 0);
        EXPECT_NEAR(p.x, f.erwartet, 1e-6);
        EXPECT_NEAR(p.y, 0, 1e-6);
    }
}

TEST_F(Fangtest, SnappedEdgePointSlidesAlongTheEdgeToTheRoundedDirection)
{
    zweiterpunkt();
    fangkanten = immerbenutzen = 1;
    linieneu(100, -100, 100, 100);
    Punkt p = fangen(101, -20);
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, -100 * std::tan(rad(15)), 1e-6);

    // Parallel to the rounded direction: it stays on that direction, off the edge.
    fangumgebungruecksetzen();
    zweiterpunkt();
    fangkanten = immerbenutzen = 1;
    linieneu(0, -3, 300, -3);
    p = fangen(100, -4);
    EXPECT_NEAR(p.x, std::hypot(100.0, 3.0), 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
}

TEST_F(Fangtest, EdgePointSlidesOntoTheEdgeAlsoAtTheOrigin)
{
    // From (-50, -50) the rounded direction of 315 degrees meets the edge y = 0 at (0, 0): a
    // real point of the edge, not "no intersection".
    zweiterpunkt();
    drehpunktx = drehpunkty = -50;
    fangkanten = immerbenutzen = 1;
    linieneu(0, 0, 300, 0);
    const Punkt p = fangen(1, 1);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 0, 1e-6);
}

TEST_F(Fangtest, ArcToolsMeasureTheAngleAboutTheFirstPoint)
{
    werkzeug = wzKreisbogen;
    eingabeschritt1 = 0;
    eingabeschritt3 = 1;
    winkelraster = 1;
    erstpunktx = erstpunkty = 50;
    fangendpunkte = 1;
    linieneu(150, 41, 400, 400);
    const Punkt p = fangen(151, 41);
    EXPECT_NEAR(p.x, 50 + std::hypot(100.0, 9.0), 1e-4);
    EXPECT_NEAR(p.y, 50, 1e-4);
}

TEST_F(Fangtest, SingleWallLengthsFollowTheMasonryModule)
{
    struct Fall {
        std::int32_t index;
        double laenge;
        bool gedreht;
    };
    // Layer scale 100 at zoom 1: module 1.25 pixels, joint 0.1 pixel; 31 pixels at 2 degrees.
    const Fall faelle[] = {
        {0, 29.9, true}, {1, 30.1, true}, {2, 30.0, true}, {3, 31.0, false},
    };
    const double rx = 31 * std::cos(rad(2)), ry = -31 * std::sin(rad(2));
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.index);
        fangumgebungruecksetzen();
        drehpunktx = drehpunkty = 0;
        werkzeug = wzWand;
        eingabeschritt1 = 0;
        eingabeschritt2 = 1;
        planteilmassstaebe[1] = 100;
        richtmas = f.index;
        double x = rx, y = ry;
        fangbeschraenken(x, y);
        if (f.gedreht) {
            EXPECT_NEAR(x, f.laenge, 1e-9);
            EXPECT_NEAR(y, 0, 1e-9);
        } else {
            EXPECT_EQ(x, rx);
            EXPECT_EQ(y, ry);
        }
    }
}

TEST_F(Fangtest, MasonryWithoutAScaleLeavesThePoint)
{
    drehpunktx = drehpunkty = 0;
    werkzeug = wzWand;
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
    massstab = 0;
    richtmas = 0;
    double x = 31, y = -2;
    fangbeschraenken(x, y);
    EXPECT_EQ(x, 31);
    EXPECT_EQ(y, -2);
}
