// Importing and exporting DXF: 1,000,000 short lines, and 100,000 for the smaller figure.
#include "exchange/dxf.h"
#include "files/einstellungsgruppen.h"
#include "layers/ebenen.h"
#include "zeichnungen.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

QByteArray &datei(int anzahl)
{
    static std::map<int, QByteArray> d;
    QByteArray &b = d[anzahl];
    if (b.isEmpty()) {
        zufallslinien(anzahl, 45);
        ebenenneuanlegen();
        dxfunsichtbar = 1;
        dxfhilfslinien = 1;
        b = dxfbytes();
    }
    return b;
}

void leer()
{
    leerezeichnung();
    undoruecksetzen();
    ebenenneuanlegen();
    massstab = 1;
    einheitenfaktor = 1;
}

void BM_DxfEinlesen(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QByteArray &d = datei(n);
    for (auto _ : state) {
        state.PauseTiming();
        leer();
        state.ResumeTiming();
        const Dxfergebnis r = dxfeinlesen(d, true);
        benchmark::DoNotOptimize(r.objekte);
        if (r.objekte != n)
            state.SkipWithError("not every line was read");
    }
    state.counters["MB"] = double(d.size()) / 1e6;
}
BENCHMARK(BM_DxfEinlesen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Into a new folder under TMPDIR: the disk the user saves to, or with TMPDIR=/dev/shm the
// writing without the disk's syncing. Every round after the first replaces the file before.
void BM_DxfSchreiben(benchmark::State &state)
{
    const int n = int(state.range(0));
    zufallslinien(n, 45);
    ebenenneuanlegen();
    dxfunsichtbar = 1;
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("bench.dxf"));
    for (auto _ : state)
        if (!dxfschreiben(ziel).ok)
            state.SkipWithError("not written");
    QFile f(ziel);
    if (!f.open(QIODevice::ReadOnly) || f.size() < qint64(n) * 150 || !f.seek(f.size() - 8) || f.readAll() != "  0\nEOF\n")
        state.SkipWithError("the file does not hold every line");
    state.counters["MB"] = double(f.size()) / 1e6;
}
BENCHMARK(BM_DxfSchreiben)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same text in memory: what the writing costs without the disk.
void BM_DxfText(benchmark::State &state)
{
    const int n = int(state.range(0));
    zufallslinien(n, 45);
    ebenenneuanlegen();
    dxfunsichtbar = 1;
    qsizetype groesse = 0;
    for (auto _ : state) {
        const QByteArray t = dxfbytes();
        groesse = t.size();
        benchmark::DoNotOptimize(t.constData());
    }
    if (groesse < qsizetype(n) * 150)
        state.SkipWithError("not every line was written");
    state.counters["MB"] = double(groesse) / 1e6;
}
BENCHMARK(BM_DxfText)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
