// The full redraw of the main window's surface through the back buffer: a million lines spread
// over the drawing plane, once fitted whole and once through a window of one per cent of it.
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "render/ansichtzustand.h"
#include "render/figurzeichnen.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kBreite = 1600, kHoehe = 1000;

void zeichnungaufbauen(int linien)
{
    zeichnungloeschen();
    kerninitialisieren();
    aktuellerundoschritt = 1;
    aktivesplanteil = aktivefolie = 1;
    planteilfolien[1] = 1;
    aktuellerlinienstil = 1;
    aktuellerstift = 1;
    stiftbreiten[1] = 0.35;
    liniensichtbar = 1;
    unsigned z = 4711;
    const auto zufall = [&z](double max) {
        z = z * 1103515245u + 12345u;
        return (z >> 8) % 100000 / 100000.0 * max;
    };
    for (int i = 0; i < linien; ++i) {
        const double x = 1000 + zufall(8000), y = 1000 + zufall(8000);
        linieerzeugen(inzeichnung, 0, 0, x, y, x + zufall(20), y + zufall(20), 0);
        seterzeugungsschritt(objektanzahl, 1);
    }
}

void ansicht(double breite)
{
    // The window of the given width (drawing units) centred on the plane.
    zoomfaktor = breite / kBreite;
    bildversatzx = int(5000 - breite / 2);
    bildversatzy = int(5000 - breite / 2 * kHoehe / kBreite);
    schnellerrefresh = 1;
    layoutmodus = 1;
    massstab = 100;
    blattlinks = 4805;
    blattoben = 4865;
    blattbreite = 390;
    blatthoehe = 270;
}

void vollbild(benchmark::State &state, double fensterbreite)
{
    static bool aufgebaut = false;
    if (!aufgebaut) {
        zeichnungaufbauen(1000000);
        aufgebaut = true;
    }
    ansicht(fensterbreite);
    zd::Leinwand flaeche(QSize(kBreite, kHoehe)), puffer(QSize(kBreite, kHoehe));
    for (auto _ : state)
        figurzeichnen(flaeche, puffer, kBreite, kHoehe);
    state.SetItemsProcessed(state.iterations() * objektanzahl);
}

void BM_VollbildEingepasst(benchmark::State &s) { vollbild(s, 8200); }
// One per cent of the fitted area: a tenth of its width.
void BM_VollbildEinProzent(benchmark::State &s) { vollbild(s, 820); }

BENCHMARK(BM_VollbildEingepasst)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VollbildEinProzent)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
