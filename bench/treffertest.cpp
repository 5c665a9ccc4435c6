// The general hit test and the selection extents on a drawing of many lines.
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "edit/objektsuche.h"

#include <benchmark/benchmark.h>

#include <random>

#include "zufallslinien.h"

namespace {

void linienzeichnung(int anzahl)
{
    static int gebaut = -1;
    if (gebaut == anzahl)
        return;
    zufallslinien(anzahl, 5);
    auswahlzustandzuruecksetzen();
    zoomfaktor = 1;
    gebaut = anzahl;
}

void Objektsuchen(benchmark::State& state)
{
    linienzeichnung(static_cast<int>(state.range(0)));
    std::int32_t treffer = 0;
    int i = 0;
    for (auto _ : state) {
        objektsuchen(1000 + (i++ % 7000), 5000, treffer);
        benchmark::DoNotOptimize(treffer);
    }
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

void BereichberechnenNichts(benchmark::State& state)
{
    linienzeichnung(static_cast<int>(state.range(0)));
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    for (auto _ : state) {
        bereichberechnen();
        benchmark::DoNotOptimize(bereichxmax);
    }
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

void BereichberechnenAlles(benchmark::State& state)
{
    linienzeichnung(static_cast<int>(state.range(0)));
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 1;
    for (auto _ : state) {
        bereichberechnen();
        benchmark::DoNotOptimize(bereichxmax);
    }
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

} // namespace

BENCHMARK(Objektsuchen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BereichberechnenNichts)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BereichberechnenAlles)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
