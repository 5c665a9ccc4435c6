#include <gtest/gtest.h>

#include "platform/bildformate.h"

#include "common/ohnefaeden.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace {

QImage muster()
{
    QImage bild(13, 7, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(19 * x, 37 * y, (x * y * 11) & 0xFF));
    return bild;
}

} // namespace

// Where no thread can start, the plugins stay where they are; where one does, it loads them.
// Either way the main thread reads pictures of the formats only plugins know afterwards, found
// by their contents as the menu bar's icon is, as it would have without them loaded ahead.
TEST(Bildformate, PicturesOfPluginFormatsReadAsBeforeWhenThePluginsWereLoadedAhead)
{
    {
        zdtest::Ohnefaeden ohne;
        ASSERT_TRUE(ohne.wirksam());
        zd::bildformatevorladen();
    }
    zd::bildformatevorladen();
    const QList<QByteArray> formate = QImageReader::supportedImageFormats();
    ASSERT_TRUE(formate.contains("ico"));
    const QImage bild = muster();
    int gelesen = 0;
    for (const char *format : {"ico", "tiff", "tga", "webp"}) {
        if (!formate.contains(format) || !QImageWriter::supportedImageFormats().contains(format))
            continue;
        QByteArray bytes;
        {
            QBuffer puffer(&bytes);
            ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
            QImageWriter schreiber(&puffer, format);
            if (QByteArray(format) == "webp")
                schreiber.setQuality(100);
            ASSERT_TRUE(schreiber.write(bild)) << format;
        }
        QBuffer puffer(&bytes);
        ASSERT_TRUE(puffer.open(QIODevice::ReadOnly));
        QImageReader leser(&puffer);
        EXPECT_EQ(leser.format(), QByteArray(format));
        const QImage zurueck = leser.read();
        ASSERT_FALSE(zurueck.isNull()) << format << " " << leser.errorString().toStdString();
        EXPECT_EQ(zurueck.convertToFormat(QImage::Format_RGB32), bild) << format;
        ++gelesen;
    }
    EXPECT_GE(gelesen, 1);
}
