#include <gtest/gtest.h>

#include <climits>

#include "platform/leinwand.h"

#include "common/ohnefaeden.h"

#include <QPainter>
#include <QPicture>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace zd;

namespace {

// '#' for every pixel that is not white, row by row.
QStringList muster(Leinwand &l, const QRect &r)
{
    QStringList zeilen;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QString z;
        for (int x = r.left(); x <= r.right(); ++x)
            z += l.pixel(x, y) == 0xFFFFFF ? QLatin1Char('.') : QLatin1Char('#');
        zeilen << z;
    }
    return zeilen;
}

// A background where every pixel differs from its neighbours, so a cancelled pixel shows.
void bunt(Leinwand &l)
{
    for (int y = 0; y < l.hoehe(); ++y)
        for (int x = 0; x < l.breite(); ++x)
            l.setPixel(x, y, rgbFarbe(x * 7, y * 11, (x * y) & 0xFF));
}

constexpr Farbe kRot = rgbFarbe(255, 0, 0), kBlau = rgbFarbe(0, 0, 255), kSchwarz = 0, kWeiss = 0xFFFFFF;

} // namespace

TEST(Leinwand, LineToLeavesOutTheEndPixelAndMovesThePositionForWidthZeroAndOne)
{
    for (int breite : {0, 1}) {
        Leinwand l(QSize(8, 4));
        l.setStiftBreite(breite);
        l.moveTo(1, 1);
        l.lineTo(5, 1);
        l.lineTo(5, 3);
        EXPECT_EQ(l.position(), QPoint(5, 3));
        EXPECT_EQ(muster(l, QRect(0, 0, 8, 4)), QStringList({"........", ".#####..", ".....#..", "........"}))
            << breite;
    }
}

// Large pictures are filled on several threads: every pixel white but the old picture's.
TEST(Leinwand, AGrownCanvasKeepsItsPictureAndIsWhiteElsewhere)
{
    for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32}) {
        Leinwand l(QSize(3, 3), format);
        l.setPixel(1, 1, kRot);
        l.setGroesse(QSize(2800, 2100));
        QImage erwartet(2800, 2100, l.bild().format());
        erwartet.fill(Qt::white);
        erwartet.setPixelColor(1, 1, Qt::red);
        EXPECT_TRUE(l.bild() == erwartet) << int(format);
    }
}

// Resized with its rows written on a thread of their own, a canvas is what setGroesse makes of it,
// and what is drawn on it at once lands on that picture: grown, smaller, at its size, from one
// pixel, and where no thread starts.
TEST(Leinwand, ResizedAlongsideItIsThePictureSetGroesseMakesAndDrawsOnAtOnce)
{
    struct Fall {
        const char *name;
        QSize von, nach;
        bool ohnefaeden;
    };
    const Fall faelle[] = {
        {"grown", {300, 200}, {1700, 1100}, false},  {"large", {40, 30}, {2800, 2100}, false},
        {"smaller", {800, 600}, {400, 300}, false},  {"same size", {640, 480}, {640, 480}, false},
        {"from one pixel", {1, 1}, {1600, 1000}, false}, {"no thread", {300, 200}, {1700, 1100}, true},
    };
    const auto zeichnen = [](Leinwand &l) {
        l.setPixel(5, 5, kRot);
        l.fuellen(QRect(20, 10, 30, 8), kBlau);
        l.setStiftFarbe(kSchwarz);
        l.moveTo(0, 40);
        l.lineTo(l.breite(), l.hoehe() - 1);
    };
    for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32})
        for (const Fall &f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (format == Pixelformat::Bit24 ? " 24" : " 32"));
            Leinwand erwartet(f.von, format), l(f.von, format);
            if (f.von.width() > 1) {
                bunt(erwartet);
                bunt(l);
            }
            erwartet.setGroesse(f.nach);
            {
                std::optional<zdtest::Ohnefaeden> ohne;
                if (f.ohnefaeden) {
                    ohne.emplace();
                    ASSERT_TRUE(zdtest::Ohnefaeden::wirksam());
                }
                l.setGroesseNebenher(f.nach);
            }
            EXPECT_EQ(l.groesse(), f.nach);
            EXPECT_EQ(l.format(), erwartet.format());
            zeichnen(erwartet);
            zeichnen(l);
            EXPECT_TRUE(l.bild() == erwartet.bild());
        }
}

// Cut smaller, a canvas draws on in the rows of its old picture: it shows what a canvas of that
// size holding the old picture's top left shows, drawn on alike.
TEST(Leinwand, ACanvasCutSmallerIsTheTopLeftOfItsPictureAndDrawsAsOneOfItsSize)
{
    const auto zeichnen = [](Leinwand &l) {
        l.setPixel(l.breite() - 1, l.hoehe() - 1, kRot);
        l.setStiftFarbe(kBlau);
        l.moveTo(-5, 2);
        l.lineTo(l.breite() + 5, l.hoehe() + 3);
        l.fuellen(QRect(l.breite() - 3, 0, 10, 4), kSchwarz);
    };
    for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32}) {
        Leinwand l(QSize(37, 23), format);
        bunt(l);
        const QImage vorher = l.bild().copy();
        for (const QSize g : {QSize(37, 23), QSize(30, 17), QSize(29, 17), QSize(1, 1)}) {
            ASSERT_TRUE(l.zuschneiden(g)) << int(format) << ' ' << g.width();
            EXPECT_EQ(l.groesse(), g);
            EXPECT_TRUE(l.bild() == vorher.copy(QRect(QPoint(0, 0), g))) << int(format) << ' ' << g.width();
        }
        Leinwand neu(QSize(30, 17), format), geschnitten(QSize(37, 23), format);
        neu.setBild(vorher.copy(0, 0, 30, 17));
        geschnitten.setBild(vorher.copy());
        ASSERT_TRUE(geschnitten.zuschneiden(QSize(30, 17)));
        zeichnen(neu);
        zeichnen(geschnitten);
        EXPECT_TRUE(geschnitten.bild() == neu.bild()) << int(format);
        EXPECT_EQ(geschnitten.pixel(30, 5), kKeineFarbe);
        // Grown again it keeps what it showed, white elsewhere, as any canvas.
        geschnitten.setGroesse(QSize(40, 30));
        neu.setGroesse(QSize(40, 30));
        EXPECT_TRUE(geschnitten.bild() == neu.bild()) << int(format);
    }
}

// Where cutting cannot keep the rows to itself, or the size is no smaller, nothing changes.
TEST(Leinwand, ACanvasIsNotCutLargerEmptyOrWhileItsPictureIsShared)
{
    Leinwand l(QSize(20, 10));
    bunt(l);
    const QImage vorher = l.bild().copy();
    for (const QSize g : {QSize(21, 10), QSize(20, 11), QSize(0, 5), QSize(5, 0)})
        EXPECT_FALSE(l.zuschneiden(g)) << g.width() << 'x' << g.height();
    {
        const QImage geteilt = l.bild();
        EXPECT_FALSE(l.zuschneiden(QSize(10, 5)));
        l.setPixel(0, 0, kRot);
        EXPECT_TRUE(geteilt == vorher);
    }
    EXPECT_EQ(l.groesse(), QSize(20, 10));
    Leinwand fremd(nullptr, QSize(20, 10));
    EXPECT_FALSE(fremd.zuschneiden(QSize(10, 5)));
}

TEST(Leinwand, ALineLeavesOutItsEndWhicheverWayItRuns)
{
    const struct { QPoint von, bis; const char *zeile; } faelle[] = {
        {{1, 0}, {5, 0}, ".####..."}, {{5, 0}, {1, 0}, "..####.."}, {{6, 0}, {6, 0}, "........"},
    };
    for (const auto &f : faelle) {
        Leinwand l(QSize(8, 1));
        l.moveTo(f.von.x(), f.von.y());
        l.lineTo(f.bis.x(), f.bis.y());
        EXPECT_EQ(muster(l, QRect(0, 0, 8, 1)), QStringList({f.zeile})) << f.von.x() << "->" << f.bis.x();
    }
    Leinwand hoch(QSize(1, 6));
    hoch.moveTo(0, 5);
    hoch.lineTo(0, 1);
    EXPECT_EQ(muster(hoch, QRect(0, 0, 1, 6)), QStringList({".", ".", "#", "#", "#", "#"}));
    Leinwand schraeg(QSize(4, 4));
    schraeg.moveTo(3, 3);
    schraeg.lineTo(0, 0);
    EXPECT_EQ(muster(schraeg, QRect(0, 0, 4, 4)), QStringList({"....", ".#..", "..#.", "...#"}));
}

TEST(Leinwand, RectangleAndEllipseLeaveOutTheRightAndBottomEdgeAndAreOutlinedByThePen)
{
    Leinwand l(QSize(8, 7));
    l.setStiftFarbe(kBlau);
    l.setPinselFarbe(kRot);
    l.rectangle(1, 1, 6, 5);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool rand = (x == 1 || x == 5) && y >= 1 && y <= 4 ? true : (y == 1 || y == 4) && x >= 1 && x <= 5;
            const bool innen = x >= 2 && x <= 4 && y >= 2 && y <= 3;
            EXPECT_EQ(l.pixel(x, y), rand ? kBlau : innen ? kRot : kWeiss) << x << "," << y;
        }

    Leinwand e(QSize(12, 12));
    e.setPinselStil(PinselStil::Clear);
    e.ellipse(0, 0, 10, 10);
    const QStringList m = muster(e, QRect(0, 0, 12, 12));
    EXPECT_EQ(m[10], "............");
    EXPECT_EQ(m[11], "............");
    for (const QString &z : m)
        EXPECT_EQ(z.mid(10), "..");
    EXPECT_TRUE(m[0].contains('#'));
    EXPECT_EQ(m[4][0], QLatin1Char('#'));
    EXPECT_EQ(m[4][9], QLatin1Char('#'));
    EXPECT_EQ(m[4][5], QLatin1Char('.'));
}

