#include "renderfixture.h"


#include "render/linienstile.h"
#include "render/linienstiltabelle.h"

using namespace zdtest;

class Linienstile : public Render {};

// Runs of '#' in a row string: their lengths in order.
static std::vector<int> laeufe(const QString &s)
{
    std::vector<int> r;
    int n = 0;
    for (QChar ch : s + QLatin1Char('.')) {
        if (ch == QLatin1Char('#'))
            ++n;
        else if (n) {
            r.push_back(n);
            n = 0;
        }
    }
    return r;
}

TEST_F(Linienstile, PenWidthsInPixels)
{
    struct Fall { std::uint8_t stift; std::int16_t stil; std::uint8_t anzeigen; int dicke; };
    const Fall faelle[] = {
        {3, 1, 1, 3},   // the pen's pixel width
        {3, 1, 0, 1},   // pen widths not shown
        {0, 1, 1, 1},   // a width below 1 becomes 1
        {5, 52, 1, 1},  // construction styles are 1 pixel wide
        {7, 61, 1, 1},
        {98, 1, 1, 3},  // the dialog's preview pen
        {99, 1, 1, 2},
    };
    for (const Fall &f : faelle) {
        auto c = leinwand(100, 40);
        stiftbreitenanzeigen = f.anzeigen;
        liniezeichnen(*c, f.stift, 10, 20, 90, 20, f.stil, 0);
        EXPECT_EQ(dicke(*c, 50), f.dicke) << int(f.stift) << " " << f.stil;
        EXPECT_EQ(c->stift().stil, zd::StiftStil::Solid) << f.stil;
    }
    // The pixel fill draws at least 2 pixels.
    auto c = leinwand(100, 40);
    pixelfuellungaktiv = 1;
    liniezeichnen(*c, 1, 10, 20, 90, 20, 1, 0);
    EXPECT_EQ(dicke(*c, 50), 2);
}

TEST_F(Linienstile, ConstructionStylesUseTheirPenStyle)
{
    auto c = leinwand(200, 20);
    liniezeichnen(*c, 5, 0, 10, 199, 10, 52, 0);
    const QString s = zeile(*c, 10, 0, 199);
    EXPECT_TRUE(s.contains(QLatin1Char('.'))) << qPrintable(s);
    EXPECT_TRUE(s.contains(QLatin1Char('#')));
    EXPECT_EQ(c->stift().stil, zd::StiftStil::Solid);
    EXPECT_EQ(c->pinsel().stil, zd::PinselStil::Solid);
}

TEST_F(Linienstile, DashLengthsScaleWithThePen)
{
    // Pen 1 mm wide, 0.25 mm per pixel: style 2 is 8 × 4 = 32 pixels of dash, 24 of gap.
    bildaufbauzoom = 0.25;
    stiftpixelbreiten[1] = 1;
    auto c = leinwand(200, 20);
    liniezeichnen(*c, 1, 10, 10, 190, 10, 2, 0);
    const QString s = zeile(*c, 10, 0, 199);
    EXPECT_EQ(s.indexOf(QLatin1Char('#')), 10);
    EXPECT_EQ(laeufe(s), (std::vector<int>{32, 32, 32, 12})) << qPrintable(s);
    EXPECT_EQ(s.mid(42, 24), QString(24, QLatin1Char('.')));

    // Half the pen width halves the dashes; the user dash styles ignore the pen.
    stiftbreiten[1] = 0.5;
    auto d = leinwand(200, 20);
    liniezeichnen(*d, 1, 10, 10, 190, 10, 2, 0);
    EXPECT_EQ(laeufe(zeile(*d, 10, 0, 199)).front(), 16);

    const double mm[2] = {5, 2.5};
    zd::linienstil::setzedash(12, 7.5, 2, mm, 2);
    auto e = leinwand(200, 20);
    liniezeichnen(*e, 1, 10, 10, 190, 10, 71, 0);
    const auto l = laeufe(zeile(*e, 10, 0, 199));
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], 20);
    EXPECT_EQ(zeile(*e, 10, 30, 39), QString(10, QLatin1Char('.')));
}

TEST_F(Linienstile, TinyDashesDrawSolid)
{
    // 8 pen widths below 1.5 pixels: one solid line.
    bildaufbauzoom = 8.0;
    stiftpixelbreiten[1] = 1;
    auto c = leinwand(200, 20);
    liniezeichnen(*c, 1, 10, 10, 190, 10, 2, 0);
    EXPECT_EQ(laeufe(zeile(*c, 10, 0, 199)), std::vector<int>{180});
    // A row with no lengths draws solid too.
    auto d = leinwand(200, 20);
    liniezeichnen(*d, 1, 10, 10, 190, 10, 70, 0);
    EXPECT_EQ(laeufe(zeile(*d, 10, 0, 199)), std::vector<int>{180});
}

