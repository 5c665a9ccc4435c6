// Vectorising a scanned plan of 4000 × 3000 pixels (walls, a grid of thin lines, text-like
// specks and scanner noise) with the line method, the eight merge passes included.
#include "output/vektorscanner.h"
#include "core/globals.h"
#include "bildschirmlos.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

QImage plan()
{
    QImage b(4000, 3000, QImage::Format_RGB888);
    b.fill(Qt::white);
    QPainter m(&b);
    m.setRenderHint(QPainter::Antialiasing, false);
    m.setPen(QPen(Qt::black, 6));
    for (int i = 0; i < 12; ++i) {
        m.drawLine(200 + 300 * i, 200, 200 + 300 * i, 2800);
        m.drawLine(200, 200 + 220 * i, 3800, 200 + 220 * i);
    }
    m.setPen(QPen(QColor(60, 60, 60), 1));
    for (int i = 0; i < 200; ++i)
        m.drawLine(100 + 19 * i, 100, 300 + 19 * i, 2900); // slanted thin lines
    m.end();
    unsigned z = 12345;
    for (int i = 0; i < 40000; ++i) {
        z = z * 1103515245u + 12345u;
        b.setPixelColor(int((z >> 8) % 4000), int((z >> 4) % 3000), QColor(30, 30, 30));
    }
    return b;
}

void Vektorisieren(benchmark::State &state)
{
    const QImage b = plan();
    std::int64_t vektoren_ = 0, uebrig = 0;
    for (auto _ : state) {
        abbruchangefordert = 0;
        linienscannen(b);
        vektoren_ = vektoranzahl;
        for (int k = 1; k <= 8; ++k)
            vektorenzusammenfassen(k);
        uebrig = vektoranzahl - zusammengefasst;
    }
    state.counters["Vektoren"] = double(vektoren_);
    state.counters["nach_Zusammenfassen"] = double(uebrig);
}

} // namespace

BENCHMARK(Vektorisieren)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv) { return bildschirmlosmessen<QApplication>(argc, argv); }
