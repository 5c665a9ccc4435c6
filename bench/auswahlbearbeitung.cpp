// Moving, duplicating and frame-selecting a selection of many objects.
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "edit/auswahlzustand.h"
#include "edit/duplizieren.h"
#include "edit/fensterauswahl.h"
#include "edit/nachbarzustand.h"
#include "edit/verschieben.h"

#include <benchmark/benchmark.h>

#include "zeichnungen.h"

namespace {

// Lines and small polygons, all selected.
void zeichnung(int anzahl)
{
    zufallslinien(anzahl, 7, 1);
    auswahlzustandzuruecksetzen();
    planteilanzeige = 1;
    liniensichtbar = 1;
    zoomfaktor = 1;
    auswahlvorhanden = 1;
}

void Verschieben(benchmark::State& state)
{
    zeichnung(static_cast<int>(state.range(0)));
    for (auto _ : state)
        markierteverschieben(0.5, -0.5);
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

void Duplizieren(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        zeichnung(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        markierteduplizieren();
        benchmark::DoNotOptimize(objektanzahl);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Fensterauswahl(benchmark::State& state)
{
    zeichnung(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            markierungen[p] = 0;
        fenstermarkieren(1000, 1000, 9000, 9000);
        benchmark::DoNotOptimize(markierungen[1]);
    }
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

} // namespace

BENCHMARK(Verschieben)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Duplizieren)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Fensterauswahl)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