TEST(Leinwand, PolygonFillsByTheChosenRule)
{
    // A five-pointed star: its centre lies inside twice.
    const QPolygon stern({QPoint(20, 2), QPoint(32, 37), QPoint(2, 15), QPoint(38, 15), QPoint(8, 37)});
    for (const auto modus : {FuellModus::Alternate, FuellModus::Winding}) {
        Leinwand l(QSize(40, 40));
        l.setStiftStil(StiftStil::Clear);
        l.setPinselFarbe(kRot);
        l.setFuellModus(modus);
        l.polygon(stern);
        EXPECT_EQ(l.pixel(20, 22), modus == FuellModus::Winding ? kRot : kWeiss);
        EXPECT_EQ(l.pixel(20, 8), kRot); // a point of the star
        EXPECT_EQ(l.pixel(2, 30), kWeiss);
    }
}

TEST(Leinwand, XorDrawnTwiceRestoresThePictureAndTouchesEachPixelOnce)
{
    const struct { const char *name; std::function<void(Leinwand &)> figur; } figuren[] = {
        {"Linie", [](Leinwand &l) { l.moveTo(2, 3); l.lineTo(30, 20); }},
        {"Polylinie", [](Leinwand &l) { l.polyline(QPolygon({QPoint(2, 2), QPoint(20, 2), QPoint(20, 20), QPoint(2, 2)})); }},
        {"Rechteck gefüllt", [](Leinwand &l) { l.setPinselFarbe(kRot); l.rectangle(3, 3, 25, 18); }},
        {"Ellipse", [](Leinwand &l) { l.setPinselStil(PinselStil::Clear); l.ellipse(1, 1, 30, 22); }},
        {"Kreisausschnitt", [](Leinwand &l) { l.setPinselFarbe(kBlau); l.pie(0, 0, 30, 30, 30, 15, 15, 0); }},
        {"Polygon", [](Leinwand &l) { l.polygon(QPolygon({QPoint(1, 1), QPoint(30, 5), QPoint(12, 25)})); }},
        {"gestrichelt", [](Leinwand &l) { l.setStiftStil(StiftStil::DashDot); l.moveTo(0, 10); l.lineTo(31, 10); }},
        {"Bézier", [](Leinwand &l) { l.polyBezier(QPolygon({QPoint(1, 20), QPoint(5, 0), QPoint(25, 0), QPoint(30, 24)})); }},
        {"breit", [](Leinwand &l) { l.setStiftBreite(5); l.polyline(QPolygon({QPoint(3, 3), QPoint(25, 8), QPoint(5, 20)})); }},
    };
    for (const auto format : {Pixelformat::Bit24, Pixelformat::Bit32}) {
        for (const auto &f : figuren) {
            SCOPED_TRACE(f.name);
            Leinwand l(QSize(32, 26), format);
            bunt(l);
            const QImage vorher = l.bild();
            l.setStiftModus(StiftModus::Xor);
            l.setStiftFarbe(kWeiss);
            f.figur(l);
            EXPECT_NE(l.bild(), vorher);
            l.setStiftStil(StiftStil::Solid);
            l.setStiftBreite(1);
            l.setPinsel(Pinsel{});
            f.figur(l);
            EXPECT_EQ(l.bild(), vorher);
        }
    }
    // The shared corners of a polyline are inverted, not inverted twice.
    Leinwand l(QSize(10, 10));
    l.setStiftModus(StiftModus::Xor);
    l.setStiftFarbe(kWeiss);
    l.polyline(QPolygon({QPoint(1, 1), QPoint(6, 1), QPoint(6, 6), QPoint(1, 6), QPoint(1, 1)}));
    EXPECT_EQ(muster(l, QRect(0, 0, 8, 8)),
              QStringList({"........", ".######.", ".#....#.", ".#....#.", ".#....#.", ".#....#.", ".######.", "........"}));
}

TEST(Leinwand, PenModesCombinePenAndPixelAsTheirTruthTables)
{
    const Farbe d = rgbFarbe(0x0F, 0xF0, 0x55), p = rgbFarbe(0x33, 0x3C, 0xA5);
    const struct { StiftModus modus; Farbe erwartet; } faelle[] = {
        {StiftModus::Copy, p}, {StiftModus::Xor, p ^ d}, {StiftModus::Not, ~d & 0xFFFFFF},
        {StiftModus::Black, 0}, {StiftModus::White, 0xFFFFFF}, {StiftModus::Nop, d},
        {StiftModus::Merge, p | d}, {StiftModus::Mask, p & d}, {StiftModus::NotCopy, ~p & 0xFFFFFF},
        {StiftModus::NotXor, ~(p ^ d) & 0xFFFFFF}, {StiftModus::MaskPenNot, p & ~d},
        {StiftModus::MaskNotPen, ~p & d}, {StiftModus::MergePenNot, (p | ~d) & 0xFFFFFF},
        {StiftModus::MergeNotPen, (~p | d) & 0xFFFFFF}, {StiftModus::NotMerge, ~(p | d) & 0xFFFFFF},
        {StiftModus::NotMask, ~(p & d) & 0xFFFFFF},
    };
    for (const auto &f : faelle) {
        for (const auto format : {Pixelformat::Bit24, Pixelformat::Bit32}) {
            Leinwand l(QSize(4, 1), format);
            l.fuellen(QRect(0, 0, 4, 1), d);
            l.setStiftFarbe(p);
            l.setStiftModus(f.modus);
            l.moveTo(1, 0);
            l.lineTo(2, 0);
            EXPECT_EQ(l.pixel(1, 0), f.erwartet) << int(f.modus);
            EXPECT_EQ(l.pixel(2, 0), d) << int(f.modus);
        }
    }
}

TEST(Leinwand, BitBltCombinesSourcePatternAndDestination)
{
    const Farbe s = rgbFarbe(0x0F, 0xF0, 0x55), d = rgbFarbe(0x33, 0x3C, 0xA5), p = rgbFarbe(0x81, 0x42, 0x18);
    const struct { std::uint32_t rop; Farbe erwartet; } faelle[] = {
        {rop::SrcCopy, s}, {rop::SrcAnd, s & d}, {rop::SrcPaint, s | d}, {rop::SrcInvert, s ^ d},
        {rop::NotSrcCopy, ~s & 0xFFFFFF}, {rop::DstInvert, ~d & 0xFFFFFF}, {rop::Blackness, 0},
        {rop::Whiteness, 0xFFFFFF}, {rop::PatCopy, p}, {rop::SrcErase, s & ~d},
        {rop::MergePaint, (~s | d) & 0xFFFFFF}, {rop::PatInvert, p ^ d}, {rop::MergeCopy, p & s},
    };
    Leinwand quelle(QSize(3, 3), Pixelformat::Bit32);
    quelle.fuellen(QRect(0, 0, 3, 3), s);
    for (const auto &f : faelle) {
        Leinwand ziel(QSize(3, 3));
        ziel.fuellen(QRect(0, 0, 3, 3), d);
        ziel.setPinselFarbe(p);
        ziel.bitBlt(1, 1, 1, 1, quelle, 0, 0, f.rop);
        EXPECT_EQ(ziel.pixel(1, 1), f.erwartet) << std::hex << f.rop;
        EXPECT_EQ(ziel.pixel(0, 0), d);
        EXPECT_EQ(ziel.pixel(2, 2), d);
    }
}

TEST(Leinwand, BlockCopiesScrollInPlaceStretchMirrorAndKeepToTheClip)
{
    Leinwand l(QSize(6, 1));
    for (int x = 0; x < 6; ++x)
        l.setPixel(x, 0, rgbFarbe(x, 0, 0));
    l.bitBlt(1, 0, 5, 1, l, 0, 0); // overlapping: scrolls right by one
    for (int x = 1; x < 6; ++x)
        EXPECT_EQ(l.pixel(x, 0), rgbFarbe(x - 1, 0, 0));

    Leinwand schach(QSize(2, 2));
    schach.setPixel(0, 0, kSchwarz);
    schach.setPixel(1, 1, kSchwarz);
    Leinwand gross(QSize(4, 4));
    gross.stretchBlt(0, 0, 4, 4, schach, 0, 0, 2, 2);
    EXPECT_EQ(muster(gross, QRect(0, 0, 4, 4)), QStringList({"##..", "##..", "..##", "..##"}));
    Leinwand gespiegelt(QSize(4, 4));
    gespiegelt.stretchBlt(3, 0, -4, 4, schach, 0, 0, 2, 2);
    EXPECT_EQ(muster(gespiegelt, QRect(0, 0, 4, 4)), QStringList({"..##", "..##", "##..", "##.."}));

    Leinwand schwarz(QSize(4, 4));
    schwarz.fuellen(QRect(0, 0, 4, 4), kSchwarz);
    Leinwand geklippt(QSize(4, 4));
    geklippt.setClipRect(QRect(1, 1, 2, 2));
    geklippt.bitBlt(0, 0, 4, 4, schwarz, 0, 0);
    EXPECT_EQ(muster(geklippt, QRect(0, 0, 4, 4)), QStringList({"....", ".##.", ".##.", "...."}));
}

