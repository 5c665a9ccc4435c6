// Full renders of generated drawings onto the main window's back buffer, as its redraw does:
// lines at zoom 1, and a million lines and a hundred thousand arcs at the zoom that fits them
// into 1920 × 1080. A canvas that is not the window's (a picture, a print, an export) draws each
// line through the general path instead of the screen's fast lines. Each run checks outside the
// timing that the picture shows the drawing.
#include "render/objektrenderer.h"
#include "render/renderzustand.h"
#include "zeichnungen.h"
#include "bildschirmlos.h"
#include "fensterflaechen.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void zeichnungaufbauen(int linien, int boegen, double breite, double hoehe)
{
    linienzustand();
    Streuung zufall{12345};
    streulinien(zufall, linien, 0, 0, breite, hoehe, 40);
    streuboegen(zufall, boegen, breite, hoehe);
}

void rendern(benchmark::State &state, double zoom)
{
    Leinwand flaeche(QSize(1920, 1080), zd::Pixelformat::Bit32), puffer(QSize(1920, 1080), zd::Pixelformat::Bit32);
    {
        const Fensterflaechen fenster(flaeche, puffer);
        for (auto _ : state) {
            zeichnungzeichnen(puffer, 0, objektanzahl, 0, 0, 1920, 1080, 0, 0, 1920, 1080, zoom, 1.0);
            benchmark::DoNotOptimize(puffer.bild().constBits());
        }
    }
    puffer.fertig();
    const qint64 n = dunklepixel(puffer.bild());
    state.counters["dunkle_pixel"] = static_cast<double>(n);
    // A tenth of the objects at least: a short line or a circle darkens a pixel or more.
    if (n < objektanzahl / 10 && n < 1920 * 1080 / 4)
        state.SkipWithError("the picture does not show the drawing");
    state.SetItemsProcessed(state.iterations() * objektanzahl);
    state.counters["ns/Objekt"] = benchmark::Counter(
        static_cast<double>(objektanzahl), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void LinienZoom1(benchmark::State &state)
{
    zeichnungaufbauen(static_cast<int>(state.range(0)), 0, 1920, 1080);
    rendern(state, 1.0);
}

void EingepasstLinienUndBoegen(benchmark::State &state)
{
    // A drawing 20 × the surface, fitted: zoom 20.
    zeichnungaufbauen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1920 * 20.0, 1080 * 20.0);
    rendern(state, 20.0);
}

// The same number of two-point polylines straight onto the canvas: the part of a render that
// the canvas itself costs.
void NurLeinwand(benchmark::State &state)
{
    Leinwand bild(QSize(1920, 1080), zd::Pixelformat::Bit32);
    bild.setStift(zd::Stift{0, 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
    const int n = static_cast<int>(state.range(0));
    QPolygon zug(2);
    for (auto _ : state) {
        unsigned z = 12345;
        for (int i = 0; i < n; ++i) {
            z = z * 1103515245u + 12345u;
            const int x = int((z >> 8) % 1920), y = int((z >> 4) % 1080);
            zug[0] = QPoint(x, y);
            zug[1] = QPoint(x + 2, y + 1);
            bild.polyline(zug);
        }
        benchmark::DoNotOptimize(bild.bild().constBits());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(NurLeinwand)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(LinienZoom1)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(EingepasstLinienUndBoegen)->Args({1000000, 0})->Args({0, 100000})->Args({1000000, 100000})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return bildschirmlosmessen<QGuiApplication>(argc, argv); }
