// The gradient preview strip: RGB and HLS blends, and the way round the colour circle.
#include <gtest/gtest.h>

#include "core/palettenwerte.h"
#include "render/verlaufrender.h"
#include "render/verlaufvorschau.h"

#include <set>

namespace {

struct Verlaufvorschau : ::testing::Test {
    std::uint8_t richtung = verlaufsrichtung, kreis = farbkreisgegenuhrzeigersinn;
    void TearDown() override
    {
        verlaufsrichtung = richtung;
        farbkreisgegenuhrzeigersinn = kreis;
    }
    static std::uint16_t farbton(std::int32_t c)
    {
        std::uint16_t h;
        std::uint8_t l, s;
        rgbnachhls(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, h, l, s);
        return h;
    }
    static std::int32_t ausfarbton(std::uint16_t h)
    {
        std::uint8_t r, g, b;
        hlsnachrgb(h, 128, 255, r, g, b);
        return r | g << 8 | b << 16;
    }
};

TEST_F(Verlaufvorschau, EqualColoursGiveAUniformStripInBothModels)
{
    for (std::uint8_t modell : {0, 1}) {
        verlaufsrichtung = modell;
        farbkreisgegenuhrzeigersinn = 0;
        const auto s = verlaufsspalten(0x336699, 0x336699, 127);
        ASSERT_EQ(s.size(), 127u);
        EXPECT_EQ(std::set<std::int32_t>(s.begin(), s.end()).size(), 1u) << int(modell);
    }
}

TEST_F(Verlaufvorschau, BlackToWhiteOver127PixelsEndsShortOfWhite)
{
    verlaufsrichtung = 0;
    const auto s = verlaufsspalten(0, 0xFFFFFF, 127);
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 253 | 253 << 8 | 253 << 16);
    const QImage bild = verlaufsvorschau(0, 0xFFFFFF, 127, 24);
    EXPECT_EQ(bild.pixel(126, 23), qRgb(253, 253, 253));
}

TEST_F(Verlaufvorschau, HueRunsRoundTheCircleAsTheSwitchSays)
{
    verlaufsrichtung = 1;
    const std::int32_t a = ausfarbton(200);
    // Equal hues: constant without the switch, once round the whole circle with it.
    farbkreisgegenuhrzeigersinn = 0;
    for (std::int32_t c : verlaufsspalten(a, a, 100))
        EXPECT_EQ(c, a);
    farbkreisgegenuhrzeigersinn = 1;
    std::set<int> toene;
    for (std::int32_t c : verlaufsspalten(a, a, 100))
        toene.insert(farbton(c) / 30);
    EXPECT_EQ(toene.size(), 12u);
    // 350 to 10 without the switch runs back through 180.
    farbkreisgegenuhrzeigersinn = 0;
    const auto s = verlaufsspalten(ausfarbton(350), ausfarbton(10), 100);
    EXPECT_NEAR(farbton(s[50]), 180, 4);
    EXPECT_GT(farbton(s[10]), farbton(s[20]));
}

} // namespace
