// PDF export of one A1 sheet holding 100,000 and 1,000,000 short lines at quality "Normal"
// (150 dpi) and "Hoch" (300 dpi, rendered in strips): time per export and the process's peak
// resident memory after it.
#include "output/druckzustand.h"
#include "output/pdfexport.h"
#include "render/renderzustand.h"
#include "zeichnungen.h"
#include "bildschirmlos.h"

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
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state) {
        if (!pdfexportieren(datei, false, {1}, static_cast<int>(state.range(1))))
            state.SkipWithError("export failed");
    }
    state.counters["Spitze_MB"] = spitzenspeichermb();
    state.counters["Datei_KB"] = QFile(datei).size() / 1024.0;
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

} // namespace

BENCHMARK(PdfExport)->Args({100000, 1})->Args({1000000, 1})->Args({100000, 2})->Args({1000000, 2})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv) { return bildschirmlosmessen<QApplication>(argc, argv); }
