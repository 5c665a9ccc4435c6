// Writing a symbol file, which draws the selection's 64 × 64 preview anew: a small symbol,
// and one whose arcs in a symbol line style are many million times the preview's size, as a
// damaged or far-drawn symbol has them.
#include "bildschirmlos.h"
#include "zeichnungen.h"

#include "symbols/symboldatei.h"

#include <QApplication>
#include <QImage>

namespace {

void markieren(std::int32_t p)
{
    seterzeugungsschritt(p, 1);
    setmarkiert(p, 1);
}

// A cross of lines, a circle and an arc in symbol style 121 across it; with weit seven
// circles of radius 1.5e11 in that style whose edges pass the preview's corner.
void aufbauen(bool weit)
{
    linienzustand();
    for (int i = 0; i <= 6; ++i) {
        markieren(linieerzeugen(inzeichnung, 1, 0, i, 0, 6 - i, 3, 0));
        markieren(linieerzeugen(inzeichnung, 1, 0, 0, i * 0.5, 6, 3 - i * 0.5, 0));
    }
    aktuellerlinienstil = 121;
    markieren(bogenerzeugen(inzeichnung, 2, 0, 3, 1.5, 1.2, 1.2, 0, 360, 0, 0));
    markieren(bogenerzeugen(inzeichnung, 3, 0, 1, 1, 2, 2, 20, 160, 0, 0));
    if (weit)
        for (int i = 0; i < 7; ++i)
            markieren(bogenerzeugen(inzeichnung, 4, 0, 1.5e11, 1.5e11, 1.5e11, 1.5e11, 0, 360, 48.5f, 0));
    aktuellerlinienstil = 1;
    auswahlvorhanden = 1;
}

void SymbolSchreiben(benchmark::State &state)
{
    aufbauen(state.range(0) != 0);
    const std::int32_t objekte = objektanzahl;
    QByteArray datei;
    for (auto _ : state) {
        datei = symbolbytes();
        benchmark::DoNotOptimize(datei.constData());
    }
    // The file holds every object, and its preview shows the drawing.
    const QImage vorschau = symbolvorschau(datei, QStringLiteral("bench.zds"));
    int belegt = 0;
    for (int y = 0; y < vorschau.height(); ++y)
        for (int x = 0; x < vorschau.width(); ++x)
            belegt += (vorschau.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    leerezeichnung();
    undoschritt();
    const Symbolladeergebnis e = symbolladen(datei, QStringLiteral("bench.zds"));
    if (e.ergebnis != Symbolergebnis::gelesen || e.beschaedigt || e.neueobjekte != objekte)
        state.SkipWithError("the symbol written is not the one drawn");
    else if (vorschau.size() != QSize(64, 64) || belegt < 100)
        state.SkipWithError("the preview does not show the symbol");
    state.counters["bytes"] = static_cast<double>(datei.size());
    state.counters["vorschaupixel"] = belegt;
}
BENCHMARK(SymbolSchreiben)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bildschirmlosmessen<QApplication>(argc, argv); }
