// The picture import's reader of PCX, PSD and PCD, in a library of its own (libzdmagick.so).
#include <Magick++.h>

#include <QByteArray>
#include <QImage>

#include <mutex>
#include <string>

extern "C" Q_DECL_EXPORT void zdmagickbildlesen(const QByteArray &daten, const char *format, QImage &aus)
{
    static std::once_flag begonnen;
    std::call_once(begonnen, [] { Magick::InitializeMagick(nullptr); });
    aus = QImage();
    if (daten.isEmpty() || !format)
        return;
    try {
        Magick::Image bild;
        bild.quiet(true); // warnings of a readable file do not throw
        // A named format holds the reader to it, whatever the bytes claim to be.
        bild.read(Magick::Blob(daten.constData(), std::size_t(daten.size())), Magick::Geometry(), std::string(format));
        // A photo CD's YCC, a print file's CMYK or Lab read as red, green and blue is noise.
        if (bild.colorSpace() != Magick::sRGBColorspace)
            bild.colorSpace(Magick::sRGBColorspace);
        const std::size_t b = bild.columns(), h = bild.rows();
        if (b == 0 || h == 0 || b > 32767 || h > 32767)
            return;
        QImage q(int(b), int(h), QImage::Format_RGBA8888);
        if (q.isNull() || q.bytesPerLine() != qsizetype(4 * b))
            return;
        bild.write(0, 0, b, h, "RGBA", Magick::CharPixel, q.bits());
        aus = q;
    } catch (const std::exception &) {
    }
}
