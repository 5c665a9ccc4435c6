// The picture import through the program's own reader, under each extension it takes (the
// format decoders it calls with it), and the picture or metafile it makes drawn on a small
// canvas. It has no writer of these formats, so it only has to finish in bounded time and
// memory.
#include "umgebung.h"

#include "output/bildimport.h"
#include "platform/leinwand.h"
#include "render/bildrender.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    static const char *const endungen[] = {"bmp", "png", "jpg", "gif", "tif", "wmf", "pcx", "psd", "pcd", "pdf"};
    const QString pfad = fuzz::ordner() + QStringLiteral("bild.")
                         + QLatin1String(endungen[groesse % (sizeof endungen / sizeof *endungen)]);
    fuzz::schreiben(pfad, QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    bildvorschau(pfad);
    bildvorschau(pfad, QSize(2, 2)); // a large picture's small read
    // A PDF page is taken through a window, which draws it as the preview just did.
    if (pfad.endsWith(QLatin1String(".pdf")))
        return 0;
    const Gelesenesbild g = bilddateilesen(pfad, true);
    if (!g.ok)
        return 0;
    Leinwand c(QSize(64, 48));
    if (g.metafile) {
        metafileabspielen(c, g.metadaten, QRect(0, 0, 64, 48));
    } else {
        QImage b = g.bild;
        bitmapzeichnen(c, 0, 3, 4, 50, 9, -2, 40, b, 0, 0);
    }
    return 0;
}
