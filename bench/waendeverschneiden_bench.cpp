// The wall intersection of one layer: rooms of four walls each, drawn as wall chains (the end of
// one wall is the start of the next), in a grid; every run removes and rebuilds all outlines.
// The second argument 0 runs the clean-up passes over the whole list, as they ran before the
// passes looked only at the lines near each line.
#include "architecture/wandverschneidung.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "edit/nachbarzustand.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// One wall group as the wall tool lays it out, thickness 20, reference side "Mitte".
void wand(double px, double py, double qx, double qy)
{
    const double l = std::hypot(qx - px, qy - py);
    // h·n, n the right-hand side of P→Q on the surface (y down)
    const double hx = -(qy - py) / l * 10, hy = (qx - px) / l * 10;
    const double a1x = px + hx, a1y = py + hy, b1x = qx + hx, b1y = qy + hy;
    const double a2x = px - hx, a2y = py - hy, b2x = qx - hx, b2y = qy - hy;
    auto stempel = [](std::int32_t p) {
        seterzeugungsschritt(p, 1);
        setloeschschritt(p, 0);
    };
    gruppenname = QStringLiteral("Mauerlinien");
    stempel(gruppenanfangerzeugen());
    stempel(wandachseerzeugen(inzeichnung, 0, a1x, a1y, b1x, b1y));
    stempel(wandachseerzeugen(inzeichnung, 0, a2x, a2y, b2x, b2y));
    stempel(wandachseerzeugen(inzeichnung, 0, px, py, qx, qy));
    const double ecken[6][2] = {{a1x, a1y}, {b1x, b1y}, {(b1x + b2x) / 2, (b1y + b2y) / 2},
                                {b2x, b2y}, {a2x, a2y}, {(a2x + a1x) / 2, (a2y + a1y) / 2}};
    for (int i = 0; i < 6; ++i) {
        punktex[i + 1] = ecken[i][0];
        punktey[i + 1] = ecken[i][1];
    }
    punktanzahl = 6;
    aktuellerlinienstil = -1;
    stempel(polygonerzeugen(inzeichnung, 0, 0));
    aktuellerlinienstil = 1;
    stempel(wandlinieerzeugen(inzeichnung, 0, a1x, a1y, b1x, b1y));
    stempel(wandlinieerzeugen(inzeichnung, 0, b1x, b1y, b2x, b2y));
    stempel(wandlinieerzeugen(inzeichnung, 0, a2x, a2y, b2x, b2y));
    stempel(wandlinieerzeugen(inzeichnung, 0, a2x, a2y, a1x, a1y));
    stempel(gruppenendeerzeugen());
}

void raeume(int waende)
{
    kerninitialisieren();
    undoruecksetzen();
    undoschritt();
    aktivesplanteil = 1;
    aktivefolie = 1;
    aktuellerlinienstil = 1;
    const int n = waende / 4;
    const int spalten = int(std::ceil(std::sqrt(double(n))));
    for (int i = 0; i < n; ++i) {
        const double x = 1000 + (i % spalten) * 600.0, y = 1000 + (i / spalten) * 600.0;
        wand(x, y, x + 400, y);
        wand(x + 400, y, x + 400, y + 400);
        wand(x + 400, y + 400, x, y + 400);
        wand(x, y + 400, x, y);
    }
}

void Waendeverschneiden(benchmark::State &state)
{
    raeume(static_cast<int>(state.range(0)));
    verschnittgitteraus = state.range(1) == 0;
    for (auto _ : state)
        planteilwaendeverschneiden(1);
    verschnittgitteraus = false;
    state.counters["objekte"] = objektanzahl;
    // A run cut off by the time limit left walls unintersected: its time is the limit.
    if (verschnittstufe == QString::fromUtf8("Zeitüberlauf"))
        state.SkipWithError("the intersection stopped at its time limit");
}
BENCHMARK(Waendeverschneiden)
    ->ArgsProduct({{1000, 3000, 10000}, {0, 1}})
    ->ArgNames({"waende", "nah"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
