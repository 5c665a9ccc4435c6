// The general hit test, the frame selection and the selection extents on drawings of many
// short lines over a 10000-unit square; with the spatial index and, for comparison, without.
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/fensterauswahl.h"
#include "edit/nachbarzustand.h"
#include "edit/objektsuche.h"

#include <benchmark/benchmark.h>

#include <random>

#include "zeichnungen.h"

namespace {

void linienzeichnung(int anzahl)
{
    if (!zufallslinienbehalten(anzahl, 5))
        return;
    auswahlzustandzuruecksetzen();
    zoomfaktor = 1;
}

// Zoom in units per pixel: 0.2 close up, 2 a floor, 6.25 the whole square on 1600 pixels.
double zoomaus(std::int64_t z) { return z == 0 ? 0.2 : z == 1 ? 2.0 : 6.25; }

void Objektsuchen(benchmark::State &state)
{
    linienzeichnung(static_cast<int>(state.range(0)));
    zoomfaktor = zoomaus(state.range(1));
    raumindexaus = state.range(2) == 0;
    bildversatzx = bildversatzy = 0;
    std::mt19937 zufall(3);
    std::uniform_real_distribution<double> ort(0, 10000);
    std::int32_t treffer = 0;
    for (auto _ : state) {
        objektsuchen(static_cast<std::int32_t>(ort(zufall) / zoomfaktor),
                     static_cast<std::int32_t>(ort(zufall) / zoomfaktor), treffer);
        benchmark::DoNotOptimize(treffer);
    }
    raumindexaus = false;
    zoomfaktor = 1;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
}

// A frame over a tenth of the square: a tenth of the lines selected.
void Fensterauswahl(benchmark::State &state)
{
    linienzeichnung(static_cast<int>(state.range(0)));
    raumindexaus = state.range(1) == 0;
    zoomfaktor = 1;
    bildversatzx = bildversatzy = 0;
    for (auto _ : state)
        rahmenauswahl(2000, 2000, 2000 + 3162, 2000 + 3162);
    std::int64_t gewaehlt = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        gewaehlt += markierungen[p];
    state.counters["gewaehlt"] = static_cast<double>(gewaehlt);
    raumindexaus = false;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
}

void bereich(benchmark::State& state, std::uint8_t markiert)
{
    linienzeichnung(static_cast<int>(state.range(0)));
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = markiert;
    for (auto _ : state) {
        bereichberechnen();
        benchmark::DoNotOptimize(bereichxmax);
    }
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

void BereichberechnenNichts(benchmark::State& state) { bereich(state, 0); }
void BereichberechnenAlles(benchmark::State& state) { bereich(state, 1); }

} // namespace

BENCHMARK(Objektsuchen)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1, 2}, {0, 1}})
    ->ArgNames({"linien", "zoom", "index"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Fensterauswahl)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"linien", "index"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BereichberechnenNichts)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BereichberechnenAlles)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