TEST_F(Linienstile, DotStyleDrawsOnePixelDots)
{
    // Style 4: lengths 0 and 4 pen widths; from the second dash on each dot is one pixel.
    bildaufbauzoom = 0.25;
    stiftpixelbreiten[1] = 1;
    auto c = leinwand(100, 20);
    liniezeichnen(*c, 1, 0, 10, 80, 10, 4, 0);
    const QString s = zeile(*c, 10, 0, 99);
    EXPECT_EQ(s.left(34), QStringLiteral("................#...............#.")) << qPrintable(s);
    for (int l : laeufe(s))
        EXPECT_EQ(l, 1);
}

TEST_F(Linienstile, TwoColourDashesFillTheGaps)
{
    bildaufbauzoom = 0.25;
    stiftpixelbreiten[1] = 1;
    auto c = leinwand(200, 20);
    objektzweifarbig = 1;
    objektzweitfarbe = static_cast<std::int32_t>(kRot);
    liniezeichnen(*c, 1, 10, 10, 190, 10, 2, 0);
    EXPECT_EQ(c->pixel(20, 10), kSchwarz);
    EXPECT_EQ(c->pixel(50, 10), kRot);
    EXPECT_EQ(objektzweifarbig, 0);

    // Solid lines show only their colour.
    auto d = leinwand(200, 20);
    objektzweifarbig = 1;
    liniezeichnen(*d, 1, 10, 10, 190, 10, 1, 0);
    EXPECT_EQ(anzahl(*d, kRot), 0);
}

TEST_F(Linienstile, ZeroLengthSegments)
{
    struct Fall { std::int16_t stil; std::uint8_t anfang; std::uint8_t ende; QRect box; };
    const Fall faelle[] = {
        // Marker 22/23 with pen 1: s = round(1.5 × 2) = 3, Ellipse (X-3, Y-3, X+4, Y+4).
        {1, 22, 23, QRect(QPoint(47, 17), QPoint(53, 23))},
        {51, 22, 23, QRect(QPoint(47, 17), QPoint(53, 23))},
        // Other styles draw nothing at all.
        {5, 22, 23, QRect()},
        // A square of half-side 2 (start code 21 keeps s).
        {1, 21, 22, QRect(QPoint(48, 18), QPoint(52, 22))},
        // A dot of at least 2 pixels.
        {1, 21, 21, QRect(QPoint(49, 19), QPoint(50, 20))},
    };
    for (const Fall &f : faelle) {
        auto c = leinwand(100, 40);
        stiftpixelbreiten[1] = 1;
        objektlinienanfang = f.anfang;
        objektlinienende = f.ende;
        liniezeichnen(*c, 1, 50, 20, 50, 20, f.stil, 0);
        EXPECT_EQ(belegt(*c), f.box) << f.stil << " " << int(f.ende);
    }
}

// A zero-length segment far beyond the int range: its marker wrapped over to the other end of
// the range and drew across the canvas.
TEST_F(Linienstile, AFarZeroLengthSegmentDrawsNoMarker)
{
    stiftpixelbreiten[1] = 1;
    for (std::uint8_t ende = 21; ende <= 35; ++ende)
        for (double x : {-1e12, 1e12}) {
            auto c = leinwand(100, 40);
            objektlinienanfang = 21;
            objektlinienende = ende;
            liniezeichnen(*c, 1, x, 20, x, 20, 1, 0);
            liniezeichnen(*c, 1, 50, x, 50, x, 1, 0);
            EXPECT_EQ(belegt(*c), QRect()) << int(ende) << " " << x;
        }
}

TEST_F(Linienstile, SupportsStandOnTheirHinge)
{
    // Code 30 with pen 1: s = 2, T = 4; the base runs at Y + T from X − T to X + T.
    auto c = leinwand(100, 60);
    stiftpixelbreiten[1] = 1;
    objektlinienanfang = 21;
    objektlinienende = 30;
    liniezeichnen(*c, 1, 50, 20, 50, 20, 1, 0);
    EXPECT_EQ(zeile(*c, 24, 46, 53), QStringLiteral("########"));
    EXPECT_EQ(c->pixel(44, 24), kWeiss);
    EXPECT_EQ(c->pixel(50, 20), kSchwarz);
    // The hinge circle from round(X − s/4) = round(19.5) = 20 (halves to even).
    EXPECT_EQ(belegt(*c).top(), 20);
}

