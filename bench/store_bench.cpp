// Creating a large drawing through the creators and walking it through the getters.
// The "pro_Objekt" counter is the time per object.
#include "core/geometriezugriff.h"
#include "core/raumindex.h"
#include "zeichnungen.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void leeren()
{
    leerezeichnung();
    undoruecksetzen();
    zoomfaktor = 0.25;
    bildversatzx = 1000;
    bildversatzy = 2000;
    aktuellerlinienstil = 1;
    aktuellerstift = 2;
    aktivefolie = 1;
    aktivesplanteil = 1;
}

// Through the creator in view units, as the tools create.
void strichanlegen(double x1, double y1, double x2, double y2)
{
    const std::int32_t p = linieerzeugen(0, 0, x1, y1, x2, y2, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
}

// In a row, or scattered over 8000 x 8000 units.
void linienanlegen(int n, bool verstreut = false)
{
    if (verstreut) {
        Streuung zufall{4711};
        streuen(zufall, n, 0, 0, 8000, 8000, 20,
                [](double x1, double y1, double x2, double y2) { strichanlegen(x1, y1, x2, y2); });
        return;
    }
    for (int i = 0; i < n; ++i)
        strichanlegen(i, i % 977, i + 10.0, 5.0);
}

void polygoneanlegen(int n)
{
    for (int i = 0; i < n; ++i) {
        punktanzahl = 8;
        for (int k = 1; k <= 8; ++k) {
            punktex[k] = i + k;
            punktey[k] = k * 3.0;
        }
        const std::int32_t p = polygonerzeugen(0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
}

void proobjekt(benchmark::State &state, std::int64_t n)
{
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["pro_Objekt"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                    benchmark::Counter::kInvert);
}

// Every run starts from an empty drawing with an undo step open; only `anlegen` is timed.
template <class Anlegen>
void erzeugen(benchmark::State &state, int n, Anlegen anlegen)
{
    for (auto _ : state) {
        state.PauseTiming();
        leeren();
        undoschritt();
        state.ResumeTiming();
        anlegen();
    }
    proobjekt(state, n);
    leeren();
}

void LinienErzeugen(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    erzeugen(state, n, [&] {
        linienanlegen(n, state.range(1) != 0);
        benchmark::DoNotOptimize(objektanzahl);
    });
}
BENCHMARK(LinienErzeugen)->ArgsProduct({{1000000}, {0, 1}})->ArgNames({"linien", "verstreut"})->Unit(benchmark::kMillisecond);

// The same with the spatial index brought up to date at the end: the first query among the
// lines reads their copies one by one, the second fills their cells, as the first picks or
// redraws after the creation do. The box lies at the drawing's first corner (view 0, 0 in
// stored units): a box beside the lines would fill no cell.
void LinienErzeugenMitIndex(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<std::int32_t> antwort;
    erzeugen(state, n, [&] {
        linienanlegen(n, state.range(1) != 0);
        raumindexabfragen(1000, 2000, 1001, 2001, objektanzahl, false, false, antwort);
        raumindexabfragen(1000, 2000, 1001, 2001, objektanzahl, false, false, antwort);
        if (antwort.empty())
            state.SkipWithError("the box meets no line");
        benchmark::DoNotOptimize(antwort.data());
    });
}
BENCHMARK(LinienErzeugenMitIndex)
    ->ArgsProduct({{1000000}, {0, 1}})
    ->ArgNames({"linien", "verstreut"})
    ->Unit(benchmark::kMillisecond);

void PolygoneErzeugen(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    erzeugen(state, n, [n] {
        polygoneanlegen(n);
        benchmark::DoNotOptimize(objektanzahl);
    });
}
BENCHMARK(PolygoneErzeugen)->Arg(100000)->Unit(benchmark::kMillisecond);

void ZeichnungDurchlaufen(benchmark::State &state)
{
    leeren();
    undoschritt();
    linienanlegen(static_cast<int>(state.range(0)));
    polygoneanlegen(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        double summe = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            if (!objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
                continue;
            if (getobjekttyp(p) == otLinie) {
                double x1, y1, x2, y2;
                getlinie(p, x1, y1, x2, y2);
                summe += x1 + y2;
            } else {
                summe += polygonholen(p) + punktex[8];
            }
        }
        benchmark::DoNotOptimize(summe);
    }
    proobjekt(state, objektanzahl);
    leeren();
}
BENCHMARK(ZeichnungDurchlaufen)->Args({1000000, 100000})->Unit(benchmark::kMillisecond);

// Undo and redo of the step that created the whole drawing: one pass over the list each.
void UndoRedo(benchmark::State &state)
{
    leeren();
    undoschritt();
    linienanlegen(static_cast<int>(state.range(0)));
    polygoneanlegen(static_cast<int>(state.range(1)));
    undoschritt();
    for (auto _ : state) {
        rueckgaengig();
        wiederherstellen();
    }
    proobjekt(state, 2 * static_cast<std::int64_t>(objektanzahl));
    leeren();
}
BENCHMARK(UndoRedo)->Args({1000000, 100000})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
