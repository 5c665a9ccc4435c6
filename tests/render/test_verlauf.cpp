// Gradient areas and the colour models.
#include <cmath>
#include <functional>

#include "core/globals.h"
#include "core/objektliste.h"
#include "render/verlaufrender.h"
#include "renderfixture.h"

using namespace zdtest;

namespace {

class Verlauf : public Render {
protected:
    void SetUp() override
    {
        Render::SetUp();
        objektzusatzflag = objektzusatzwert = 0;
    }
    static void punkte(std::initializer_list<std::pair<double, double>> l)
    {
        int i = 1;
        for (auto [x, y] : l) {
            punktex[i] = x;
            punktey[i] = y;
            ++i;
        }
    }
    static std::uint16_t farbton(std::int32_t f)
    {
        std::uint16_t h = 0;
        std::uint8_t l = 0, s = 0;
        rgbnachhls(std::uint8_t(f & 255), std::uint8_t((f >> 8) & 255), std::uint8_t((f >> 16) & 255), h, l, s);
        return h;
    }
    static std::int32_t ausHls(int h, int l, int s)
    {
        std::uint8_t r = 0, g = 0, b = 0;
        hlsnachrgb(std::uint16_t(h), std::uint8_t(l), std::uint8_t(s), r, g, b);
        return r + 256 * g + 65536 * b;
    }
};

TEST_F(Verlauf, ColourModelsOnTheirOwnHueScale)
{
    struct Fall {
        int r, g, b, hue, licht, saett;
    } faelle[] = {
        {0, 0, 255, 0, 128, 255},   // blue
        {255, 0, 0, 120, 128, 255}, // red
        {0, 255, 0, 240, 128, 255}, // green
        {128, 128, 128, 0, 128, 0}, // grey
        {255, 255, 255, 0, 255, 0},
    };
    for (const Fall &f : faelle) {
        std::uint16_t h = 0;
        std::uint8_t l = 0, s = 0;
        rgbnachhls(std::uint8_t(f.r), std::uint8_t(f.g), std::uint8_t(f.b), h, l, s);
        EXPECT_EQ(h, f.hue) << f.r << "," << f.g << "," << f.b;
        EXPECT_EQ(l, f.licht) << f.r << "," << f.g << "," << f.b;
        EXPECT_EQ(s, f.saett) << f.r << "," << f.g << "," << f.b;
    }
    // Back and forth comes back within rounding.
    for (int r : {0, 37, 128, 200, 255})
        for (int g : {0, 90, 255})
            for (int b : {5, 128, 250}) {
                std::uint16_t h = 0;
                std::uint8_t l = 0, s = 0, r2 = 0, g2 = 0, b2 = 0;
                rgbnachhls(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), h, l, s);
                hlsnachrgb(h, l, s, r2, g2, b2);
                EXPECT_NEAR(r2, r, 3) << r << "," << g << "," << b;
                EXPECT_NEAR(g2, g, 3) << r << "," << g << "," << b;
                EXPECT_NEAR(b2, b, 3) << r << "," << g << "," << b;
            }
}

TEST_F(Verlauf, HlsRunsDownOrRoundTheReversedCircle)
{
    objektzusatzflag = 1;
    const std::int32_t von = ausHls(300, 128, 255), nach = ausHls(60, 128, 255);
    ASSERT_EQ(farbton(von), 300);
    ASSERT_EQ(farbton(nach), 60);
    const auto toene = [&](int stufen) {
        Verlaufsfarben f(von, nach);
        f.beginnen(stufen);
        std::vector<int> h;
        for (int i = 0; i < stufen; ++i)
            h.push_back(farbton(f.naechste()));
        return h;
    };
    // Downwards: 300, 270, ..., 90 (one step short of 60).
    objektzusatzwert = 0;
    std::vector<int> h = toene(8);
    EXPECT_EQ(h.front(), 300);
    EXPECT_NEAR(h.back(), 90, 2);
    for (std::size_t i = 1; i < h.size(); ++i)
        EXPECT_LT(h[i], h[i - 1]) << i;
    // Reversed: the hue rises from 300; 360 is kept, past it the hue starts again at 0.
    objektzusatzwert = 1;
    h = toene(8);
    const int erwartet[8] = {300, 315, 330, 345, 0, 0, 15, 30};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(h[static_cast<std::size_t>(i)], erwartet[i], 1) << i;
    // Equal hues with the reversed circle: once around.
    Verlaufsfarben f(von, von);
    EXPECT_EQ(f.farbanzahl(), 360);
    f.beginnen(4);
    std::vector<int> rund;
    for (int i = 0; i < 4; ++i)
        rund.push_back(farbton(f.naechste()));
    EXPECT_NEAR(rund[0], 300, 1);
    EXPECT_NEAR(rund[1], 210, 1);
    EXPECT_NEAR(rund[2], 120, 1);
    EXPECT_NEAR(rund[3], 30, 1);
}