TEST(Leinwand, ClipRectanglesAndPolygonRegionsCombineAndReset)
{
    Leinwand l(QSize(8, 8));
    l.setPinselFarbe(kSchwarz);
    l.setClipRect(QRect(1, 1, 6, 6));
    l.combineClip(QRegion(QRect(3, 3, 2, 2)), RegionVerknuepfung::Diff);
    l.fillRect(QRect(0, 0, 8, 8));
    EXPECT_EQ(muster(l, QRect(0, 0, 8, 8)), QStringList({"........", ".######.", ".######.", ".##..##.", ".##..##.",
                                                          ".######.", ".######.", "........"}));
    Leinwand d(QSize(8, 8));
    d.setPinselFarbe(kSchwarz);
    d.setClipRegion(Leinwand::polygonRegion(QPolygon({QPoint(0, 0), QPoint(8, 0), QPoint(0, 8)}), FuellModus::Alternate));
    d.rectangle(0, 0, 8, 8);
    EXPECT_EQ(d.pixel(1, 1), kSchwarz);
    EXPECT_EQ(d.pixel(6, 6), kWeiss);
    d.resetClip();
    d.rectangle(0, 0, 8, 8);
    EXPECT_EQ(d.pixel(6, 6), kSchwarz);
    Leinwand leer(QSize(4, 4));
    leer.setClipRegion(QRegion());
    leer.rectangle(0, 0, 4, 4);
    EXPECT_EQ(leer.pixel(0, 0), kWeiss);
}

TEST(Leinwand, ColoursKeepRedInTheLowByteAndScanLinesHoldBlueGreenRed)
{
    Leinwand l(QSize(3, 2));
    l.setPixel(1, 1, rgbFarbe(1, 2, 3));
    EXPECT_EQ(l.pixel(1, 1), 0x030201u);
    const uchar *zeile = l.scanLine(1);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile[3], 3);
    EXPECT_EQ(zeile[4], 2);
    EXPECT_EQ(zeile[5], 1);
    l.scanLine(0)[0] = 0xFF; // blue of pixel 0
    l.scanLine(0)[1] = 0;
    l.scanLine(0)[2] = 0;
    EXPECT_EQ(l.pixel(0, 0), kBlau);
    EXPECT_EQ(l.pixel(3, 0), kKeineFarbe);
    EXPECT_EQ(l.pixel(-1, 0), kKeineFarbe);
    EXPECT_EQ(l.scanLine(2), nullptr);
    l.setStiftFarbe(kRot);
    l.moveTo(0, 1);
    l.lineTo(1, 1);
    EXPECT_EQ(l.bild().pixelColor(0, 1), QColor(255, 0, 0));
}

TEST(Leinwand, TextSitsInItsCellAndFillsTheBackgroundOnlyWhenOpaque)
{
    Leinwand l(QSize(200, 40));
    Schrift s;
    s.hoehe = -20;
    s.farbe = kSchwarz;
    l.setSchrift(s);
    l.setPinselStil(PinselStil::Clear);
    const int w = l.textBreite("Mauer"), h = l.textHoehe("Mauer");
    ASSERT_GT(w, 20);
    ASSERT_GE(h, 20);
    l.textOut(10, 5, "Mauer");
    EXPECT_EQ(l.position(), QPoint(10 + w, 5));
    int innen = 0, aussen = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (l.pixel(x, y) != kWeiss)
                ++(QRect(10, 5, w, h).contains(x, y) ? innen : aussen);
    EXPECT_GT(innen, 0);
    EXPECT_EQ(aussen, 0);
    EXPECT_EQ(l.pixel(10, 5), kWeiss);

    l.setPinsel(Pinsel{rgbFarbe(255, 255, 0), PinselStil::Solid, {}});
    l.setTextAusrichtung(textausrichtung::Right | textausrichtung::Top);
    l.textOut(190, 5, "Mauer");
    EXPECT_EQ(l.pixel(190 - w, 5), rgbFarbe(255, 255, 0));
    EXPECT_EQ(l.pixel(189, 5 + h - 1), rgbFarbe(255, 255, 0));
    EXPECT_EQ(l.pixel(190, 5), kWeiss);
}

TEST(Leinwand, HatchesLeaveOrFillTheGapsByTheBackgroundMode)
{
    for (const auto bk : {HintergrundModus::Transparent, HintergrundModus::Opaque}) {
        Leinwand l(QSize(16, 16));
        l.setStiftStil(StiftStil::Clear);
        l.setPinsel(Pinsel{kSchwarz, PinselStil::Horizontal, {}});
        l.setHintergrundModus(bk);
        l.setHintergrundFarbe(kRot);
        l.fillRect(QRect(0, 0, 16, 16));
        int schwarz = 0, luecken = 0;
        for (int y = 0; y < 16; ++y) {
            const Farbe f = l.pixel(5, y);
            schwarz += f == kSchwarz;
            luecken += f == (bk == HintergrundModus::Opaque ? kRot : kWeiss);
        }
        EXPECT_GE(schwarz, 2);
        EXPECT_EQ(schwarz + luecken, 16);
        // Horizontal lines: a whole row is one colour.
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(l.pixel(x, 0), l.pixel(0, 0));
    }
}

TEST(Leinwand, ACanvasOverAnotherDeviceDrawsThroughItsPainter)
{
    QImage geraet(10, 10, QImage::Format_RGB32);
    geraet.fill(Qt::white);
    {
        QPainter p(&geraet);
        Leinwand l(&p, geraet.size());
        EXPECT_FALSE(l.hatBild());
        EXPECT_EQ(l.pixel(1, 1), kKeineFarbe);
        l.setStiftFarbe(kRot);
        l.setPinselFarbe(kBlau);
        l.rectangle(1, 1, 6, 6);
        l.setStiftModus(StiftModus::Xor);
        l.setStiftFarbe(kWeiss);
        l.moveTo(0, 8);
        l.lineTo(9, 8);
        l.moveTo(0, 8);
        l.lineTo(9, 8);
    }
    EXPECT_EQ(geraet.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(geraet.pixelColor(3, 3), QColor(0, 0, 255));
    EXPECT_EQ(geraet.pixelColor(6, 6), QColor(255, 255, 255));
    EXPECT_EQ(geraet.pixelColor(4, 8), QColor(255, 255, 255));
}

TEST(Leinwand, ArcsRunCounterClockwiseFromTheStartRayToTheEndRay)
{
    auto quadranten = [](Leinwand &l) {
        // upper right, upper left, lower left, lower right of the circle in 0..20
        int q[4] = {0, 0, 0, 0};
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x)
                if (l.pixel(x, y) != kWeiss && x != 10 && y != 10)
                    ++q[y < 10 ? (x > 10 ? 0 : 1) : (x < 10 ? 2 : 3)];
        return std::vector<bool>{q[0] > 0, q[1] > 0, q[2] > 0, q[3] > 0};
    };
    Leinwand viertel(QSize(22, 22));
    viertel.arc(0, 0, 21, 21, 30, 10, 10, -5); // from the right to the top
    EXPECT_EQ(quadranten(viertel), std::vector<bool>({true, false, false, false}));
    Leinwand dreiviertel(QSize(22, 22));
    dreiviertel.arc(0, 0, 21, 21, 10, -5, 30, 10); // from the top round the left to the right
    EXPECT_EQ(quadranten(dreiviertel), std::vector<bool>({false, true, true, true}));
    Leinwand kuchen(QSize(22, 22));
    kuchen.setPinselFarbe(kRot);
    kuchen.pie(0, 0, 21, 21, 30, 10, 10, -5);
    EXPECT_EQ(kuchen.pixel(14, 6), kRot);
    EXPECT_EQ(kuchen.pixel(6, 14), kWeiss);
    EXPECT_EQ(kuchen.pixel(10, 10), kSchwarz); // the radii meet in the centre
}

TEST(Leinwand, RotatedPicturesAndTextClipPaths)
{
    QImage zwei(2, 1, QImage::Format_RGB32);
    zwei.setPixelColor(0, 0, QColor(255, 0, 0));
    zwei.setPixelColor(1, 0, QColor(0, 0, 255));
    Leinwand l(QSize(3, 3));
    const QPoint ecken[3] = {QPoint(1, 0), QPoint(1, 2), QPoint(0, 0)}; // a quarter turn clockwise
    l.plgBlt(ecken, zwei);
    EXPECT_EQ(l.pixel(0, 0), kRot);
    EXPECT_EQ(l.pixel(0, 1), kBlau);
    EXPECT_EQ(l.pixel(1, 0), kWeiss);
    EXPECT_EQ(l.pixel(0, 2), kWeiss);

    Leinwand t(QSize(80, 50));
    Schrift s;
    s.hoehe = -30;
    t.setSchrift(s);
    const QRect zelle(5, 5, t.textBreite("HH"), t.textHoehe("HH"));
    t.setClipTextPfad(5, 5, "HH");
    t.setPinselFarbe(kSchwarz);
    t.fillRect(QRect(0, 0, 80, 50));
    int innen = 0, aussen = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 80; ++x)
            if (t.pixel(x, y) == kSchwarz)
                ++(zelle.contains(x, y) ? innen : aussen);
    EXPECT_GT(innen, 50);
    EXPECT_LT(innen, zelle.width() * zelle.height() / 2);
    EXPECT_EQ(aussen, 0);
    t.resetClip();
    t.fillRect(QRect(0, 0, 80, 50));
    EXPECT_EQ(t.pixel(79, 49), kSchwarz);
    EXPECT_EQ(t.dpiX(), 96);
}

