#include "zugrifftest.h"

#include "core/bitmapobjekte.h"

#include <QImage>

namespace {

using Bitmapobjekte = zdtest::Zugriff;

QImage muster(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) % 256));
    return bild;
}

// The zlib level class (FLEVEL, 0 fastest .. 3 best) from the first IDAT chunk of a PNG.
int zlibstufe(const QByteArray& png)
{
    const qsizetype i = png.indexOf("IDAT");
    if (i < 0 || i + 5 >= png.size())
        return -1;
    return (static_cast<unsigned char>(png[i + 5]) >> 6) & 3;
}

void holen(std::int32_t p, QImage& bild)
{
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t t;
    getbitmap(p, bild, x1, y1, x2, y2, x3, y3, t);
}

TEST_F(Bitmapobjekte, PicturesAreStoredAsPngAtTheRequestedLevel)
{
    const QImage bild = muster(40, 30);
    struct Fall { int stufe; int flevel; };
    const Fall faelle[] = {{1, 0}, {5, 1}, {6, 2}, {9, 3}};
    for (const Fall& f : faelle) {
        const QByteArray png = bildalspng(bild, f.stufe);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n")) << f.stufe;
        EXPECT_EQ(zlibstufe(png), f.flevel) << f.stufe;
        QImage zurueck;
        ASSERT_TRUE(zurueck.loadFromData(png, "PNG"));
        EXPECT_EQ(zurueck.convertToFormat(QImage::Format_RGB888), bild) << f.stufe;
    }
    EXPECT_TRUE(bildalspng(QImage(), 9).isEmpty());

    const std::int32_t p = neu(16);
    setbitmap(p, bild);
    EXPECT_EQ(zlibstufe(bitmap(p).bild), 3) << "a replaced picture is stored at level 9";
}

TEST_F(Bitmapobjekte, TheSecondReadCopiesTheCacheAndAReplacedPictureIsDecodedAgain)
{
    const std::int32_t p = neu(16);
    bitmap(p).bild = bildalspng(muster(8, 4), 1);
    bitmap(p).x1 = 1; bitmap(p).y3 = 6;
    bitmap(p).transparenterhintergrund = 1;
    QImage erst;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t t = 0;
    getbitmap(p, erst, x1, y1, x2, y2, x3, y3, t);
    EXPECT_EQ(x1, 1); EXPECT_EQ(y3, 6); EXPECT_EQ(t, 1);
    EXPECT_EQ(erst.format(), kBitmapformat);
    EXPECT_EQ(erst, muster(8, 4));
    EXPECT_EQ(bitmap(p).cachegueltig, 1);

    // Damage the stream: a second read that still shows the picture came from the cache.
    bitmap(p).bild = QByteArray("kaputt");
    QImage zweit;
    holen(p, zweit);
    EXPECT_EQ(zweit, muster(8, 4));
    std::uint8_t tz = 0;
    QImage gezeichnet;
    bitmapzeichnenholen(p, gezeichnet, tz);
    EXPECT_EQ(gezeichnet, muster(8, 4));
    EXPECT_EQ(tz, 1);

    setbitmap(p, muster(3, 5));
    EXPECT_EQ(bitmap(p).cachegueltig, 0);
    QImage neu_;
    holen(p, neu_);
    EXPECT_EQ(neu_.size(), QSize(3, 5));
    EXPECT_EQ(neu_, muster(3, 5));
}

TEST_F(Bitmapobjekte, APictureWithoutSizeLeavesTheCacheInvalid)
{
    const std::int32_t p = neu(39);
    QImage bild(5, 5, kBitmapformat);
    std::uint8_t t = 0;
    bitmapzeichnenholen(p, bild, t); // empty stream
    EXPECT_TRUE(bild.isNull());
    EXPECT_EQ(bitmap(p).cachegueltig, 0);
    bitmap(p).bild = bildalspng(muster(2, 2), 1);
    bitmapzeichnenholen(p, bild, t);
    EXPECT_EQ(bild, muster(2, 2)) << "decoded on the next call";
    EXPECT_EQ(bitmap(p).cachegueltig, 1);

    const std::int32_t q = neu(16);
    QImage leer;
    holen(q, leer);
    EXPECT_TRUE(leer.isNull());
    EXPECT_EQ(bitmap(q).cachegueltig, 0);
}

TEST_F(Bitmapobjekte, TransparentPixelsDecodeOntoWhite)
{
    QImage bild(2, 1, QImage::Format_ARGB32);
    bild.setPixel(0, 0, qRgba(0, 0, 0, 0));
    bild.setPixel(1, 0, qRgba(10, 20, 30, 255));
    const std::int32_t p = neu(16);
    bitmap(p).bild = bildalspng(bild, 1);
    QImage aus;
    holen(p, aus);
    EXPECT_EQ(aus.format(), kBitmapformat);
    EXPECT_EQ(aus.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(aus.pixel(1, 0), qRgb(10, 20, 30));
}

TEST_F(Bitmapobjekte, MasksOnBitmapsOnly)
{
    const std::int32_t b = neu(16), f = neu(39);
    QImage maske(3, 2, QImage::Format_RGB888);
    maske.fill(Qt::black);
    maske.setPixel(1, 1, qRgb(255, 255, 255));
    setbitmapmaske(b, maske);
    setbitmapmaske(f, maske);
    EXPECT_TRUE(hatbitmapmaske(b));
    EXPECT_FALSE(hatbitmapmaske(f)) << "pixel-fill areas never report a mask";
    EXPECT_EQ(bitmap(b).transparenterhintergrund, 1);
    EXPECT_EQ(bitmapmaskeladen(b).convertToFormat(QImage::Format_RGB888), maske);

    QByteArray strom;
    EXPECT_EQ(getbitmapmaske(b, strom), 1);
    EXPECT_EQ(strom, bitmap(b).maske);

    setbitmapmaske(b, QImage());
    EXPECT_FALSE(hatbitmapmaske(b));
    EXPECT_EQ(bitmap(b).transparenterhintergrund, 0) << "the background is opaque again";
    EXPECT_FALSE(bitmap(b).maske.isEmpty()) << "the stream stays";
    EXPECT_EQ(getbitmapmaske(b, strom), 0);
}

TEST_F(Bitmapobjekte, CornersAndMetafileBytes)
{
    const std::int32_t b = neu(16);
    setbitmapeckpunkte(b, 1, 2, 3, 4, 5, 6);
    settransparenterhintergrund(b, 1);
    double v[6];
    std::uint8_t t = 0;
    getbitmapecken(b, v[0], v[1], v[2], v[3], v[4], v[5], t);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(v[i], i + 1);
    EXPECT_EQ(t, 1);

    const std::int32_t m = neu(38);
    metafile(m).bild = QByteArray("\x01\x00\x00\x00 EMF", 8);
    setmetafileeckpunkte(m, 6, 5, 4, 3, 2, 1);
    QByteArray bytes;
    getmetafile(m, bytes, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(bytes, metafile(m).bild);
    EXPECT_EQ(v[0], 6);
    EXPECT_EQ(v[5], 1);
    getmetafileeckpunkte(m, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[2], 4);
}

} // namespace