TEST_F(Verlauf, LinearBandsRunFromTheFirstColour)
{
    auto c = leinwand(200, 100);
    punkte({{10, 10}, {110, 10}, {110, 60}});
    linearverlaufzeichnen(*c, 3, static_cast<std::int32_t>(kRot), static_cast<std::int32_t>(kBlau));
    EXPECT_EQ(c->pixel(10, 30), kRot);
    int vorher = 256;
    for (int x = 10; x < 110; x += 5) {
        const int r = zd::rotAnteil(c->pixel(x, 30));
        EXPECT_LT(r, vorher) << x;
        vorher = r;
    }
    // The last band is one step short of blue.
    const zd::Farbe ende = c->pixel(109, 30);
    EXPECT_GE(zd::blauAnteil(ende), 250);
    EXPECT_GT(zd::rotAnteil(ende), 0);
    EXPECT_EQ(belegt(*c), QRect(QPoint(10, 10), QPoint(110, 60)));
}

TEST_F(Verlauf, DegenerateAndOversizedOutlinesDrawOrSkipSafely)
{
    auto c = leinwand(100, 100);
    // Axis of length 0: two degenerate levels, nothing beyond the points.
    punkte({{50, 50}, {50, 50}, {50, 60}});
    linearverlaufzeichnen(*c, 3, 0, 0xFFFFFF);
    EXPECT_TRUE(belegt(*c).isEmpty() || belegt(*c).width() <= 1);
    // Too few points for a kind: nothing.
    linearverlaufzeichnen(*c, 2, 0, 0xFF);
    rechteckverlaufzeichnen(*c, 7, 0, 0xFF);
    radialverlaufzeichnen(*c, 70, 0, 0xFF);
    // Two outlines, the first of one point or the resampled list beyond the buffers.
    punkte({{10, 10}, {90, 10}, {90, 90}, {10, 90}, {0, 0}});
    zweipolygonverlaufzeichnen(*c, 5, 1, 0, 0xFF);
    zweipolygonverlaufzeichnen(*c, 5, 3, 0, 0xFF);
    zweipolygonverlaufzeichnen(*c, 1000, 500, 0, 0xFF);
    EXPECT_TRUE(belegt(*c).isEmpty() || belegt(*c).width() <= 1);
}

TEST_F(Verlauf, PolygonContractsTowardsItsCentre)
{
    auto c = leinwand(120, 120);
    punkte({{10, 10}, {110, 10}, {110, 110}, {10, 110}, {60, 60}});
    polygonverlaufzeichnen(*c, 5, 0x000000, 0xFFFFFF);
    // Level 1 rounds onto level 0; the outline stays nearly black.
    EXPECT_LE(zd::rotAnteil(c->pixel(10, 10)), 8);
    EXPECT_GE(zd::rotAnteil(c->pixel(60, 60)), 240);
    EXPECT_LT(zd::rotAnteil(c->pixel(30, 60)), zd::rotAnteil(c->pixel(50, 60)));
}

