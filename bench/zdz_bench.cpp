// Writing and reading the native drawing file: 1,000,000 lines, 100,000 polygons and 10,000
// texts; beside it a plain copy of the same bytes as the floor.
#include "core/textzugriff.h"
#include "files/zdzdatei.h"
#include "layers/ebenen.h"
#include "zeichnungen.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

namespace {

void leer()
{
    leerezeichnung();
    undoruecksetzen();
    ebenenneuanlegen();
    zoomfaktor = 1;
    aktuellerundoschritt = 1;
    einfuegenaktiv = 0;
}

void aufbauen(int linien, int polygone, int texte)
{
    leer();
    aktuellerlinienstil = 1;
    for (int i = 0; i < linien; ++i) {
        const std::int32_t p = linieerzeugen(inzeichnung, i % 7, 0, i * 0.5, 1.25, i * 0.5 + 3, 7.5, 0);
        seterzeugungsschritt(p, 1);
    }
    for (int i = 0; i < polygone; ++i) {
        for (int k = 1; k <= 8; ++k) {
            punktex[k] = i + k * 0.25;
            punktey[k] = k * 1.5;
        }
        punktanzahl = 8;
        seterzeugungsschritt(polygonerzeugen(inzeichnung, 3, 0), 1);
    }
    for (int i = 0; i < texte; ++i) {
        textzeilen[1] = QStringLiteral("Raum %1").arg(i);
        textzeilenstile[1] = QString(textzeilen[1].size(), QLatin1Char('0'));
        seterzeugungsschritt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, i, i, 20, 3.5, 0, 0, 0, 0, 0, 0, 0, 0), 1);
    }
}

QByteArray &datei()
{
    static QByteArray d;
    if (d.isEmpty()) {
        aufbauen(1000000, 100000, 10000);
        d = zeichnungsdateibytes(QStringLiteral("bench.zdz"));
    }
    return d;
}

void Schreiben(benchmark::State &state)
{
    aufbauen(1000000, 100000, 10000);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray d = zeichnungsdateibytes(QStringLiteral("bench.zdz"));
        bytes = d.size();
        benchmark::DoNotOptimize(d.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(Schreiben)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Reads the file into an empty drawing at each run.
void lesenmessen(benchmark::State &state, const QByteArray &d)
{
    for (auto _ : state) {
        state.PauseTiming();
        leer();
        state.ResumeTiming();
        zeichnungsdateilesen(d, QStringLiteral("bench.zdz"));
        benchmark::DoNotOptimize(objektanzahl);
    }
    state.SetBytesProcessed(state.iterations() * d.size());
}

void Lesen(benchmark::State &state)
{
    lesenmessen(state, datei());
    state.counters["objekte"] = objektanzahl;
}
BENCHMARK(Lesen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Only lines, in one colour and style, as a drawing of many short lines is stored: the records
// follow one another with nothing between them.
void LesenLinien(benchmark::State &state)
{
    constexpr int kLinien = 1000000;
    static QByteArray d;
    if (d.isEmpty()) {
        leer();
        aktuellerlinienstil = 1;
        for (int i = 0; i < kLinien; ++i)
            seterzeugungsschritt(linieerzeugen(inzeichnung, 3, 0, i * 0.5, 1.25, i * 0.5 + 3, 7.5, 0), 1);
        d = zeichnungsdateibytes(QStringLiteral("bench.zdz"));
    }
    lesenmessen(state, d);
    const tliniendaten *letzte = linienpool.holen(poolindizes[static_cast<std::size_t>(std::max(objektanzahl, 0))]);
    if (objektanzahl != kLinien || !letzte || letzte->x1 != (kLinien - 1) * 0.5 || letzte->farbe != 3)
        state.SkipWithError("the drawing read is not the one written");
}
BENCHMARK(LesenLinien)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Saving to a file, as the save command does: the bytes, then a temporary file renamed over
// the target.
void SchreibenAufPlatte(benchmark::State &state)
{
    aufbauen(1000000, 100000, 10000);
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("bench.zdz"));
    for (auto _ : state)
        benchmark::DoNotOptimize(zeichnungsdateischreiben(ziel));
    state.SetBytesProcessed(state.iterations() * QFileInfo(ziel).size());
}
BENCHMARK(SchreibenAufPlatte)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor: one copy of the same bytes.
void Kopieren(benchmark::State &state)
{
    const QByteArray &d = datei();
    QByteArray ziel(d.size(), '\0');
    for (auto _ : state) {
        std::memcpy(ziel.data(), d.constData(), static_cast<std::size_t>(d.size()));
        benchmark::DoNotOptimize(ziel.data());
    }
    state.SetBytesProcessed(state.iterations() * d.size());
}
BENCHMARK(Kopieren)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
