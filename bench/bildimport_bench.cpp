// Importing a scan of 30 MP (6708 x 4472) through the main window's Bitmaps menu, "Importieren...",
// up to the window's paint of it: an 8-bit RGB TIFF (the image library's reader) and a 16-bit
// four-ink TIFF (the module's own reader), both of noise over a gradient, as scans are. Counters:
// the process's peak resident memory over the import and its first picture and what it holds
// after (MiB, above what it held before with the empty drawing). Outside the timing each run
// checks that the picture came in at its size and that the surface shows it.
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/bitmapobjekte.h"
#include "core/globals.h"
#include "benchfenster.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "platform/testdialoge.h"
#include "render/zeichenflaeche.h"
#include "speicherstand.h"
#include "zeichnungen.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>
#include <tiffio.h>

namespace {

constexpr int kBreite = 6708, kHoehe = 4472;

QTemporaryDir &ordner()
{
    static QTemporaryDir o;
    return o;
}

// A scan of noise over a gradient, as TIFF: 8-bit RGB, or 16-bit four inks (light ones, as a
// photo's). Empty when it cannot be written.
QString scan(bool vierfarben)
{
    const QString pfad = ordner().filePath(vierfarben ? QStringLiteral("scan_cmyk16.tif") : QStringLiteral("scan_rgb8.tif"));
    TIFF *t = TIFFOpen(qPrintable(pfad), "w");
    if (!t)
        return {};
    const int kanaele = vierfarben ? 4 : 3, bits = vierfarben ? 16 : 8;
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, kBreite);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, kHoehe);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, kanaele);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, vierfarben ? PHOTOMETRIC_SEPARATED : PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 16);
    std::vector<unsigned char> zeile(std::size_t(kBreite) * kanaele * bits / 8);
    std::uint32_t z = 4711;
    bool ok = true;
    for (int y = 0; y < kHoehe && ok; ++y) {
        for (std::size_t i = 0; i < std::size_t(kBreite) * kanaele; ++i) {
            z = z * 1664525u + 1013904223u;
            const int k = int(i % std::size_t(kanaele));
            const int wert = 12000 + (y * 40000 / kHoehe) * (k + 1) / 4 + int(z >> 20); // 16 bits
            if (vierfarben)
                reinterpret_cast<std::uint16_t *>(zeile.data())[i] = std::uint16_t(wert / 2);
            else
                zeile[i] = static_cast<unsigned char>(wert >> 8);
        }
        ok = TIFFWriteScanline(t, zeile.data(), std::uint32_t(y), 0) == 1;
    }
    TIFFClose(t);
    return ok ? pfad : QString();
}

// The peak resident memory since the last call to hwmzuruecksetzen (MiB).
double hwmmib()
{
    std::ifstream s("/proc/self/status");
    for (std::string z; std::getline(s, z);)
        if (z.rfind("VmHWM:", 0) == 0)
            return std::stod(z.substr(6)) / 1024.0;
    return 0;
}

bool hwmzuruecksetzen()
{
    std::ofstream c("/proc/self/clear_refs");
    c << "5";
    return bool(c.flush());
}

struct Importfenster {
    zd::TestDialoge dialoge;
    std::unique_ptr<TFenster> f;

    Importfenster()
    {
        f = std::make_unique<TFenster>(QStringList{QStringLiteral("zendrix")});
        dauerformenerzeugen(f.get());
        f->resize(1600, 1000);
        f->show();
        if (!QTest::qWaitForWindowExposed(f.get()))
            std::fprintf(stderr, "the main window was not shown\n");
    }
    ~Importfenster()
    {
        geaendert = 0;
        f.reset();
        leerezeichnung();
    }
};

// Made by main and gone before the application.
std::unique_ptr<Importfenster> &fenster()
{
    static std::unique_ptr<Importfenster> f;
    return f;
}

void Scanimport(benchmark::State &state)
{
    const bool vierfarben = state.range(0) != 0;
    state.SetLabel(vierfarben ? "CMYK 16 bit" : "RGB 8 bit");
    const QString datei = scan(vierfarben);
    if (datei.isEmpty()) {
        state.SkipWithError("the scan could not be written");
        return;
    }
    Importfenster &w = *fenster();
    zd::Leinwand &flaeche = hauptzeichenflaeche->leinwand();
    double spitze = 0, danach = 0;
    for (auto _ : state) {
        state.PauseTiming();
        geaendert = 0;
        leerezeichnung();
        undoruecksetzen();
        // The surface shows the empty sheet again.
        w.f->aktion(QStringLiteral("Bildschirmrefresh1"))->trigger();
        QCoreApplication::processEvents();
        malloc_trim(0);
        flaeche.fertig();
        const QImage leer = flaeche.bild().copy();
        const double vorher = rssmib();
        const bool gemessen = hwmzuruecksetzen();
        w.dialoge.datei(datei);
        state.ResumeTiming();
        w.f->aktion(QStringLiteral("Bitmap2"))->trigger();
        QCoreApplication::processEvents();
        flaeche.fertig();
        state.PauseTiming();
        spitze = gemessen ? hwmmib() - vorher : 0;
        danach = rssmib() - vorher;
        QImage bild;
        std::uint8_t transparent = 0;
        if (objektanzahl == 1)
            bitmapzeichnenholen(1, bild, transparent);
        if (bild.size() != QSize(kBreite, kHoehe)) {
            state.SkipWithError("the scan did not come in at its size");
            break;
        }
        // The picture covers most of the sheet, and so a good part of the surface.
        qint64 anders = 0;
        const QImage jetzt = flaeche.bild().convertToFormat(QImage::Format_RGB32), vorbild = leer.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < jetzt.height() && jetzt.size() == vorbild.size(); ++y)
            for (int x = 0; x < jetzt.width(); ++x)
                anders += jetzt.pixel(x, y) != vorbild.pixel(x, y);
        if (anders < qint64(jetzt.width()) * jetzt.height() / 4) {
            state.SkipWithError("the surface does not show the scan");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["Spitze_MiB"] = spitze;
    state.counters["danach_MiB"] = danach;
}

BENCHMARK(Scanimport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    return fenstermessen(
        argc, argv, ordner(), [] { fenster() = std::make_unique<Importfenster>(); }, [] { fenster().reset(); });
}
