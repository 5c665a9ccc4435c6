// The general hit test, the frame selection and the selection extents on drawings of many
// short lines over a 10000-unit square; with the spatial index and, for comparison, without.
#include "core/elemente.h"
#include "core/geometriezugriff.h"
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

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "zeichnungen.h"

namespace {

void linienzeichnung(int anzahl, double seite = 10000)
{
    if (!zufallslinienbehalten(anzahl, 5, seite))
        return;
    auswahlzustandzuruecksetzen();
    zoomfaktor = 1;
}

// Zoom in units per pixel: 0.2 close up, 2 a floor, 6.25 the whole square on 1600 pixels.
double zoomaus(std::int64_t z) { return z == 0 ? 0.2 : z == 1 ? 2.0 : 6.25; }

// Each pick is at the middle of a line drawn at random, so every one must hit; the bench stops
// with an error when one does not. The lines lie on a square of side `seite`: 1000 gives 10,000
// lines the density of 1,000,000 on the whole one, so the same pick box holds as many lines.
void Objektsuchen(benchmark::State &state)
{
    linienzeichnung(static_cast<int>(state.range(0)), static_cast<double>(state.range(3)));
    zoomfaktor = zoomaus(state.range(1));
    raumindexaus = state.range(2) == 0;
    bildversatzx = bildversatzy = 0;
    std::mt19937 zufall(3);
    std::uniform_int_distribution<std::int32_t> position(1, objektanzahl);
    std::vector<std::pair<std::int32_t, std::int32_t>> punkte(4096);
    for (auto &[x, y] : punkte) {
        const tliniendaten &d = linienpool[poolindizes[position(zufall)]];
        x = static_cast<std::int32_t>(std::lround((d.x1 + d.x2) / 2 / zoomfaktor));
        y = static_cast<std::int32_t>(std::lround((d.y1 + d.y2) / 2 / zoomfaktor));
    }
    std::int64_t treffer = 0, verfehlt = 0, gelistet = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = punkte[i++ % punkte.size()];
        std::int32_t gefunden = 0;
        objektsuchen(x, y, gefunden);
        benchmark::DoNotOptimize(gefunden);
        ++(gefunden != 0 ? treffer : verfehlt);
        gelistet += klickanzahl - 1;
    }
    raumindexaus = false;
    zoomfaktor = 1;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    state.counters["treffer"] = static_cast<double>(treffer);
    // The candidates a pick lists, on average: equal where two drawings have the same density,
    // so their times compare the same work.
    const std::int64_t suchen = std::max<std::int64_t>(treffer + verfehlt, 1);
    state.counters["gelistet"] = static_cast<double>(gelistet) / static_cast<double>(suchen);
    if (verfehlt > 0)
        state.SkipWithError("a pick at the middle of a line found nothing");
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

// The index's extent measured again after the line reaching furthest right moved inward: the
// redraw's question whether the view covers the drawing, once after such an edit. Outside the
// timed part the bench checks that the extent shrank to the lines and moves the line back.
void Ausdehnungmessen(benchmark::State &state)
{
    linienzeichnung(static_cast<int>(state.range(0)));
    std::int32_t rechts = 1;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const tliniendaten &d = linienpool[poolindizes[p]], &r = linienpool[poolindizes[rechts]];
        if (std::max(d.x1, d.x2) > std::max(r.x1, r.x2))
            rechts = p;
    }
    const tliniendaten alt = linienpool[poolindizes[rechts]];
    double zweite = -1e300;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (p != rechts)
            zweite = std::max({zweite, linienpool[poolindizes[p]].x1, linienpool[poolindizes[p]].x2});
    double ax, ay, bx, by;
    raumindexvollenden();
    raumindexgesamtausdehnung(ax, ay, bx, by);
    for (auto _ : state) {
        state.PauseTiming();
        setlinie(rechts, 5000, 5000, 5001, 5001);
        state.ResumeTiming();
        raumindexgesamtausdehnung(ax, ay, bx, by);
        state.PauseTiming();
        const bool gemessen = bx == zweite;
        setlinie(rechts, alt.x1, alt.y1, alt.x2, alt.y2);
        raumindexgesamtausdehnung(ax, ay, bx, by);
        state.ResumeTiming();
        if (!gemessen) {
            state.SkipWithError("the extent did not shrink to the lines");
            break;
        }
    }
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
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1, 2}, {0, 1}, {10000}})
    ->ArgsProduct({{10000}, {0, 1, 2}, {0, 1}, {1000}})
    ->ArgNames({"linien", "zoom", "index", "seite"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Fensterauswahl)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"linien", "index"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Ausdehnungmessen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BereichberechnenNichts)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BereichberechnenAlles)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
