// The snap-point search on drawings of many short lines, with the usual modes on.
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugzustand.h"
#include "core/zeichenhilfen.h"
#include "interaction/fangen.h"
#include "core/geometriezugriff.h"
#include "core/raumindex.h"

#include <benchmark/benchmark.h>

#include "zeichnungen.h"

namespace {

void linienzeichnung(int anzahl)
{
    if (!zufallslinienbehalten(anzahl, 5))
        return;
    planteilanzeige = 1;
    liniensichtbar = hilfsliniensichtbar = 1;
    fangenafap = 1;
    fangaktiv = 1;
    fangradiusbasis = 5;
    // A typical zoom: the 10000-unit square spans about 4000 pixels.
    zoomfaktor = 2.5;
    werkzeug = 1;
    drehpunktx = drehpunkty = -1e6;
    nullpunktx = nullpunkty = -1e6;
    fanghaken.mausposition = [] { return QPoint(0, 0); };
}

void modi(bool schnitt)
{
    fangendpunkte = fangmittelpunkte = fangkanten = 1;
    fangschnittll = fangschnittlk = fangschnittlp = schnitt ? 1 : 0;
}

void Fangpunktsuchen(benchmark::State &state)
{
    linienzeichnung(static_cast<int>(state.range(0)));
    modi(state.range(1) != 0);
    // 0: the whole list every call; 1: through the spatial index; 2: through the index, a line
    // moved before every call (the first search after an edit).
    const auto index = state.range(2);
    raumindexaus = index == 0;
    int i = 0;
    double x = 0, y = 0;
    for (auto _ : state) {
        if (index == 2) {
            const double v = 1000 + i % 5000;
            setlinie(objektanzahl / 2, v, v, v + 10, v + 5);
        }
        fangpunktsuchen(400 + (i % 3000), 300 + (i % 2000), x, y);
        ++i;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    raumindexaus = false;
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

} // namespace

BENCHMARK(Fangpunktsuchen)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}, {0, 1, 2}})
    ->ArgNames({"linien", "schnitt", "index"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