TEST(Leinwand, FloodFillCoversTheAreaOfOneColourOrRunsUpToTheBorder)
{
    for (const auto art : {FlutArt::Flaeche, FlutArt::Rand}) {
        Leinwand l(QSize(9, 7));
        l.setPinselStil(PinselStil::Clear);
        l.setStiftFarbe(kBlau);
        l.rectangle(1, 1, 8, 6);
        l.setPixel(4, 3, kRot); // an island inside
        l.setPinselFarbe(kSchwarz);
        if (art == FlutArt::Flaeche)
            l.floodFill(2, 2, kWeiss, art);
        else
            l.floodFill(2, 2, kBlau, art);
        EXPECT_EQ(l.pixel(2, 2), kSchwarz);
        EXPECT_EQ(l.pixel(6, 4), kSchwarz);
        EXPECT_EQ(l.pixel(1, 1), kBlau);
        EXPECT_EQ(l.pixel(0, 0), kWeiss);
        EXPECT_EQ(l.pixel(8, 6), kWeiss);
        EXPECT_EQ(l.pixel(4, 3), art == FlutArt::Flaeche ? kRot : kSchwarz);
    }
    // The fill colour may be the area's own: nothing changes and nothing hangs.
    Leinwand weiss(QSize(5, 5));
    weiss.setPinselFarbe(kWeiss);
    weiss.floodFill(2, 2, kWeiss, FlutArt::Flaeche);
    EXPECT_EQ(weiss.pixel(4, 4), kWeiss);
}

TEST(Leinwand, TextRectKeepsTheTextInsideItsRectangle)
{
    Leinwand l(QSize(120, 30));
    Schrift s;
    s.hoehe = -20;
    l.setSchrift(s);
    l.setPinsel(Pinsel{rgbFarbe(0, 255, 0), PinselStil::Solid, {}});
    l.textRect(QRect(10, 5, 20, 20), 10, 5, "Bemaßung");
    EXPECT_EQ(l.pixel(10, 5), rgbFarbe(0, 255, 0));
    EXPECT_EQ(l.pixel(29, 24), rgbFarbe(0, 255, 0));
    for (int y = 0; y < 30; ++y)
        for (int x = 30; x < 120; ++x)
            ASSERT_EQ(l.pixel(x, y), kWeiss) << x << "," << y;
    EXPECT_FALSE(l.clip());
}

