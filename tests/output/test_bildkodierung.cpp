#include <gtest/gtest.h>

#include "output/bildkodierung.h"

#include <QBuffer>
#include <QImageReader>

namespace {

QImage testbild()
{
    QImage b(37, 11, QImage::Format_RGB888);
    b.fill(Qt::white);
    for (int x = 0; x < 37; ++x) {
        b.setPixelColor(x, 3, QColor(255, 0, 0));
        b.setPixelColor(x, 7, QColor(0, 0, 0));
    }
    b.setPixelColor(5, 5, QColor(250, 250, 250)); // near white
    return b;
}

QImage lesen(const QByteArray &d)
{
    QImage b;
    b.loadFromData(d);
    return b;
}

TEST(Bildkodierung, BmpInAllenTiefenMitEigenerPalette)
{
    const QImage b = testbild();
    struct Fall { int farben, bits; };
    for (const Fall f : {Fall{0, 24}, Fall{1, 8}, Fall{2, 4}, Fall{3, 1}}) {
        const QByteArray d = bildkodieren(b, Bildformat::BMP, f.farben, 0, false);
        ASSERT_GT(d.size(), 54) << f.bits;
        EXPECT_EQ(quint8(d[28]), f.bits) << "bits per pixel in the info header";
        const QImage r = lesen(d);
        ASSERT_EQ(r.size(), b.size()) << f.bits;
        EXPECT_EQ(r.pixelColor(10, 7), QColor(0, 0, 0)) << f.bits;
        EXPECT_EQ(r.pixelColor(10, 0), QColor(255, 255, 255)) << f.bits;
        if (f.bits >= 4) {
            EXPECT_EQ(r.pixelColor(10, 3), QColor(255, 0, 0)) << f.bits;
        }
    }
    // "Monochrom" has the palette black, white.
    const QByteArray mono = bildkodieren(b, Bildformat::BMP, 3, 0, false);
    EXPECT_EQ(mono.mid(54, 8), QByteArray("\0\0\0\0\xFF\xFF\xFF\0", 8));
}

TEST(Bildkodierung, GifJpegTiffLesenSichZurueck)
{
    const QImage b = testbild();
    const QByteArray gif = bildkodieren(b, Bildformat::GIF, 0, 0, false);
    EXPECT_TRUE(gif.startsWith("GIF8"));
    EXPECT_EQ(lesen(gif).pixelColor(10, 3), QColor(255, 0, 0));
    const QByteArray grau = bildkodieren(b, Bildformat::JPG, 1, 0, false);
    EXPECT_TRUE(lesen(grau).isGrayscale());
    EXPECT_FALSE(lesen(bildkodieren(b, Bildformat::JPG, 0, 0, false)).isGrayscale());
    EXPECT_LT(bildkodieren(b, Bildformat::JPG, 0, 4, false).size(), bildkodieren(b, Bildformat::JPG, 0, 0, false).size());
    const QByteArray tif = bildkodieren(b, Bildformat::TIF, 0, 0, false);
    EXPECT_EQ(lesen(tif).size(), b.size());
}

TEST(Bildkodierung, PngTransparentNurReinesWeiss)
{
    const QImage r = lesen(bildkodieren(testbild(), Bildformat::PNG, 0, 2, true));
    ASSERT_TRUE(r.hasAlphaChannel());
    EXPECT_EQ(qAlpha(r.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(r.pixel(5, 5)), 255) << "near white stays opaque";
    EXPECT_EQ(qAlpha(r.pixel(0, 3)), 255);
    EXPECT_TRUE(bildkodieren(testbild(), Bildformat::PNG, 1, 0, false).isEmpty());
    EXPECT_EQ(jpegqualitaet(0), 100);
    EXPECT_EQ(jpegqualitaet(4), 30);
    EXPECT_EQ(pngkompression(2), 9);
}

} // namespace