TEST_F(Verlauf, RectangularRadialAndSplineShrinkInwards)
{
    // Outer ring black, inner ring white: the middle is lighter than the rim for every kind.
    const auto ring = [](int start, int m, double r, double cx, double cy) {
        for (int j = 0; j < m; ++j) {
            const double a = 2 * M_PI * j / m;
            punktex[start + j] = cx + r * std::cos(a);
            punktey[start + j] = cy + r * std::sin(a);
        }
    };
    struct Fall {
        const char *name;
        std::function<void(Leinwand &)> zeichnen;
        int randy = 20; // a row near the outline, inside it
    } faelle[] = {
        {"rechteck",
         [](Leinwand &c) {
             punkte({{10, 10}, {110, 10}, {110, 110}, {10, 110}, {50, 50}, {70, 50}, {70, 70}, {50, 70}});
             rechteckverlaufzeichnen(c, 8, 0, 0xFFFFFF);
         }},
        {"radial36",
         [&](Leinwand &c) {
             ring(1, 36, 50, 60, 60);
             ring(37, 36, 5, 60, 60);
             radialverlaufzeichnen(c, 72, 0, 0xFFFFFF);
         }},
        {"radial121",
         [&](Leinwand &c) {
             ring(1, 121, 50, 60, 60);
             ring(122, 121, 5, 60, 60);
             radialverlaufzeichnen(c, 242, 0, 0xFFFFFF);
         }},
        {"spline",
         [](Leinwand &c) {
             punkte({{10, 60}, {60, 10}, {110, 60}, {60, 110}, {10, 60}, {60, 60}});
             splineverlaufzeichnen(c, 6, 0, 0xFFFFFF);
         },
         45},
    };
    // The spline kind fills through the area fill, which clips to the surface of the render.
    bildaufbaubreite = bildaufbauhoehe = 120;
    for (const Fall &f : faelle) {
        auto c = leinwand(120, 120);
        c->fuellen(QRect(0, 0, 120, 120), zd::rgbFarbe(255, 0, 0));
        f.zeichnen(*c);
        const zd::Farbe mitte = c->pixel(60, 60), rand = c->pixel(60, f.randy);
        EXPECT_NE(rand, zd::rgbFarbe(255, 0, 0)) << f.name;
        EXPECT_GT(zd::gruenAnteil(mitte), zd::gruenAnteil(rand) + 100) << f.name;
        // Outside the outline the canvas stays.
        EXPECT_EQ(c->pixel(2, 2), zd::rgbFarbe(255, 0, 0)) << f.name;
    }
}

TEST_F(Verlauf, TwoOutlinesEndOnTheSecondColour)
{
    auto c = leinwand(120, 120);
    // Outer square, inner square (4 + 4 points), last point unread.
    punkte({{10, 10}, {110, 10}, {110, 110}, {10, 110}, {50, 50}, {70, 50}, {70, 70}, {50, 70}, {0, 0}});
    zweipolygonverlaufzeichnen(*c, 9, 4, static_cast<std::int32_t>(kRot), static_cast<std::int32_t>(kBlau));
    EXPECT_GE(zd::rotAnteil(c->pixel(11, 60)), 240);
    EXPECT_LE(zd::blauAnteil(c->pixel(11, 60)), 15);
    EXPECT_EQ(c->pixel(60, 60), kBlau);
}

TEST_F(Verlauf, TransparentBlendsAndSkipsWhite)
{
    auto c = leinwand(100, 100);
    c->fuellen(QRect(0, 0, 50, 100), kSchwarz);
    punkte({{0, 0}, {100, 0}, {100, 100}});
    // One colour: every level red, blended at t = 128.
    transparenzverlaufzeichnen(*c, 1, 3, 0, static_cast<std::int32_t>(kRot), static_cast<std::int32_t>(kRot), 128);
    // Over black: 128 × 255 / 256 = 127.5 → 128; over white: red 254, green (127 × 255) / 256 → 127.
    EXPECT_EQ(c->pixel(20, 50), zd::rgbFarbe(128, 0, 0));
    EXPECT_EQ(c->pixel(70, 50), zd::rgbFarbe(254, 127, 127));
    // Pure white levels leave the background.
    auto d = leinwand(100, 100);
    d->fuellen(QRect(0, 0, 100, 100), kSchwarz);
    transparenzverlaufzeichnen(*d, 1, 3, 0, 0xFFFFFF, 0xFFFFFF, 200);
    EXPECT_EQ(anzahl(*d, kSchwarz), 100 * 100);
}

} // namespace
