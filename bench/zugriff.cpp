// Walks a drawing of lines and polygons through the accessors the renderer calls per object.
#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "zeichnungen.h"

#include <benchmark/benchmark.h>

namespace {

void zeichnungaufbauen(int linien, int polygone)
{
    leerezeichnung();
    for (int i = 0; i < linien; ++i) {
        liniereservieren();
        tliniendaten& d = linienpool[poolindizes[objektanzahl]];
        d.x1 = i;
        d.x2 = i + 10.0;
        d.y2 = 5.0;
        d.stift = static_cast<std::uint8_t>(i % 24);
        d.planteil = static_cast<std::uint8_t>(1 + i % 3);
        d.folie = 1;
    }
    for (int i = 0; i < polygone; ++i) {
        const std::int32_t slot = polygonslotsuchen();
        Tpolygondaten& d = polygonpool.anlegen(slot);
        listeneinfuegen(false);
        objekttypen[objektanzahl] = otPolygon;
        poolindizes[objektanzahl] = slot;
        d.x.assign(9, 1.0);
        d.y.assign(9, 2.0);
        d.punktanzahl = 8;
        d.planteil = 1;
    }
    aktivesplanteil = 1;
    graueplanteile = 1;
}

void Zeichenweg(benchmark::State& state)
{
    zeichnungaufbauen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        double summe = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            std::int32_t farbe = 0;
            getzeichenfarbe(p, farbe);
            summe += getstift(p) + farbe;
            if (objekttypen[p] == otLinie) {
                double x1, y1, x2, y2;
                getlinie(p, x1, y1, x2, y2);
                summe += x1 + y2 + gethilfslinienstil(p);
            } else {
                summe += polygonholen(p) + punktex[8];
            }
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

} // namespace

BENCHMARK(Zeichenweg)->Args({1000000, 100000})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
