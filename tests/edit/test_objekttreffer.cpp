#include "auswahltest.h"

#include "edit/objektsuche.h"
#include "core/objektliste.h"

using zdtest::Auswahltest;

namespace {
class Objekttreffer : public Auswahltest {};
} // namespace

TEST_F(Objekttreffer, OneObjectByItsShape)
{
    struct Fall {
        const char* name;
        std::int32_t (*aufbau)();
        std::int32_t x, y;
        std::int32_t getroffen;
    };
    const Fall faelle[] = {
        {"line within the radius", [] { return linieneu(0, 100, 200, 100); }, 50, 104, 1},
        {"line exactly at the radius", [] { return linieneu(0, 100, 200, 100); }, 50, 105, 0},
        {"unfilled polygon, far inside", [] { return polygonneu({{0, 0}, {200, 0}, {200, 200}, {0, 200}}); }, 100, 100, 1},
        {"polygon, outside", [] { return polygonneu({{0, 0}, {200, 0}, {200, 200}, {0, 200}}); }, 250, 100, 0},
        {"filled sector, inside", [] { return bogenneu(100, 100, 50, 50, 0, 90, -1); }, 120, 80, 1},
        {"large circle outline", [] { return bogenneu(0, 0, 100, 100, 0, 360); }, 70, -70, 1},
        {"large circle, centre", [] { return bogenneu(0, 0, 100, 100, 0, 360); }, 0, 0, 0},
        {"tiny circle", [] { return bogenneu(50, 50, 0.1, 0.1, 0, 360); }, 52, 50, 1},
        {"level mark", [] { return massneu(12, {0, 0, 0, 10, 0, 100, 100, 150}); }, 50, 100, 0},
        {"dimension kind 14", [] { return massneu(14, {0, 0, 100, 0, 0, -100, 50, 0}); }, 50, 0, 0},
        {"dimension kind 0, its line", [] { return massneu(0, {0, 100, 200, 100, 0, 100, 200, 100}); }, 50, 103, 1},
        {"dimension kind 7 exactly at the radius",
         [] { return massneu(7, {0, 0, 20, 0, 100, 100, 200, 100}); }, 150, 105, 1},
        {"bitmap", [] { return bitmapneu(otBitmap, 0, 0, 100, 0, 0, 100); }, 50, 50, 1},
        {"group begin", [] { return gruppenanfangneu(); }, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        const std::int32_t p = f.aufbau();
        EXPECT_EQ(objekttreffer(f.x, f.y, p), f.getroffen) << f.name;
        EXPECT_EQ(markierungen[p], 0) << f.name;
        EXPECT_EQ(markierungsrahmenaktiv, 0) << f.name;
    }
}

TEST_F(Objekttreffer, PlanePixelsIgnoreTheScrollForShapesButNotForInsideTests)
{
    bildversatzx = 1000;
    bildversatzy = 500;
    zoomfaktor = 2;
    // Plane pixels: stored ÷ zoom. The line lies at plane y 300.
    const std::int32_t l = linieneu(1000, 600, 1400, 600);
    EXPECT_EQ(objekttreffer(600, 303, l), 1);
    EXPECT_EQ(objekttreffer(600, 306, l), 0);
    const std::int32_t q = polygonneu({{1000, 500}, {1400, 500}, {1400, 900}, {1000, 900}});
    EXPECT_EQ(objekttreffer(600, 350, q), 1);
    EXPECT_EQ(objekttreffer(400, 350, q), 0);
}

TEST_F(Objekttreffer, SelectedAngleDimensionTestsOnlyItsFirstChord)
{
    // Kind 10: arc about P1 from the direction of P2 to that of P3, radius |P1 P4|.
    const std::int32_t m = massneu(10, {0, 0, 100, 0, 0, -100, 50, 0});
    EXPECT_EQ(objekttreffer(35, -35, m), 1);
    markierungen[m] = 1;
    EXPECT_EQ(objekttreffer(35, -35, m), 0);
    EXPECT_EQ(objekttreffer(50, -1, m), 1);
}

TEST_F(Objekttreffer, EmptyDrawing)
{
    EXPECT_EQ(objekttreffer(0, 0, 1), 0);
}
