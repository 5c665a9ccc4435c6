// The full redraw of the main window's surface through the back buffer: short lines spread
// over 8000 x 8000 units, once fitted whole on a 1920 x 1080 surface and once through a window
// of one per cent of that area; with the spatial index and, for comparison, without; with pen
// widths shown and without. Each run checks outside the timing that the picture shows the lines.
// NachVerschieben draws them as a move of everything leaves them: selected, on the fresh records
// of the move's undo snapshot, which the index holds unsettled, its copies absent behind them.
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "render/ansichtzustand.h"
#include "render/figurzeichnen.h"
#include "zeichnungen.h"
#include "bildschirmlos.h"
#include "fensterflaechen.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>

namespace {

constexpr int kBreite = 1920, kHoehe = 1080;

int gebaut = -1;

void zeichnungaufbauen(int linien)
{
    if (gebaut == linien)
        return;
    gebaut = linien;
    // The pen width and whether it shows are set by each run.
    linienzustand();
    Streuung zufall{4711};
    streulinien(zufall, linien, 1000, 1000, 8000, 8000, 20);
    // The index brought up to date outside the timing, as the first redraw after a load does.
    std::vector<std::int32_t> v;
    raumindexabfragen(0, 0, 1, 1, objektanzahl, false, false, v);
}

void ansicht(double hoehe)
{
    // The window of the given height (drawing units) centred on the lines.
    zoomfaktor = hoehe / kHoehe;
    bildversatzx = int(5010 - zoomfaktor * kBreite / 2);
    bildversatzy = int(5010 - hoehe / 2);
    schnellerrefresh = 1;
    layoutmodus = 1;
    massstab = 100;
    blattlinks = 4805;
    blattoben = 4865;
    blattbreite = 390;
    blatthoehe = 270;
}

void vollbild(benchmark::State &state, double fensterhoehe)
{
    zeichnungaufbauen(static_cast<int>(state.range(0)));
    raumindexaus = state.range(1) == 0;
    // The third argument, when given, is the pen width in hundredths of a millimetre, shown.
    stiftbreiten[1] = state.range(2) > 0 ? state.range(2) / 100.0 : 0.35;
    stiftbreitenanzeigen = state.range(2) > 0 ? 1 : 0;
    ansicht(fensterhoehe);
    zd::Leinwand flaeche(QSize(kBreite, kHoehe)), puffer(QSize(kBreite, kHoehe));
    {
        // The surfaces count as the screen, as the main window's do.
        const Fensterflaechen fenster(flaeche, puffer);
        for (auto _ : state)
            figurzeichnen(flaeche, puffer, kBreite, kHoehe);
    }
    // A tenth of the lines the window holds darken a pixel at least: a short line does.
    const qint64 n = dunklepixel(flaeche.bild());
    state.counters["dunkle_pixel"] = static_cast<double>(n);
    const double imfenster = objektanzahl * std::min(1.0, fensterhoehe * fensterhoehe * kBreite / kHoehe / (8000.0 * 8000.0));
    if (n < imfenster / 10)
        state.SkipWithError("the picture does not show the drawing");
    raumindexaus = false;
    stiftbreiten[1] = 0.35;
    stiftbreitenanzeigen = 0;
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

void BM_VollbildNachVerschieben(benchmark::State &state)
{
    zeichnungaufbauen(static_cast<int>(state.range(0)));
    const std::int32_t linien = objektanzahl;
    for (std::int32_t p = 1; p <= linien; ++p)
        markierungen[static_cast<std::size_t>(p)] = 1;
    auswahlvorhanden = 1;
    undosicherung(true);
    const bool unsicher = objektanzahl == 2 * linien && raumindexueberall() >= static_cast<std::size_t>(linien);
    vollbild(state, 8100);
    // The other runs draw the drawing as built.
    gebaut = -1;
    auswahlvorhanden = 0;
    if (!unsicher)
        state.SkipWithError("the snapshot did not leave the lines unsettled beside their copies");
}

// The lines span 8020 units: fitted, every one is on the surface.
void BM_VollbildEingepasst(benchmark::State &s) { vollbild(s, 8100); }
// One per cent of the fitted area: a tenth of its width and height.
void BM_VollbildEinProzent(benchmark::State &s) { vollbild(s, 810); }

BENCHMARK(BM_VollbildEingepasst)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}, {0, 2000}})
    ->ArgNames({"linien", "index", "stift"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(BM_VollbildNachVerschieben)
    ->Args({1000000, 1, 0})
    ->ArgNames({"linien", "index", "stift"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(BM_VollbildEinProzent)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}, {0, 2000}})
    ->ArgNames({"linien", "index", "stift"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

} // namespace

int main(int argc, char **argv) { return bildschirmlosmessen<QGuiApplication>(argc, argv); }