TEST_F(Linienstile, WallPensDrawTheBandOutline)
{
    // Pen 101 of 9 pixels: h = round(4.5) = 4; the band runs 4 pixels either side, hollow.
    stiftpixelbreiten[101] = 9;
    for (std::int16_t stil : {1, 5}) {
        auto c = leinwand(100, 40);
        liniezeichnen(*c, 101, 10, 20, 90, 20, stil, 0);
        EXPECT_EQ(spalte(*c, 50, 14, 26), QStringLiteral("..#.......#..")) << stil;
        EXPECT_EQ(c->pixel(10, 20), kSchwarz);
        EXPECT_FLOAT_EQ(startwinkel, 0.0f);
    }
    auto c = leinwand(100, 100);
    liniezeichnen(*c, 101, 50, 90, 50, 10, 1, 0);
    EXPECT_FLOAT_EQ(startwinkel, 90.0f);
    EXPECT_EQ(zeile(*c, 50, 44, 56), QStringLiteral("..#.......#.."));
}

TEST_F(Linienstile, SymbolPatternRestartsAfterItsEnd)
{
    // Style 93: 3 3 1 1 8000. Pen 1: Q = 2, stations every 4 pixels from V = 2; code 3 is a
    // short stroke from pos + 1 back towards pos − 1 (the end pixel left out: pos + 1 .. pos),
    // code 1 a dot at pos; 8000 takes no space.
    stiftpixelbreiten[1] = 1;
    auto c = leinwand(60, 20);
    liniezeichnen(*c, 1, 0, 10, 40, 10, 93, 0);
    EXPECT_EQ(zeile(*c, 10, 0, 39), QStringLiteral("..##..##..#...#...##..##..#...#...##..##"));
    EXPECT_EQ(zeile(*c, 9, 0, 39), QString(40, QLatin1Char('.')));
}

TEST_F(Linienstile, SymbolsBesideTheLine)
{
    // Style 123 is centred Q = 2 to the left of the segment (up for a segment to the right),
    // style 124 Q to the right; with pen 99 (Q = 5) it stays on the segment.
    stiftpixelbreiten[1] = 1;
    struct Fall { std::uint8_t stift; std::int16_t stil; int mitte; };
    for (const Fall &f : {Fall{1, 123, 18}, Fall{1, 124, 22}, Fall{99, 124, 20}}) {
        auto c = leinwand(80, 40);
        liniezeichnen(*c, f.stift, 0, 20, 70, 20, f.stil, 0);
        const QRect b = belegt(*c);
        EXPECT_EQ((b.top() + b.bottom()) / 2, f.mitte) << f.stil << " " << int(f.stift);
    }
}

TEST_F(Linienstile, ShortSegmentCarriesNoSymbol)
{
    stiftpixelbreiten[1] = 1;
    auto c = leinwand(40, 20);
    liniezeichnen(*c, 1, 10, 10, 12, 10, 93, 0); // shorter than Q = 2
    EXPECT_EQ(anzahlnicht(*c, kWeiss), 0);
}

TEST_F(Linienstile, TinyStationSizeCannotHoldUpTheRedraw)
{
    // A station spacing of 1e-30 mm from a file: the walk stops at its step limit near the
    // start; one of 0.001 mm needs more steps than the limit for the line and stops part way.
    linienstilmuster[0] = 1;
    zd::linienstil::setzebenutzercode(12, 1, 1);
    zeichenzoom = 1;
    const struct {
        float abstand;
        bool ganz; // the stations reach the end at x = 199
    } faelle[] = {{1e-30f, false}, {0.001f, false}, {0.02f, true}};
    for (const auto &f : faelle) {
        linienstilabstand[0] = f.abstand;
        auto c = leinwand(200, 20);
        liniezeichnen(*c, 1, 0, 10, 199, 10, 12, 0);
        const QRect b = belegt(*c);
        ASSERT_FALSE(b.isEmpty()) << f.abstand;
        EXPECT_LE(b.left(), 1) << f.abstand;
        EXPECT_EQ(b.right() >= 197, f.ganz) << f.abstand << " ends at " << b.right();
    }
}

TEST_F(Linienstile, CircleChainOverlapsByHalf)
{
    // Diameter 4 along 40 pixels: circles at every 2 pixels, the chain covers the segment.
    stiftpixelbreiten[4] = 4;
    auto c = leinwand(60, 20);
    liniezeichnen(*c, 4, 10, 10, 50, 10, 11, 0);
    const QRect b = belegt(*c);
    EXPECT_EQ(b.left(), 8);
    EXPECT_GE(b.right(), 49);
    EXPECT_LE(b.right(), 51);
    EXPECT_EQ(c->stift().stil, zd::StiftStil::Solid);
    EXPECT_NE(c->pinsel().stil, zd::PinselStil::Bild);
}

TEST_F(Linienstile, UnknownStylesDrawNothing)
{
    for (std::int16_t stil : {0, 32, 40, 43, 125, -1, 300}) {
        auto c = leinwand(60, 20);
        liniezeichnen(*c, 1, 10, 10, 50, 10, stil, 0);
        EXPECT_EQ(anzahlnicht(*c, kWeiss), 0) << stil;
    }
}
