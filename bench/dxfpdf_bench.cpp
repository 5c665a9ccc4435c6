// A DXF import followed by the PDF export at quality "Normal", as one process, for measuring
// from outside (peak memory is the process's):
//   bench_dxfpdf_bench schreiben plan.dxf [lines] [width]
//       writes a DXF of short lines on an A1 sheet, of line weight width mm (default 0.35, which
//       the standard pens draw 2 pixels wide at 150 dpi; 0: no weight, drawn 1 pixel wide)
//   bench_dxfpdf_bench plan.dxf plan.pdf             imports it, places it on the sheet as the
//                                                    import menu does and exports the sheet
//   bench_dxfpdf_bench plan.dxf -                    imports and places it only
// The second form prints each step's wall and cpu time and the peak resident memory, and at the
// PDF closed the wall time since the process began; then, outside what it timed, it renders
// the page and fails when the lines do not show on it.
#include "exchange/austausch.h"
#include "exchange/dxf.h"
#include "files/einstellungsgruppen.h"
#include "layers/ebenen.h"
#include "output/pdfexport.h"
#include "zeichnungen.h"
#include "pdfseite.h"

#include <QApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

#include <sys/resource.h>

namespace {

void blatt()
{
    a1blatt();
    einheitenfaktor = 1;
    liniensichtbar = 1;
    stiftbreitenanzeigen = 1;
    planteilanzeige = 1; // the imported layers are shown beside the active one
    const double normbreiten[8] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
    for (int i = 0; i < 8; ++i)
        stiftbreiten[i + 1] = normbreiten[i];
}

int schreiben(const char *datei, int linien, double breite)
{
    ebenenneuanlegen();
    blattlinien(linien);
    stiftbreiten[1] = breite;
    dxfunsichtbar = 1;
    const Dxfergebnis r = dxfschreiben(QString::fromLocal8Bit(datei));
    if (!r.ok)
        std::fprintf(stderr, "%s\n", qPrintable(r.fehler));
    return r.ok ? 0 : 1;
}

// The resident memory now, in MiB as the peak is.
double gehalten()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Uhr {
    std::chrono::steady_clock::time_point wand = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    void melden(const char *was)
    {
        const auto w = std::chrono::steady_clock::now();
        const std::clock_t c = std::clock();
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        std::printf("%-8s wall %7.1f ms  cpu %7.1f ms  peak %6.1f MB  held %6.1f MB\n", was,
                    std::chrono::duration<double, std::milli>(w - wand).count(), double(c - cpu) * 1000.0 / CLOCKS_PER_SEC,
                    r.ru_maxrss / 1024.0, gehalten());
        wand = w;
        cpu = c;
    }
};

// Wall seconds since the process began (from the kernel's start time of it).
double seitstart()
{
    QFile stat(QStringLiteral("/proc/self/stat")), uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> felder = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (felder.size() < 20)
        return -1;
    const double start = felder[19].toDouble() / double(sysconf(_SC_CLK_TCK));
    return uptime.readAll().split(' ').value(0).toDouble() - start;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "schreiben")
        return schreiben(argv[2], argc >= 4 ? std::atoi(argv[3]) : 1000000, argc >= 5 ? std::atof(argv[4]) : 0.35);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s schreiben plan.dxf [lines] | %s plan.dxf plan.pdf\n", argv[0], argv[0]);
        return 2;
    }
    leerezeichnung();
    undoruecksetzen();
    ebenenneuanlegen();
    blatt();
    Uhr uhr;
    uhr.melden("start");
    const Dxfergebnis r = dxfeinlesen(QString::fromLocal8Bit(argv[1]), true);
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(r.fehler));
        return 1;
    }
    uhr.melden("read");
    // as the import menu places it with the units of the file
    importmarkieren();
    uhr.melden("mark");
    importaufsblatt(1);
    uhr.melden("place");
    if (QByteArray(argv[2]) == "-") {
        std::printf("objects %d\n", r.objekte);
        return 0;
    }
    if (!pdfexportieren(QString::fromLocal8Bit(argv[2]), false, {1}, 1))
        return 1;
    uhr.melden("pdf");
    std::printf("total    wall %7.1f ms since the process began\n", seitstart() * 1000);
    std::printf("objects %d\n", r.objekte);
    std::fflush(stdout);
    // A million short lines cover most of the sheet; a page without them is not what was timed.
    const double anteil = pdfbedeckt(QString::fromLocal8Bit(argv[2]));
    std::printf("covered  %.0f %% of the sheet\n", anteil * 100);
    if (r.objekte > 1000 && anteil < 0.2) {
        std::fprintf(stderr, "the PDF page does not show the lines\n");
        return 1;
    }
    return 0;
}