TEST(Leinwand, LinesFarOutsideAreClippedToTheCanvasAndTheClipRectangle)
{
    Leinwand l(QSize(10, 10));
    l.moveTo(-2'000'000'000, 5);
    l.lineTo(2'000'000'000, 5);
    l.moveTo(-1'000'000'000, -1'000'000'000);
    l.lineTo(1'000'000'000, 1'000'000'000);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(l.pixel(x, 5), kSchwarz) << x;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(l.pixel(i, i), kSchwarz) << i;
    EXPECT_EQ(l.pixel(3, 4), kWeiss);

    Leinwand k(QSize(10, 10));
    k.setClipRect(QRect(2, 2, 3, 3));
    k.polyline(QPolygon({QPoint(0, 3), QPoint(9, 3), QPoint(9, 9), QPoint(3, 9), QPoint(3, 0)}));
    EXPECT_EQ(muster(k, QRect(0, 0, 10, 10)),
              QStringList({"..........", "..........", "...#......", "..###.....", "...#......", "..........",
                           "..........", "..........", "..........", ".........."}));
}

TEST(Leinwand, StyledThinPensRepeatTheirDashesAcrossAPolylineAndFillGapsWhenOpaque)
{
    const struct { StiftStil stil; const char *anfang; } faelle[] = {
        {StiftStil::Dot, "###...###...###..."},
        {StiftStil::Dash, "##################......######"},
        {StiftStil::DashDot, "#########......###......#########"},
        {StiftStil::DashDotDot, "#########...###...###...#########"},
    };
    for (const auto &f : faelle) {
        const QString erwartet = QString::fromLatin1(f.anfang);
        Leinwand l(QSize(40, 3));
        l.setPinselStil(PinselStil::Clear);
        l.setStiftStil(f.stil);
        // Two segments: the pattern goes on where the first one stopped.
        l.polyline(QPolygon({QPoint(0, 1), QPoint(10, 1), QPoint(40, 1)}));
        EXPECT_EQ(muster(l, QRect(0, 1, int(erwartet.size()), 1)), QStringList({erwartet})) << int(f.stil);
    }
    Leinwand opak(QSize(12, 1));
    opak.setPinsel(Pinsel{kRot, PinselStil::Solid, {}});
    opak.setStiftStil(StiftStil::Dot);
    opak.moveTo(0, 0);
    opak.lineTo(12, 0);
    EXPECT_EQ(opak.pixel(0, 0), kSchwarz);
    EXPECT_EQ(opak.pixel(4, 0), kRot);
    EXPECT_EQ(opak.pixel(6, 0), kSchwarz);
}

TEST(Leinwand, ACanvasWithItsOwnPainterRecordsOntoAPicture)
{
    QPicture bild;
    {
        Leinwand l(&bild);
        EXPECT_FALSE(l.hatBild());
        l.setStiftFarbe(kRot);
        l.setPinselFarbe(kBlau);
        l.rectangle(2, 2, 8, 8);
        l.beenden();
        l.rectangle(0, 0, 10, 10); // after the end: nothing, and no crash
        l.setPixel(0, 0, kRot);
    }
    QImage ziel(12, 12, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    {
        QPainter p(&ziel);
        bild.play(&p);
    }
    EXPECT_EQ(ziel.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(ziel.pixelColor(4, 4), QColor(0, 0, 255));
    EXPECT_EQ(ziel.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(ziel.pixelColor(8, 8), QColor(255, 255, 255));
}

TEST(Leinwand, AWrappedPainterKeepsItsTransform)
{
    QImage geraet(20, 20, QImage::Format_RGB32);
    geraet.fill(Qt::white);
    {
        QPainter p(&geraet);
        p.scale(2, 2); // a printer page drawn in screen pixels
        Leinwand l(&p, QSize(10, 10));
        l.setPinselFarbe(kBlau);
        l.fillRect(QRect(1, 1, 2, 2));
        Schrift s;
        s.hoehe = -4;
        l.setSchrift(s);
        l.setPinsel(Pinsel{kRot, PinselStil::Solid, {}});
        l.textOut(6, 6, "x");
        l.fillRect(QRect(0, 9, 1, 1));
    }
    EXPECT_EQ(geraet.pixelColor(2, 2), QColor(0, 0, 255));
    EXPECT_EQ(geraet.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(geraet.pixelColor(6, 6), QColor(255, 255, 255));
    EXPECT_EQ(geraet.pixelColor(1, 1), QColor(255, 255, 255));
    EXPECT_EQ(geraet.pixelColor(12, 12), QColor(255, 0, 0)); // the text background, scaled too
    EXPECT_EQ(geraet.pixelColor(1, 19), QColor(255, 0, 0));  // and after the text
}

TEST(Leinwand, CoordinatesAtTheEndsOfTheIntRangeFillTheCanvasWithoutOverflow)
{
    // A metafile's damaged record can put any int here, and a pen as wide as the range.
    Leinwand l(QSize(8, 7));
    l.setStiftFarbe(kBlau);
    l.setPinselFarbe(kRot);
    l.setStiftBreite(INT_MAX);
    l.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    l.setStiftBreite(1);
    l.ellipse(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    l.roundRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    EXPECT_EQ(l.pixel(4, 3), kRot);
}

// A thin line across the whole int range meets the canvas after some 2^31 steps: its pixels
// there are the diagonal's, worked out without a product beyond 64 bits.
TEST(Leinwand, AThinLineAcrossTheWholeIntRangeSetsItsDiagonalOnTheCanvas)
{
    Leinwand l(QSize(40, 30));
    l.setStiftFarbe(kBlau);
    l.setStiftBreite(1);
    l.polyline(QPolygon({QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)}));
    for (int k : {0, 7, 29})
        EXPECT_EQ(l.pixel(k, k), kBlau) << k;
    EXPECT_NE(l.pixel(5, 9), kBlau);
}

// A wide stroke without length is set pixel by pixel: the same pixels as the painter's dot
// (drawn here through three equal points, which the shortcut leaves to the painter), on both
// image formats, at the edges and inside a clip rectangle.
TEST(LeinwandPunkt, WideStrokeWithoutLengthSetsThePaintersPixels)
{
    for (const zd::Pixelformat format : {zd::Pixelformat::Bit24, zd::Pixelformat::Bit32}) {
        for (int breite = 2; breite <= 9; ++breite) {
            for (const QPoint p : {QPoint(20, 15), QPoint(0, 0), QPoint(39, 29), QPoint(-2, 12), QPoint(24, 8)}) {
                SCOPED_TRACE(::testing::Message() << int(format) << " " << breite << " " << p.x() << "," << p.y());
                zd::Leinwand kurz(QSize(40, 30), format), lang(QSize(40, 30), format);
                for (zd::Leinwand *c : {&kurz, &lang}) {
                    // A background that is not one colour, so only the dot may differ.
                    for (int y = 0; y < 30; ++y)
                        for (int x = 0; x < 40; ++x)
                            c->setPixel(x, y, zd::rgbFarbe(x * 6, y * 8, 90));
                    c->setClipRect(QRect(4, 4, 26, 20));
                    c->setStift(zd::Stift{zd::rgbFarbe(200, 10, 30), breite, zd::StiftStil::Solid, zd::StiftModus::Copy});
                }
                kurz.polyline(QPolygon{p, p});
                lang.polyline(QPolygon{p, p, p});
                EXPECT_TRUE(kurz.bild() == lang.bild());
            }
        }
    }
}

namespace {

// The pixels of the closed rule for a thin line: step i at the rounded (2 i d + D) / (2 D)
// across, those inside the clip, on white.
QImage linienregel(QPoint von, QPoint bis, const QRect &clip, QSize groesse)
{
    const std::int64_t dx = std::int64_t(bis.x()) - von.x(), dy = std::int64_t(bis.y()) - von.y();
    const std::int64_t adx = std::abs(dx), ady = std::abs(dy), lang = std::max(adx, ady);
    QImage soll(groesse, QImage::Format_RGB32);
    soll.fill(Qt::white);
    for (std::int64_t i = 0; i < lang; ++i) {
        const std::int64_t x = adx >= ady ? von.x() + (dx < 0 ? -i : i)
                                          : von.x() + (dx < 0 ? -1 : 1) * ((2 * i * adx + ady) / (2 * ady));
        const std::int64_t y = adx >= ady ? von.y() + (dy < 0 ? -1 : 1) * ((2 * i * ady + adx) / (2 * adx))
                                          : von.y() + (dy < 0 ? -i : i);
        if (clip.contains(int(x), int(y)))
            soll.setPixel(int(x), int(y), qRgb(200, 10, 30));
    }
    return soll;
}

// The same line set straight and through the canvas's own lineTo, which must give the rule's
// pixels.
void linievergleichen(zd::Pixelformat format, QPoint von, QPoint bis, const QRect &clip)
{
    SCOPED_TRACE(::testing::Message() << von.x() << "," << von.y() << " " << bis.x() << "," << bis.y());
    zd::Leinwand direkt(QSize(40, 30), format), linie(QSize(40, 30), format);
    for (zd::Leinwand *c : {&direkt, &linie}) {
        c->setClipRect(clip);
        c->setStift(zd::Stift{zd::rgbFarbe(200, 10, 30), 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
    }
    zd::Direktlinien d(direkt);
    ASSERT_TRUE(d.bereit());
    d.linie(von, bis, zd::rgbFarbe(200, 10, 30));
    linie.moveTo(von.x(), von.y());
    linie.lineTo(bis.x(), bis.y());
    EXPECT_TRUE(direkt.bild() == linie.bild());
    EXPECT_TRUE(direkt.bild().convertToFormat(QImage::Format_RGB32) == linienregel(von, bis, clip, QSize(40, 30)));
}

} // namespace

// Thin lines set straight: the pixels of the closed rule, for lines in every direction, partly
// or wholly outside the clip, and in both formats; the canvas's own lineTo sets the same ones.
TEST(LeinwandDirektlinien, SetThePixelsOfTheLineRule)
{
    std::mt19937 zufall(17);
    std::uniform_int_distribution<int> ort(-30, 70), weit(-3000, 3000);
    const QRect clip(5, 3, 31, 22);
    for (const zd::Pixelformat format : {zd::Pixelformat::Bit24, zd::Pixelformat::Bit32}) {
        for (int n = 0; n < 400; ++n) {
            const bool fern = n % 5 == 0;
            const QPoint von(ort(zufall), ort(zufall));
            const QPoint bis = fern ? QPoint(weit(zufall), weit(zufall)) : QPoint(ort(zufall), ort(zufall));
            linievergleichen(format, von, bis, clip);
        }
    }
}

// Strokes of up to three steps, which small arcs and outlines are made of, set by their own
// shortcut: every direction, from inside the clip, its corners and edges and just outside.
TEST(LeinwandDirektlinien, ShortStrokesSetThePixelsOfTheLineRule)
{
    const QRect clip(5, 3, 31, 22);
    const QPoint starts[] = {{20, 12}, clip.topLeft(), clip.bottomRight(), clip.topRight(), clip.bottomLeft(),
                             {5, 12}, {20, 3}, {4, 12}, {20, 25}, {36, 2}};
    for (const zd::Pixelformat format : {zd::Pixelformat::Bit24, zd::Pixelformat::Bit32})
        for (const QPoint von : starts)
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    linievergleichen(format, von, von + QPoint(dx, dy), clip);
}

// A thin solid polyline sets the pixels of its segments drawn one by one: through a clip, with
// points repeated and far off.
TEST(LeinwandDirektlinien, AThinSolidPolylineIsItsSegmentsDrawnOneByOne)
{
    std::mt19937 zufall(23);
    std::uniform_int_distribution<int> ort(-30, 70), weit(-3000, 3000), anzahl(2, 12);
    for (const zd::Pixelformat format : {zd::Pixelformat::Bit24, zd::Pixelformat::Bit32})
        for (int n = 0; n < 200; ++n) {
            QPolygon zug;
            for (int k = anzahl(zufall); k > 0; --k)
                zug << (k % 7 == 0 ? QPoint(weit(zufall), weit(zufall)) : QPoint(ort(zufall), ort(zufall)));
            if (n % 3 == 0)
                zug << zug.back();
            zd::Leinwand ganz(QSize(40, 30), format), einzeln(QSize(40, 30), format);
            for (zd::Leinwand *c : {&ganz, &einzeln}) {
                if (n % 2)
                    c->setClipRect(QRect(5, 3, 31, 22));
                c->setStift(zd::Stift{zd::rgbFarbe(20, 110, 230), 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
            }
            ganz.polyline(zug);
            for (qsizetype i = 0; i + 1 < zug.size(); ++i) {
                einzeln.moveTo(zug[i].x(), zug[i].y());
                einzeln.lineTo(zug[i + 1].x(), zug[i + 1].y());
            }
            EXPECT_TRUE(ganz.bild() == einzeln.bild()) << n;
        }
}

// A chain set at once sets what its strokes set one by one: small chains of short steps (with
// points repeated, which the chain leaves out), inside the clip, over its edges and corners and outside, with a step
// of three or more or a far point among them, and chains longer than the short ones.
TEST(LeinwandDirektlinien, AChainSetsThePixelsOfItsStrokesOneByOne)
{
    std::mt19937 zufall(29);
    std::uniform_int_distribution<int> schritt(-2, 2), start(2, 37), anzahl(2, 24), wahl(0, 39);
    const QRect clip(5, 3, 31, 22);
    for (const zd::Pixelformat format : {zd::Pixelformat::Bit24, zd::Pixelformat::Bit32})
        for (int n = 0; n < 600; ++n) {
            std::vector<int> x{start(zufall) % 40}, y{start(zufall) % 30};
            const int laenge = n % 50 == 0 ? 64 + n % 3 : anzahl(zufall);
            while (int(x.size()) < laenge) {
                const int w = wahl(zufall);
                const int dx = w == 0 ? 3 + n % 7 : w < 8 ? 0 : schritt(zufall), dy = w == 1 ? -7 : w < 8 ? 0 : schritt(zufall);
                x.push_back(w == 2 ? 3000 : x.back() + dx);
                y.push_back(w == 2 ? -40 : y.back() + dy);
            }
            SCOPED_TRACE(::testing::Message() << n << " at " << x[0] << "," << y[0]);
            zd::Leinwand ganz(QSize(40, 30), format), einzeln(QSize(40, 30), format);
            for (zd::Leinwand *c : {&ganz, &einzeln})
                if (n % 4 != 3)
                    c->setClipRect(clip);
            const zd::Farbe f = zd::rgbFarbe(20, 110, 230);
            zd::Direktlinien g(ganz), e(einzeln);
            ASSERT_TRUE(g.bereit() && e.bereit());
            // The chain as its points come, each that repeats the one before left out.
            std::vector<int> kx{x[0]}, ky{y[0]};
            for (std::size_t k = 1; k < x.size(); ++k)
                if (x[k] != kx.back() || y[k] != ky.back()) {
                    kx.push_back(x[k]);
                    ky.push_back(y[k]);
                }
            const int m = int(kx.size());
            g.kette(kx.data(), ky.data(), m, zd::Direktlinien::mass(kx.data(), ky.data(), m), f);
            for (std::size_t k = 1; k < x.size(); ++k)
                e.linie(QPoint(x[k - 1], y[k - 1]), QPoint(x[k], y[k]), f);
            EXPECT_TRUE(ganz.bild() == einzeln.bild());
        }
}

TEST(LeinwandDirektlinien, RefuseWhatTheyCannotDrawAlike)
{
    const auto bereit = [](const std::function<void(zd::Leinwand &)> &setzen) {
        zd::Leinwand c(QSize(20, 20));
        setzen(c);
        return zd::Direktlinien(c).bereit();
    };
    EXPECT_TRUE(bereit([](zd::Leinwand &) {}));
    EXPECT_TRUE(bereit([](zd::Leinwand &c) { c.setClipRect(QRect(2, 2, 5, 5)); }));
    EXPECT_FALSE(bereit([](zd::Leinwand &c) { c.setStiftModus(zd::StiftModus::Xor); }));
    EXPECT_FALSE(bereit([](zd::Leinwand &c) { c.setStiftStil(zd::StiftStil::Dot); }));
    EXPECT_FALSE(bereit([](zd::Leinwand &c) {
        c.setClipRegion(QRegion(QRect(0, 0, 4, 4)) + QRegion(QRect(10, 10, 4, 4)));
    }));
    QImage fremd(20, 20, QImage::Format_RGB32);
    QPainter p(&fremd);
    zd::Leinwand aufmaler(&p, QSize(20, 20));
    EXPECT_FALSE(zd::Direktlinien(aufmaler).bereit());
}

// Rectangles with a solid brush or none and a thin pen or none are set straight on an own
// image; they must match what the painter sets on a canvas over the same kind of image.
TEST(LeinwandRechteck, SameAsThePainterForSolidBrushesAndThinPens)
{
    const QRect boxen[] = {QRect(QPoint(3, 4), QPoint(20, 15)), QRect(QPoint(-5, -5), QPoint(50, 40)),
                           QRect(QPoint(10, 10), QPoint(11, 11)), QRect(QPoint(0, 0), QPoint(39, 0)),
                           QRect(QPoint(7, 2), QPoint(7, 25)),  QRect(QPoint(30, 20), QPoint(60, 70)),
                           QRect(QPoint(-20, 5), QPoint(2, 9))};
    const std::optional<QRect> clips[] = {std::nullopt, QRect(4, 6, 20, 12), QRect(100, 100, 5, 5)};
    struct Stiftfall {
        StiftStil stil;
        int breite;
    };
    for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32})
        for (const QRect &b : boxen)
            for (const auto &clip : clips)
                for (const Stiftfall s : {Stiftfall{StiftStil::Solid, 1}, Stiftfall{StiftStil::Solid, 0},
                                          Stiftfall{StiftStil::Clear, 1}, Stiftfall{StiftStil::InsideFrame, 1},
                                          Stiftfall{StiftStil::Dash, 1}})
                    for (const PinselStil p : {PinselStil::Solid, PinselStil::Clear}) {
                        SCOPED_TRACE(::testing::Message() << int(format) << " " << b.x() << "," << b.y() << " "
                                                          << b.width() << "x" << b.height() << " clip "
                                                          << bool(clip) << " pen " << int(s.stil) << "/" << s.breite
                                                          << " brush " << int(p));
                        Leinwand eigen(QSize(40, 30), format);
                        QImage fremdbild = eigen.bild().copy();
                        QPainter maler(&fremdbild);
                        Leinwand fremd(&maler, QSize(40, 30));
                        for (Leinwand *c : {&eigen, &fremd}) {
                            if (clip)
                                c->setClipRect(*clip);
                            c->setStift(Stift{rgbFarbe(200, 10, 30), s.breite, s.stil, StiftModus::Copy});
                            c->setPinsel(Pinsel{rgbFarbe(20, 150, 60), p, QImage()});
                            c->rectangle(b.left(), b.top(), b.right() + 1, b.bottom() + 1);
                        }
                        maler.end();
                        EXPECT_TRUE(eigen.bild() == fremdbild);
                    }
}

// Gathered lines set the same pixels in the same order as lines drawn at once, whatever is drawn
// or read between them: clips, dashes, painter figures, pen modes that read the picture.
TEST(Leinwand, GatheredLinesSetThePixelsOfLinesDrawnAtOnce)
{
    for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32}) {
        SCOPED_TRACE(int(format));
        Leinwand sofort(QSize(700, 600), format), gesammelt(QSize(700, 600), format);
        gesammelt.setLinienSammeln(true);
        std::mt19937 zufall(7);
        std::uniform_int_distribution<int> ort(-100, 799), lang(-300, 300), farbe(0, 0xFFFFFF);
        const auto linien = [&](int n) {
            std::vector<std::pair<QPoint, QPoint>> l;
            for (int i = 0; i < n; ++i) {
                const QPoint a(ort(zufall), ort(zufall));
                l.emplace_back(a, a + QPoint(lang(zufall), lang(zufall)));
            }
            const std::vector<Farbe> f = [&] {
                std::vector<Farbe> v;
                for (int i = 0; i < n; ++i)
                    v.push_back(Farbe(farbe(zufall)));
                return v;
            }();
            return [l, f](Leinwand &c) {
                for (std::size_t i = 0; i < l.size(); ++i) {
                    c.setStift(Stift{f[i], 1, StiftStil::Solid, StiftModus::Copy});
                    c.moveTo(l[i].first.x(), l[i].first.y());
                    c.lineTo(l[i].second.x(), l[i].second.y());
                }
            };
        };
        const std::vector<std::function<void(Leinwand &)>> schritte = {
            linien(70000),
            [](Leinwand &c) {
                c.setStift(Stift{kBlau, 1, StiftStil::Dash, StiftModus::Copy});
                c.moveTo(0, 300);
                c.lineTo(699, 310);
                c.setClipRect(QRect(100, 90, 400, 300));
            },
            linien(6000),
            [](Leinwand &c) {
                c.resetClip();
                c.setPinsel(Pinsel{kRot, PinselStil::Solid, QImage()});
                c.setStift(Stift{kSchwarz, 3, StiftStil::Solid, StiftModus::Copy});
                c.ellipse(200, 150, 500, 450);
            },
            linien(5000),
            [](Leinwand &c) {
                c.setStift(Stift{kWeiss, 1, StiftStil::Solid, StiftModus::Xor});
                for (int y = 0; y < 600; y += 7) {
                    c.moveTo(0, y);
                    c.lineTo(699, 599 - y);
                }
            },
            linien(200),
            [](Leinwand &c) {
                // from far outside across the canvas, one of more than 2^30 steps
                c.setStift(Stift{kRot, 1, StiftStil::Solid, StiftModus::Copy});
                c.moveTo(-300000000, -200000000);
                c.lineTo(300000700, 200000600);
                c.moveTo(-1000000000, 700000300);
                c.lineTo(1000000700, -699999700);
            },
            linien(100),
        };
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            schritte[i](sofort);
            schritte[i](gesammelt);
            if (i == 4) {
                EXPECT_EQ(gesammelt.pixel(350, 300), sofort.pixel(350, 300));
            }
        }
        gesammelt.setLinienSammeln(false);
        EXPECT_TRUE(gesammelt.bild() == sofort.bild());
        QImage weiss(sofort.bild().size(), sofort.bild().format());
        weiss.fill(Qt::white);
        EXPECT_FALSE(sofort.bild() == weiss);
    }
}

// Wide strokes too long or too wide for the painter's rows are gathered as their round-ended
// shape: the painter's pixels but at its flattened ends, a few a stroke, each on the shape's
// edge; every direction and width, through a clip. From far beyond the canvas, where the
// painter's own stroke strays by pixels, they are the pixels whose centres lie in the shape.
TEST(Leinwand, LongWideStrokesGatheredAreThePaintersShapeButAtTheirEnds)
{
    std::mt19937 zufall(5);
    std::uniform_int_distribution<int> ort(0, 400), lang(-300, 300), breit(2, 40);
    int anders = 0, striche = 0;
    qint64 gesetzt = 0;
    for (int i = 0; i < 100; ++i) {
        const int breite = i < 8 ? 2 + i : breit(zufall);
        QPoint von(ort(zufall), ort(zufall) * 3 / 4), bis = von + QPoint(lang(zufall), lang(zufall));
        if (i % 40 == 0)
            bis = von + QPoint(lang(zufall), 0);
        if (i % 40 == 1)
            bis = von + QPoint(0, lang(zufall));
        const bool fern = i % 40 == 2;
        if (fern) {
            von = QPoint(-3000000, -2000000);
            bis = QPoint(3000400, 2000300);
        }
        // at the ends of the int range: the painter's, without an overflow
        const bool rand = i % 40 == 3;
        if (rand) {
            von = QPoint(std::numeric_limits<int>::min(), 150);
            bis = QPoint(std::numeric_limits<int>::max(), 150);
        }
        if (std::abs(std::int64_t{bis.x()} - von.x()) <= 127 && std::abs(std::int64_t{bis.y()} - von.y()) <= 127 &&
            breite <= 16)
            continue;
        const bool clip = i % 3 == 0;
        SCOPED_TRACE(::testing::Message() << von.x() << "," << von.y() << " " << bis.x() << "," << bis.y() << " width "
                                          << breite << " clip " << clip);
        const QRect rahmen = clip ? QRect(50, 40, 250, 170) : QRect(0, 0, 400, 300);
        for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32}) {
            Leinwand maler(QSize(400, 300), format), gesammelt(QSize(400, 300), format);
            gesammelt.setLinienSammeln(true);
            if (clip)
                gesammelt.setClipRect(rahmen);
            gesammelt.setStift(Stift{kBlau, breite, StiftStil::Solid, StiftModus::Copy});
            gesammelt.polyline(QPolygon{von, bis});
            gesammelt.setLinienSammeln(false);
            {
                QPainter &p = *maler.painter();
                p.setClipRect(rahmen);
                p.setPen(QPen(alsQColor(kBlau), breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPolyline(QPolygon{von, bis});
            }
            const double ax = von.x(), ay = von.y(), dx = bis.x() - ax, dy = bis.y() - ay;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 400; ++x) {
                    // the centre's distance from the segment
                    const double px = x + 0.5, py = y + 0.5;
                    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                    const double d = std::hypot(ax + t * dx - px, ay + t * dy - py);
                    const bool a = gesammelt.pixel(x, y) == kBlau;
                    gesetzt += a;
                    if (fern) {
                        if (std::fabs(d - breite / 2.0) > 1e-3) {
                            EXPECT_EQ(a, d < breite / 2.0 && rahmen.contains(x, y)) << x << "," << y;
                        }
                        continue;
                    }
                    if (a == (maler.pixel(x, y) == kBlau))
                        continue;
                    EXPECT_FALSE(rand) << x << "," << y;
                    ++anders;
                    EXPECT_LT(std::fabs(d - breite / 2.0), 1.0) << x << "," << y << (a ? " extra" : " missing");
                }
            ++striche;
        }
    }
    EXPECT_GT(striche, 120);
    EXPECT_GT(gesetzt, qint64(striche) * 1000);
    EXPECT_LT(anders, 4 * striche);
}

// Wide strokes set or gathered as the rows the painter sets are the painter's pixels wherever
// they lie: every direction, both ends of the page and beyond it, lines and two-point
// polylines, a clip that changes within a lot set on several threads, painter figures and thin
// lines among them, the longest of the widest pen.
TEST(Leinwand, WideStrokesSetOrGatheredAreThePaintersPixels)
{
    for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32}) {
        SCOPED_TRACE(int(format));
        Leinwand maler(QSize(330, 240), format), sofort(QSize(330, 240), format), gesammelt(QSize(330, 240), format);
        gesammelt.setLinienSammeln(true);
        std::optional<QRect> malerclip;
        // The painter itself strokes the wide lines of the reference, with the pen the canvas
        // gives it.
        const auto zeichnen = [&](Leinwand &c, QPoint von, QPoint bis, int breite, Farbe f, bool zug, bool lang = false) {
            c.setStift(Stift{f, breite, StiftStil::Solid, StiftModus::Copy});
            if (&c == &maler && breite > 1 && von != bis && !lang) {
                QPainter &p = *c.painter();
                if (malerclip)
                    p.setClipRect(*malerclip);
                else
                    p.setClipping(false);
                p.setPen(QPen(alsQColor(f), breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                if (zug)
                    p.drawPolyline(QPolygon{von, bis});
                else
                    p.drawLine(von, bis);
                return;
            }
            if (zug) {
                c.polyline(QPolygon{von, bis});
            } else if (lang) {
                c.polyline(QPolygon{von, (von + bis) / 2, bis});
            } else {
                c.moveTo(von.x(), von.y());
                c.lineTo(bis.x(), bis.y());
            }
        };
        std::mt19937 zufall(11);
        std::uniform_int_distribution<int> ort(-30, 360), kurz(-24, 24), lang(-200, 200), art(0, 19), farbe(0, 0xFFFFFF);
        for (int i = 0; i < 72000; ++i) {
            const int a = art(zufall);
            // three of four lines thin, so that many are gathered quickly; the rest 2 to 5 wide,
            // and now and then as wide as a pen zoomed in
            const int breite = a < 15 ? 1 : a < 19 ? a - 13 : i % 10 == 9 ? 17 + i / 10 % 24 : 6;
            const QPoint von(ort(zufall), ort(zufall));
            // now and then a figure the painter draws, which sets those gathered before it
            const bool weit = i % 8000 == 7999;
            const QPoint bis = von + (weit ? QPoint(lang(zufall), lang(zufall)) : QPoint(kurz(zufall), kurz(zufall)));
            const bool zug = art(zufall) < 10;
            const Farbe f = Farbe(farbe(zufall));
            const bool clip = i % 20000 == 10000, ohne = i % 20000 == 15000;
            if (clip)
                malerclip = QRect(40, 25, 200, 150);
            if (ohne)
                malerclip.reset();
            for (Leinwand *c : {&maler, &sofort, &gesammelt}) {
                if (clip)
                    c->setClipRect(QRect(40, 25, 200, 150));
                if (ohne)
                    c->resetClip();
                zeichnen(*c, von, bis, breite, f, zug && !weit, weit);
            }
        }
        // the longest strokes of the widest pens
        for (const int breite : {16, 27, 40})
            for (const QPoint d : {QPoint(127, 127), QPoint(-127, 90), QPoint(127, -3), QPoint(0, -127)})
                for (Leinwand *c : {&maler, &sofort, &gesammelt})
                    zeichnen(*c, QPoint(160, 110), QPoint(160, 110) + d, breite, kBlau, true);
        gesammelt.setLinienSammeln(false);
        for (Leinwand *c : {&sofort, &gesammelt}) {
            int anders = 0;
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 330; ++x)
                    anders += c->pixel(x, y) != maler.pixel(x, y);
            EXPECT_EQ(anders, 0) << (c == &sofort ? "set at once" : "gathered");
        }
    }
}

// Wide strokes a lot meets for the first time wait for their rows, which are learnt on several
// threads when the lot is set: the painter's pixels all the same, on 32 bits and then on 24
// (which takes the rows learnt on 32), and for a canvas that draws a stroke while the lot
// still waits for its rows.
TEST(Leinwand, WideStrokesLearntWithTheirLotAreThePaintersPixels)
{
    struct Strich {
        QPoint von, bis;
        int breite;
        bool zug;
        Farbe farbe;
    };
    std::mt19937 zufall(23);
    // widths no other test gathers short strokes of, so their rows are new here
    std::uniform_int_distribution<int> ort(-20, 350), lang(-127, 127), breit(6, 8), farbe(0, 0xFFFFFF);
    std::vector<Strich> striche;
    for (int i = 0; i < 3000; ++i) {
        const QPoint von(ort(zufall), ort(zufall) * 2 / 3);
        striche.push_back(Strich{von, von + QPoint(lang(zufall), lang(zufall)), breit(zufall), i % 2 == 0,
                                 Farbe(farbe(zufall))});
    }
    const auto malen = [](Leinwand &c, const Strich &s) {
        QPainter &p = *c.painter();
        p.setPen(QPen(alsQColor(s.farbe), s.breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (s.zug)
            p.drawPolyline(QPolygon{s.von, s.bis});
        else
            p.drawLine(s.von, s.bis);
    };
    const auto ziehen = [](Leinwand &c, const Strich &s) {
        c.setStift(Stift{s.farbe, s.breite, StiftStil::Solid, StiftModus::Copy});
        if (s.zug) {
            c.polyline(QPolygon{s.von, s.bis});
        } else {
            c.moveTo(s.von.x(), s.von.y());
            c.lineTo(s.bis.x(), s.bis.y());
        }
    };
    const auto unterschiede = [](Leinwand &a, Leinwand &b) {
        int n = 0;
        for (int y = 0; y < a.hoehe(); ++y)
            for (int x = 0; x < a.breite(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    for (const Pixelformat format : {Pixelformat::Bit32, Pixelformat::Bit24}) {
        SCOPED_TRACE(int(format));
        Leinwand maler(QSize(330, 240), format), gesammelt(QSize(330, 240), format);
        Leinwand einzelnmaler(QSize(330, 240), format), einzeln(QSize(330, 240), format);
        gesammelt.setLinienSammeln(true);
        for (std::size_t i = 0; i < striche.size(); ++i) {
            malen(maler, striche[i]);
            ziehen(gesammelt, striche[i]);
            if (i % 50 == 0) {
                malen(einzelnmaler, striche[i]);
                ziehen(einzeln, striche[i]);
            }
        }
        gesammelt.setLinienSammeln(false);
        EXPECT_EQ(unterschiede(gesammelt, maler), 0);
        EXPECT_EQ(unterschiede(einzeln, einzelnmaler), 0);
        QImage weiss(maler.bild().size(), maler.bild().format());
        weiss.fill(Qt::white);
        EXPECT_FALSE(gesammelt.bild() == weiss);
    }
}

// Strokes set beside the caller by threads that own bands of rows are the picture drawn
// straight: overlaps of many colours across the bands' edges, strokes on a band's first and
// last row, strokes clipped at the canvas's edge, chains, wide strokes and painter figures
// drawn between them, on surfaces of one row and of odd heights, past the list's ring.
TEST(Leinwand, StrokesSetBesideTheCallerInBandsAreThePictureDrawnStraight)
{
    struct Fall {
        QSize groesse;
        unsigned faeden;
        int striche;
    };
    // The large case lists more words than the ring holds, mostly in full lots.
    constexpr int kRingvoll = int(Strichliste::kRing * Strichliste::kStueck);
    for (const Fall fall : {Fall{QSize(301, 1), 4, 2000}, Fall{QSize(97, 7), 3, 5000}, Fall{QSize(640, 481), 4, kRingvoll},
                            Fall{QSize(200, 3), 4, 3000}})
        for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32}) {
            SCOPED_TRACE(QStringLiteral("%1x%2 %3 threads, format %4")
                             .arg(fall.groesse.width()).arg(fall.groesse.height()).arg(fall.faeden).arg(int(format))
                             .toStdString());
            const int w = fall.groesse.width(), h = fall.groesse.height();
            std::mt19937 zufall(11);
            std::uniform_int_distribution<int> x(-3, w + 2), y(-3, h + 2), schritt(-4, 4), farbe(0, 0xFFFFFF),
                art(0, 99);
            struct Strich {
                QPoint von, bis;
                Farbe farbe;
                int art;
            };
            std::vector<Strich> striche;
            // The bands' edges and the rows either side: horizontal and vertical strokes there.
            for (unsigned t = 0; t <= fall.faeden; ++t) {
                const int rand = int(std::int64_t(h) * t / fall.faeden);
                for (const int r : {rand - 1, rand, rand + 1})
                    if (r >= 0 && r < h) {
                        striche.push_back({QPoint(0, r), QPoint(std::min(w - 1, 120), r), Farbe(farbe(zufall)), 0});
                        striche.push_back({QPoint(5, r), QPoint(5, std::max(0, r - 3)), Farbe(farbe(zufall)), 0});
                        striche.push_back({QPoint(7, std::max(0, r - 3)), QPoint(7, std::min(h - 1, r + 3)), Farbe(farbe(zufall)), 0});
                    }
            }
            for (int i = 0; i < fall.striche; ++i) {
                const QPoint a(x(zufall), y(zufall));
                const int k = art(zufall);
                // Mostly short strokes in a few colours, so later ones overwrite earlier ones.
                const Farbe f = k < 60 ? Farbe(rgbFarbe(k % 3 * 100, 50, 200)) : Farbe(farbe(zufall));
                striche.push_back({a, a + QPoint(schritt(zufall) * (k == 7 ? 40 : 1), schritt(zufall)), f, k});
            }
            const auto zeichnen = [&](Leinwand &c) {
                c.setStift(Stift{kSchwarz, 1, StiftStil::Solid, StiftModus::Copy});
                std::optional<Direktlinien> d;
                for (std::size_t i = 0; i < striche.size(); ++i) {
                    const Strich &s = striche[i];
                    if (!d)
                        d.emplace(c);
                    ASSERT_TRUE(d->bereit());
                    // Few enough waits between that the list stays on in the large case.
                    const std::size_t takt = std::min<std::size_t>(20000, striche.size() / 5 + 1), stelle = i % takt;
                    if (stelle == takt / 7) {
                        // a chain of small steps
                        const int px[] = {s.von.x(), s.von.x() + 1, s.von.x() + 2, s.von.x() + 2};
                        const int py[] = {s.von.y(), s.von.y() + 1, s.von.y() + 1, s.von.y() + 3};
                        d->kette(px, py, 4, Direktlinien::mass(px, py, 4), s.farbe);
                    } else if (stelle == takt / 3) {
                        d->breit(s.von, s.bis + QPoint(3, 0), 3, s.farbe);
                    } else if (stelle == takt / 2) {
                        // a painter figure and an XOR line read and write the picture between
                        d.reset();
                        c.setPinsel(Pinsel{s.farbe, PinselStil::Solid, QImage()});
                        c.ellipse(s.von.x(), s.von.y(), s.von.x() + 9, s.von.y() + 5);
                        c.setStift(Stift{kWeiss, 1, StiftStil::Solid, StiftModus::Xor});
                        c.moveTo(0, s.von.y());
                        c.lineTo(w, s.bis.y());
                        c.setStift(Stift{kSchwarz, 1, StiftStil::Solid, StiftModus::Copy});
                    } else {
                        d->linie(s.von, s.bis, s.farbe);
                    }
                }
            };
            Leinwand gerade(fall.groesse, format), nebenher(fall.groesse, format);
            zeichnen(gerade);
            nebenher.setStricheNebenher(fall.faeden);
            zeichnen(nebenher);
            EXPECT_TRUE(nebenher.bild() == gerade.bild());
            nebenher.setStricheNebenher(0);
            EXPECT_TRUE(nebenher.bild() == gerade.bild());
            QImage weiss(gerade.bild().size(), gerade.bild().format());
            weiss.fill(Qt::white);
            EXPECT_FALSE(gerade.bild() == weiss);
        }
}

// Chains and pictures listed among the strokes come out as the canvas draws them straight:
// chains across the bands' edges, pictures scaled up and down, opaque and translucent, a part
// of the source, across the bands' and the canvas's edges, under a clip of two rectangles, one
// too large to be listed, and painter figures after them.
TEST(Leinwand, ChainsAndPicturesListedAmongTheStrokesAreThePictureDrawnStraight)
{
    for (const QSize groesse : {QSize(160, 97), QSize(50, 5)})
        for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32}) {
            SCOPED_TRACE(::testing::Message() << groesse.width() << "x" << groesse.height() << " format " << int(format));
            const int w = groesse.width(), h = groesse.height();
            std::mt19937 zufall(5);
            std::uniform_int_distribution<int> x(0, w - 1), y(0, h - 1), schritt(-2, 2), art(0, 99), farbe(0, 0xFFFFFF);
            std::vector<QImage> bilder;
            for (const QImage::Format bf : {QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_RGB32}) {
                QImage b(3 + int(bilder.size()) * 5, 7 - int(bilder.size()) * 2, bf);
                for (int by = 0; by < b.height(); ++by)
                    for (int bx = 0; bx < b.width(); ++bx)
                        b.setPixel(bx, by, std::uint32_t(farbe(zufall)) | (bf == QImage::Format_ARGB32 ? 0x70000000u : 0xFF000000u));
                bilder.push_back(b);
            }
            // one too large to be held for the bands: drawn straight among them
            bilder.push_back(bilder[1].scaled(600, 600));
            const auto innen = [&](QPoint p) { return p.x() >= 0 && p.x() < w && p.y() >= 0 && p.y() < h; };
            struct Schritt {
                int art;
                std::vector<QPoint> punkte;
                QRect ziel;
                Farbe farbe;
            };
            std::vector<Schritt> schritte;
            for (int i = 0; i < 3000; ++i) {
                Schritt s{art(zufall), {QPoint(x(zufall), y(zufall))}, {}, Farbe(rgbFarbe(i % 3 * 120, 60, 200))};
                if (i % 11 == 0)
                    s.farbe = Farbe(farbe(zufall));
                if (s.art < 50) {
                    // a stroke inside, listed
                    QPoint b = s.punkte[0] + QPoint(schritt(zufall) * 3, schritt(zufall) * 3);
                    s.punkte.push_back(innen(b) ? b : s.punkte[0]);
                } else if (s.art < 80) {
                    // a chain of up to 64 points, turned back at the edges
                    for (int k = 1; k < 2 + i % 63; ++k) {
                        const QPoint a = s.punkte.back();
                        QPoint d(schritt(zufall), schritt(zufall));
                        if (!innen(a + QPoint(d.x(), 0)))
                            d.setX(-d.x());
                        if (!innen(a + QPoint(0, d.y())))
                            d.setY(h > 2 ? -d.y() : 0);
                        if (d.isNull() || !innen(a + d))
                            d = QPoint(a.x() + 1 < w ? 1 : -1, 0);
                        s.punkte.push_back(a + d);
                    }
                } else {
                    s.ziel = QRect(QPoint(x(zufall) - 8, y(zufall) - 6), QSize(1 + art(zufall) % 40, 1 + art(zufall) % 25));
                }
                schritte.push_back(std::move(s));
            }
            const auto zeichnen = [&](Leinwand &c) {
                c.setStift(Stift{kSchwarz, 1, StiftStil::Solid, StiftModus::Copy});
                std::optional<Direktlinien> d;
                for (std::size_t i = 0; i < schritte.size(); ++i) {
                    const Schritt &s = schritte[i];
                    if (s.art >= 80) {
                        d.reset();
                        if (s.art % 2)
                            c.setClipRegion(QRegion(0, 0, w / 2, h / 3 + 1) + QRegion(w / 3, h / 2, w, h));
                        c.bildZeichnen(s.ziel, bilder[i % 4], s.art % 4 == 1 ? QRect(1, 1, 2, 2) : QRect());
                        c.resetClip();
                        continue;
                    }
                    if (i == 1000 || i == 2000) {
                        // a painter figure over what was listed
                        d.reset();
                        c.setPinsel(Pinsel{s.farbe, PinselStil::Solid, QImage()});
                        c.ellipse(s.punkte[0].x() - 20, s.punkte[0].y() - 3, s.punkte[0].x() + 20, s.punkte[0].y() + 3);
                    }
                    if (!d)
                        d.emplace(c);
                    ASSERT_TRUE(d->bereit());
                    std::vector<int> px, py;
                    for (const QPoint &p : s.punkte) {
                        px.push_back(p.x());
                        py.push_back(p.y());
                    }
                    const int n = int(px.size());
                    if (s.art < 50)
                        d->linie(s.punkte[0], s.punkte[1], s.farbe);
                    else
                        d->kette(px.data(), py.data(), n, Direktlinien::mass(px.data(), py.data(), n), s.farbe);
                }
            };
            Leinwand gerade(groesse, format), nebenher(groesse, format);
            zeichnen(gerade);
            nebenher.setStricheNebenher(4);
            zeichnen(nebenher);
            nebenher.setStricheNebenher(0);
            EXPECT_TRUE(nebenher.bild() == gerade.bild());
            QImage weiss(gerade.bild().size(), gerade.bild().format());
            weiss.fill(Qt::white);
            EXPECT_FALSE(gerade.bild() == weiss);
        }
}

// A wide pen's stroke without length taken as done sets what polyline sets for it: inside,
// across the canvas's edges and outside it, under a clip, beside the band threads or not.
TEST(Leinwand, DotsOfWidePensAreThePolylinesDots)
{
    for (const Pixelformat format : {Pixelformat::Bit24, Pixelformat::Bit32})
        for (const bool beschnitten : {false, true})
            for (const unsigned faeden : {0u, 3u}) {
                SCOPED_TRACE(::testing::Message() << int(format) << " clip " << beschnitten << " threads " << faeden);
                Leinwand maler(QSize(90, 61), format), direkt(QSize(90, 61), format);
                for (Leinwand *c : {&maler, &direkt})
                    if (beschnitten)
                        c->setClipRect(QRect(10, 7, 60, 40));
                direkt.setStricheNebenher(faeden);
                int n = 0;
                for (int breite = 2; breite <= 12; ++breite)
                    for (const QPoint p : {QPoint(45, 30), QPoint(0, 0), QPoint(89, 60), QPoint(-3, 20), QPoint(10, 7),
                                           QPoint(69, 46), QPoint(30, 64), QPoint(-30, -30)}) {
                        const Farbe f = rgbFarbe(20 * breite, 255 - 7 * n, 3 * n);
                        const QPoint q = p + QPoint(breite % 3, 0);
                        maler.setStift(Stift{f, breite, StiftStil::Solid, StiftModus::Copy});
                        maler.polyline(QPolygon{q, q});
                        Direktlinien d(direkt);
                        ASSERT_TRUE(d.bereit());
                        EXPECT_TRUE(d.punkt(q, breite, f));
                        ++n;
                    }
                direkt.setStricheNebenher(0);
                EXPECT_TRUE(direkt.bild() == maler.bild());
            }
}

// Where no thread can start, the strokes are set straight.
TEST(Leinwand, StrokesAreSetStraightWhereNoThreadStarts)
{
    Leinwand gerade(QSize(50, 40)), nebenher(QSize(50, 40));
    const auto zeichnen = [](Leinwand &c) {
        Direktlinien d(c);
        for (int i = 0; i < 40; ++i)
            d.linie(QPoint(i, 0), QPoint(i / 2, 39), rgbFarbe(i * 6, 0, 0));
    };
    zeichnen(gerade);
    {
        const zdtest::Ohnefaeden ohne;
        ASSERT_TRUE(zdtest::Ohnefaeden::wirksam());
        nebenher.setStricheNebenher(4);
        zeichnen(nebenher);
    }
    EXPECT_TRUE(nebenher.bild() == gerade.bild());
    nebenher.setStricheNebenher(0);
}
