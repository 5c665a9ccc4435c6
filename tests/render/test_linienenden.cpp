#include "renderfixture.h"

#include "render/linienenden.h"

using namespace zdtest;

class Linienenden : public Render {};

TEST_F(Linienenden, SizeStepsComeFromOneCode)
{
    struct Fall { std::uint8_t anfang, ende; int breite; float s; int af, ef; };
    const Fall faelle[] = {
        {2, 2, 5, 10.0f, 2, 2},
        {66, 66, 4, 6.0f, 2, 2},     // 75 % at both ends
        {66, 0, 4, 6.0f, 2, 192},    // the end code loses the start's step and draws nothing
        {0, 98, 4, 12.0f, 0, 2},     // 150 % read from the end code
        {34, 2, 4, 4.0f, 2, 226},    // 50 %; the end code becomes 226
        {130, 130, 1, 4.0f, 2, 2},   // 200 %
        {2, 2, 0, 2.0f, 2, 2},       // a pen of 0 pixels counts as 1
    };
    for (const Fall &f : faelle) {
        stiftpixelbreiten[1] = f.breite;
        const Linienendmass m = linienendmass(1, f.anfang, f.ende);
        EXPECT_FLOAT_EQ(m.s, f.s) << int(f.anfang) << "/" << int(f.ende);
        EXPECT_EQ(m.anfangsform, f.af) << int(f.anfang);
        EXPECT_EQ(m.endform, f.ef) << int(f.ende);
    }
}

TEST_F(Linienenden, FilledArrowheadsPointAtTheEnds)
{
    // Pen 2: s = 4. Tips on the end points, bases 4 pixels inside, 4 pixels either side.
    stiftpixelbreiten[1] = 2;
    stiftbreitenanzeigen = 0;
    auto c = leinwand(100, 40);
    linienendenzeichnen(*c, 1, 20, 20, 80, 20, 2, 2, 0);
    const QRect b = belegt(*c);
    EXPECT_EQ(b.left(), 20);
    EXPECT_EQ(b.right(), 80);
    EXPECT_EQ(b.top(), 16);
    EXPECT_EQ(b.bottom(), 24);
    // Filled: the triangle's inside is set, the segment between the heads is not drawn here.
    EXPECT_EQ(c->pixel(22, 20), kSchwarz);
    EXPECT_EQ(c->pixel(23, 18), kSchwarz);
    EXPECT_EQ(c->pixel(78, 20), kSchwarz);
    EXPECT_EQ(c->pixel(50, 20), kWeiss);
    EXPECT_EQ(c->pixel(30, 20), kWeiss);
}

TEST_F(Linienenden, OnlyTheStartWithoutAStepOnTheEnd)
{
    stiftpixelbreiten[1] = 4;
    stiftbreitenanzeigen = 0;
    auto c = leinwand(100, 40);
    linienendenzeichnen(*c, 1, 20, 20, 80, 20, 66, 0, 0);
    const QRect b = belegt(*c);
    EXPECT_EQ(b.left(), 20);
    EXPECT_LE(b.right(), 26); // 75 %: s = 6
    EXPECT_EQ(b.top(), 14);
}

TEST_F(Linienenden, OrientationFollowsTheSegment)
{
    // Upwards (second point above the first): the end symbol opens downwards from its tip.
    stiftpixelbreiten[1] = 2;
    stiftbreitenanzeigen = 0;
    auto auf = leinwand(60, 100);
    linienendenzeichnen(*auf, 1, 30, 80, 30, 20, 0, 2, 0);
    QRect b = belegt(*auf);
    EXPECT_EQ(b.top(), 20);
    EXPECT_EQ(b.bottom(), 24);
    auto ab = leinwand(60, 100);
    linienendenzeichnen(*ab, 1, 30, 20, 30, 80, 0, 2, 0);
    b = belegt(*ab);
    EXPECT_EQ(b.bottom(), 80);
    EXPECT_EQ(b.top(), 76);
    // A zero-length segment counts as one running to the right: the end symbol lies left.
    auto null = leinwand(60, 40);
    linienendenzeichnen(*null, 1, 30, 20, 30, 20, 0, 2, 0);
    b = belegt(*null);
    EXPECT_EQ(b.right(), 30);
    EXPECT_EQ(b.left(), 26);
}

