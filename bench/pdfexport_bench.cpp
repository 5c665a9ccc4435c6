// PDF export of one A1 sheet holding 100,000 and 1,000,000 short lines at quality "Normal"
// (150 dpi) and "Hoch" (300 dpi, rendered in strips): time per export and the process's peak
// resident memory after it, and before it with the drawing and its index. Outside the timing
// each run checks that the page shows the lines.
#include "core/raumindex.h"
#include "output/druckzustand.h"
#include "output/pdfexport.h"
#include "render/renderzustand.h"
#include "zeichnungen.h"
#include "bildschirmlos.h"
#include "pdfseite.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double spitzenspeichermb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024.0;
}

void PdfExport(benchmark::State &state)
{
    blattlinien(static_cast<int>(state.range(0)));
    // The index complete, as the window has it after its first picture: what the export adds
    // to the drawing's memory is then the difference.
    {
        std::vector<std::int32_t> v;
        raumindexabfragen(0, 0, 1, 1, objektanzahl, false, false, v);
        raumindexvollenden();
    }
    state.counters["vorher_MB"] = spitzenspeichermb();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state) {
        if (!pdfexportieren(datei, false, {1}, static_cast<int>(state.range(1))))
            state.SkipWithError("export failed");
    }
    state.counters["Spitze_MB"] = spitzenspeichermb();
    state.counters["Datei_KB"] = QFile(datei).size() / 1024.0;
    // A tenth of a million short lines cover about half the sheet, a million all of it.
    const double anteil = pdfbedeckt(datei);
    state.counters["bedeckt_Prozent"] = anteil * 100;
    if (anteil < 0.2)
        state.SkipWithError("the PDF page does not show the lines");
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

} // namespace

BENCHMARK(PdfExport)->Args({100000, 1})->Args({1000000, 1})->Args({100000, 2})->Args({1000000, 2})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv) { return bildschirmlosmessen<QApplication>(argc, argv); }
