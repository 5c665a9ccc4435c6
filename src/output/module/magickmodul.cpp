// The picture import's reader of PCX, PSD, PCD and the TIFF files the image library refuses, in a library of its own (libzdmagick.so).
#include "cmyktiff.h"

#include <Magick++.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <tiffio.h>

#include <mutex>
#include <string>

namespace {

// libtiff's error and warning hooks are process-wide. ImageMagick's TIFF reader sets its own
// when it is registered and leaves them, pointing at the exception of its last read after that
// read has ended: the image library's TIFF reader, on the same libtiff, then reports its next
// error into freed memory. So they are ImageMagick's only while it reads a TIFF.
struct Tiffhaken {
    TIFFErrorHandler fehler = nullptr, warnung = nullptr;
    static Tiffhaken jetzige()
    {
        Tiffhaken h{TIFFSetErrorHandler(nullptr), TIFFSetWarningHandler(nullptr)};
        h.setzen();
        return h;
    }
    void setzen() const
    {
        TIFFSetErrorHandler(fehler);
        TIFFSetWarningHandler(warnung);
    }
};

Tiffhaken andere, magicks;
std::mutex tiffsperre;

void beginnen()
{
    andere = Tiffhaken::jetzige();
    Magick::InitializeMagick(nullptr);
    MagickCore::ExceptionInfo *e = MagickCore::AcquireExceptionInfo();
    MagickCore::GetMagickInfo("TIFF", e); // registers the TIFF reader, which sets its hooks
    MagickCore::DestroyExceptionInfo(e);
    magicks = Tiffhaken::jetzige();
    andere.setzen();
}

void magicklesen(const QByteArray &daten, const char *format, QImage &aus)
{
    static std::once_flag begonnen;
    std::call_once(begonnen, beginnen);
    aus = QImage();
    if (daten.isEmpty())
        return;
    const bool tiff = std::string(format) == "TIFF";
    std::unique_lock<std::mutex> sperre(tiffsperre, std::defer_lock);
    if (tiff) {
        sperre.lock();
        magicks.setzen();
    }
    struct Zurueck {
        bool tiff;
        ~Zurueck()
        {
            if (tiff)
                andere.setzen();
        }
    } zurueck{tiff};
    try {
        const Magick::Blob blob(daten.constData(), std::size_t(daten.size()));
        // A picture larger than the drawing keeps (the image library's allocation limit, 4 bytes
        // a pixel) would not be inserted: its header says so before a decode that takes seconds
        // and a GiB for a file of a few hundred KB.
        Magick::Image kopf;
        kopf.quiet(true);
        kopf.magick(format);
        kopf.fileName(std::string(format) + ':');
        kopf.ping(blob);
        const double grenze = QImageReader::allocationLimit() * 1048576.0;
        if (grenze > 0 && 4.0 * double(kopf.columns()) * double(kopf.rows()) > grenze)
            return;
        Magick::Image bild;
        bild.quiet(true); // warnings of a readable file do not throw
        // A named format holds the reader to it, whatever the bytes claim to be.
        bild.read(blob, Magick::Geometry(), std::string(format));
        // A photo CD's YCC, a print file's CMYK or Lab read as red, green and blue is noise.
        if (bild.colorSpace() != Magick::sRGBColorspace)
            bild.colorSpace(Magick::sRGBColorspace);
        if (tiff)
            bild.autoOrient();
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

} // namespace

extern "C" Q_DECL_EXPORT void zdtiffbildlesen(QIODevice &quelle, QImage &aus)
{
    bool fremd = true;
    if (quelle.seek(0) && (cmyktiff(quelle, aus, fremd) || !fremd))
        return;
    aus = QImage();
    if (quelle.seek(0))
        magicklesen(quelle.readAll(), "TIFF", aus);
}

extern "C" Q_DECL_EXPORT bool zdtiffvorschau(QIODevice &quelle, const QSize &rahmen, QImage &aus, QSize &groesse)
{
    return tiffvorschau(quelle, rahmen, aus, groesse);
}

extern "C" Q_DECL_EXPORT void zdmagickbildlesen(const QByteArray &daten, const char *format, QImage &aus)
{
    aus = QImage();
    if (!format)
        return;
    if (std::string(format) == "TIFF") {
        QBuffer b;
        b.setData(daten);
        if (b.open(QIODevice::ReadOnly))
            zdtiffbildlesen(b, aus);
        return;
    }
    magicklesen(daten, format, aus);
}