TEST_F(Linienenden, ShapesAndTheirExtent)
{
    // Pen 2 (s = 4) on a segment to the right; the end symbol at (80, 20), u pointing left.
    struct Fall { std::uint8_t form; QRect box; };
    const Fall faelle[] = {
        {3, QRect(QPoint(72, 16), QPoint(80, 24))},  // long open arrowhead: base at 2s
        {6, QRect(QPoint(80, 16), QPoint(84, 24))},  // reversed: beyond the end
        {11, QRect(QPoint(80, 16), QPoint(80, 23))}, // cross bar
        {14, QRect(QPoint(76, 16), QPoint(84, 24))}, // filled square
        {17, QRect(QPoint(64, 16), QPoint(80, 24))}, // slender: 4s long
        {20, QRect()},                               // markers are not drawn here
    };
    stiftpixelbreiten[1] = 2;
    stiftbreitenanzeigen = 0;
    for (const Fall &f : faelle) {
        auto c = leinwand(100, 40);
        linienendenzeichnen(*c, 1, 20, 20, 80, 20, 0, f.form, 0);
        const QRect b = belegt(*c);
        if (f.box.isNull()) {
            EXPECT_TRUE(b.isNull()) << int(f.form);
            continue;
        }
        // Within one pixel: a stroke leaves out one of its end pixels.
        EXPECT_NEAR(b.left(), f.box.left(), 1) << int(f.form);
        EXPECT_NEAR(b.right(), f.box.right(), 1) << int(f.form);
        EXPECT_NEAR(b.top(), f.box.top(), 1) << int(f.form);
        EXPECT_NEAR(b.bottom(), f.box.bottom(), 1) << int(f.form);
    }
}

TEST_F(Linienenden, WidthDisplayOffKeepsTheSize)
{
    // A 5-pixel pen still gives s = 10, drawn with a 1-pixel outline.
    stiftpixelbreiten[1] = 5;
    stiftbreitenanzeigen = 0;
    auto c = leinwand(100, 40);
    linienendenzeichnen(*c, 1, 20, 20, 80, 20, 1, 0, 0);
    const QRect b = belegt(*c);
    EXPECT_EQ(b.left(), 20);
    EXPECT_NEAR(b.right(), 30, 1);
    EXPECT_NEAR(b.bottom() - b.top(), 20, 2); // both outer ends of the polyline may stay out
    EXPECT_EQ(c->stift().breite, 1);
}

// A start far off the canvas (its corners rounded to the edge of the int range) draws nothing
// there and leaves the end's arrowhead as it is: each corner was the sum of two rounded
// offsets, which ran past the range.
TEST_F(Linienenden, AStartFarOffTheCanvasLeavesTheEndAsItIs)
{
    stiftpixelbreiten[1] = 2;
    stiftbreitenanzeigen = 0;
    const std::pair<double, double> fern[] = {{1e12, 20}, {-1e12, 20}, {50, 1e12}, {50, -1e12}, {3e9, 3e9}, {-3e9, 3e9}};
    for (const std::uint8_t form : {2, 7, 11, 13})
        for (const auto &[x, y] : fern) {
            auto c = leinwand(100, 40);
            linienendenzeichnen(*c, 1, x, y, 50, 20, form, form, 0);
            auto allein = leinwand(100, 40);
            linienendenzeichnen(*allein, 1, x, y, 50, 20, 0, form, 0);
            EXPECT_FALSE(belegt(*c).isEmpty()) << int(form) << ": " << x << " " << y;
            EXPECT_EQ(belegt(*c), belegt(*allein)) << int(form) << ": " << x << " " << y;
        }
}
