// The hit test, the frame selection of one per cent of the area and the fitted redraw of the
// main window's surface on a drawing of mixed objects over a 10000-unit square: per 1000
// objects 250 arcs, 250 polygons of 8 points, 200 texts, 100 dimensions, 199 lines in groups of
// ten and one picture. With the spatial index and, for comparison, without. Each bench checks
// outside the timing that it did its work: every pick hits, the frame selects, the picture
// shows the drawing. Every kind is shown, as the view's buttons start. The fitted redraw is also
// timed per kind: the same objects of that kind alone. The pick and the frame also run with 10
// splines of 8 points per 1000 objects added (half through their points, half controlled by
// them), which the index must not return for a query far from them.
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/raumindex.h"
#include "core/textzugriff.h"
#include "edit/auswahlzustand.h"
#include "edit/fensterauswahl.h"
#include "edit/objektsuche.h"
#include "files/zdzdatei.h"
#include "render/ansichtzustand.h"
#include "render/figurzeichnen.h"
#include "zeichnungen.h"
#include "bildschirmlos.h"
#include "fensterflaechen.h"
#include "speicherstand.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sys/resource.h>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr double kSeite = 10000;

// The middles of the lines, for picks that must hit.
std::vector<std::pair<double, double>> &linienmitten()
{
    static std::vector<std::pair<double, double>> m;
    return m;
}

// The kinds in the order each thousand holds them; alle for all of them.
enum Art { kBoegen, kPolygone, kTexte, kBemassungen, kLinien, kBilder, kAlle };
constexpr const char *kArtnamen[] = {"Boegen", "Polygone", "Texte", "Bemassungen", "Linien", "Bilder"};

void zeichnung(int tausende, Art nur = kAlle, int kurven = 0)
{
    static std::tuple<int, Art, int> gebaut{-1, kAlle, 0};
    if (gebaut == std::tuple{tausende, nur, kurven})
        return;
    gebaut = {tausende, nur, kurven};
    linienzustand();
    bemassungensichtbar = flaechensichtbar = bitmapssichtbar = beschriftungensichtbar = 1;
    linienmitten().clear();
    // The same places for a kind alone as in the mix.
    const auto mit = [nur](Art a) { return nur == kAlle || nur == a; };
    Streuung z{2718};
    const auto ort = [&] { return std::pair{z(kSeite), z(kSeite)}; };
    const auto stempel = [](std::int32_t p) { seterzeugungsschritt(p, 1); };
    const QImage bild = [] {
        QImage b(16, 16, QImage::Format_RGB888);
        b.fill(Qt::darkCyan);
        return b;
    }();
    for (int t = 0; t < tausende; ++t) {
        for (int i = 0; i < 250; ++i) {
            const auto [x, y] = ort();
            // The radii in the order the drawing always had.
            const double ry = 2 + z(10), rx = 2 + z(10);
            if (mit(kBoegen))
                stempel(bogenerzeugen(inzeichnung, 0, 0, x, y, rx, ry, 0, 360, 0, 0));
        }
        for (int i = 0; i < 250; ++i) {
            const auto [x, y] = ort();
            for (int k = 1; k <= 8; ++k) {
                punktex[k] = x + 8 * std::cos(k * 0.785) + z(2);
                punktey[k] = y + 8 * std::sin(k * 0.785) + z(2);
            }
            punktanzahl = 8;
            if (mit(kPolygone))
                stempel(polygonerzeugen(inzeichnung, 0, 0));
        }
        for (int i = 0; i < 200; ++i) {
            const auto [x, y] = ort();
            textzeilen[1] = QStringLiteral("Raum %1").arg(i);
            textzeilenstile[1] = QString(textzeilen[1].size(), QLatin1Char('0'));
            if (mit(kTexte))
                stempel(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, x, y, 12, 3.5f, 0, 0, 0, 0, 0, 0, 0, 100));
        }
        for (int i = 0; i < 100; ++i) {
            const auto [x, y] = ort();
            if (mit(kBemassungen))
                stempel(bemassungerzeugen(inzeichnung, 1, 0, x, y, x + 20, y, x, y + 5, x + 20, y + 5, x + 10, y + 5));
        }
        for (int g = 0; g < 199 / 10 + 1; ++g) {
            const int n = g < 19 ? 10 : 9;
            const auto [x, y] = ort();
            gruppenname = QStringLiteral("Gruppe");
            // The extent a group takes from its members, not what the last selection left.
            bereichxmin = x;
            bereichymin = y;
            bereichxmax = x + 35;
            bereichymax = y + 35;
            if (mit(kLinien))
                stempel(gruppenanfangerzeugen());
            for (int i = 0; i < n; ++i) {
                const double ax = x + z(20), ay = y + z(20), bx = ax + z(15), by = ay + z(15);
                if (!mit(kLinien))
                    continue;
                stempel(linieerzeugen(inzeichnung, 0, 0, ax, ay, bx, by, 0));
                linienmitten().emplace_back((ax + bx) / 2, (ay + by) / 2);
            }
            if (mit(kLinien))
                stempel(gruppenendeerzeugen());
        }
        const auto [x, y] = ort();
        if (mit(kBilder))
            stempel(bitmaperzeugen(inzeichnung, bild, x, y, x + 20, y, x, y + 20, 0));
        for (int i = 0; i < kurven; ++i) {
            const auto [sx, sy] = ort();
            for (int k = 1; k <= 8; ++k) {
                punktex[k] = sx + 4 * k + z(3);
                punktey[k] = sy + (k % 2 ? 0 : 10) + z(3);
            }
            punktanzahl = 8;
            const std::int32_t p = splineerzeugen(inzeichnung, 0, 0);
            if (p > 0) {
                setsplineart(p, static_cast<std::uint8_t>(i % 2));
                stempel(p);
            }
        }
    }
    std::vector<std::int32_t> v;
    raumindexabfragen(0, 0, 1, 1, objektanzahl, true, true, v);
}

void Treffer(benchmark::State &state)
{
    zeichnung(static_cast<int>(state.range(0)), kAlle, static_cast<int>(state.range(2)));
    raumindexaus = state.range(1) == 0;
    auswahlzustandzuruecksetzen();
    zoomfaktor = 2;
    bildversatzx = bildversatzy = 0;
    std::mt19937 zufall(3);
    std::uniform_int_distribution<std::size_t> wahl(0, linienmitten().size() - 1);
    std::vector<std::pair<std::int32_t, std::int32_t>> punkte(1024);
    for (auto &[x, y] : punkte) {
        const auto [mx, my] = linienmitten()[wahl(zufall)];
        x = static_cast<std::int32_t>(std::lround(mx / zoomfaktor));
        y = static_cast<std::int32_t>(std::lround(my / zoomfaktor));
    }
    std::int64_t verfehlt = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = punkte[i++ % punkte.size()];
        std::int32_t gefunden = 0;
        objektsuchen(x, y, gefunden);
        benchmark::DoNotOptimize(gefunden);
        verfehlt += gefunden == 0;
    }
    raumindexaus = false;
    zoomfaktor = 1;
    std::fill(markierungen.begin(), markierungen.end(), 0);
    if (verfehlt > 0)
        state.SkipWithError("a pick at the middle of a line found nothing");
}

// A frame over one per cent of the area.
void Fenster(benchmark::State &state)
{
    zeichnung(static_cast<int>(state.range(0)), kAlle, static_cast<int>(state.range(2)));
    raumindexaus = state.range(1) == 0;
    auswahlzustandzuruecksetzen();
    zoomfaktor = 1;
    bildversatzx = bildversatzy = 0;
    std::int64_t gewaehlt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(markierungen.begin(), markierungen.end(), 0);
        state.ResumeTiming();
        rahmenauswahl(4000, 4000, 5000, 5000);
    }
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        gewaehlt += markierungen[p];
    // The selection's extents as the walk without the index gives them.
    const std::array<double, 4> bereich{bereichxmin, bereichymin, bereichxmax, bereichymax};
    raumindexaus = true;
    std::fill(markierungen.begin(), markierungen.end(), 0);
    rahmenauswahl(4000, 4000, 5000, 5000);
    const bool gleich = bereich == std::array<double, 4>{bereichxmin, bereichymin, bereichxmax, bereichymax};
    raumindexaus = false;
    std::fill(markierungen.begin(), markierungen.end(), 0);
    state.counters["gewaehlt"] = static_cast<double>(gewaehlt);
    if (gewaehlt == 0)
        state.SkipWithError("the frame selected nothing");
    else if (!gleich)
        state.SkipWithError("the selection's extents differ from the walk's");
}

// The whole drawing fitted into a 1920 × 1080 window; it must show at least one dark pixel for
// every `je` objects.
void eingepasst(benchmark::State &state, int tausende, Art art, bool index, qint64 je)
{
    constexpr int kBreite = 1920, kHoehe = 1080;
    zeichnung(tausende, art);
    raumindexaus = !index;
    zoomfaktor = (kSeite + 100) / kHoehe;
    bildversatzx = static_cast<int>(kSeite / 2 - zoomfaktor * kBreite / 2);
    bildversatzy = -50;
    schnellerrefresh = 1;
    zd::Leinwand flaeche(QSize(kBreite, kHoehe)), puffer(QSize(kBreite, kHoehe));
    {
        const Fensterflaechen fenster(flaeche, puffer);
        // The helpers' work as well as the drawing thread's, which the CPU time shows alone.
        rusage r0{}, r1{};
        getrusage(RUSAGE_SELF, &r0);
        for (auto _ : state)
            figurzeichnen(flaeche, puffer, kBreite, kHoehe);
        getrusage(RUSAGE_SELF, &r1);
        const auto us = [](const timeval &t) { return double(t.tv_sec) * 1e6 + double(t.tv_usec); };
        state.counters["prozess_cpu_ms"] =
            (us(r1.ru_utime) + us(r1.ru_stime) - us(r0.ru_utime) - us(r0.ru_stime)) / 1000.0 / double(state.iterations());
    }
    raumindexaus = false;
    flaeche.fertig();
    const qint64 dunkel = dunklepixel(flaeche.bild());
    state.counters["dunkle_pixel"] = static_cast<double>(dunkel);
    // The whole program's, holding the drawing and its index.
    state.counters["rss_MiB"] = rssmib();
    if (dunkel < objektanzahl / je)
        state.SkipWithError("the picture does not show the drawing");
}

void Eingepasst(benchmark::State &state)
{
    eingepasst(state, static_cast<int>(state.range(0)), kAlle, state.range(1) != 0, 10);
}

// Where the time of the mixed drawing's redraw goes: each kind of the 1M drawing alone.
void EingepasstArt(benchmark::State &state)
{
    const auto art = static_cast<Art>(state.range(0));
    state.SetLabel(kArtnamen[art]);
    eingepasst(state, 1000, art, true, 20);
}

} // namespace

// In thousands of objects.
BENCHMARK(Treffer)
    ->ArgsProduct({{100, 1000}, {0, 1}, {0, 10}})
    ->ArgNames({"tausend", "index", "kurven"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Fenster)
    ->ArgsProduct({{100, 1000}, {0, 1}, {0, 10}})
    ->ArgNames({"tausend", "index", "kurven"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Eingepasst)
    ->ArgsProduct({{100, 1000}, {0, 1}})
    ->ArgNames({"tausend", "index"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(EingepasstArt)->DenseRange(kBoegen, kBilder)->ArgName("art")->Unit(benchmark::kMillisecond)->MinTime(0.5);

int main(int argc, char **argv)
{
    // "--schreiben N file": the drawing of N thousand objects as a drawing file, to open in the
    // program.
    if (argc == 4 && std::string_view(argv[1]) == "--schreiben") {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        QGuiApplication app(argc, argv);
        zeichnung(std::atoi(argv[2]));
        return zeichnungsdateischreiben(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    return bildschirmlosmessen<QGuiApplication>(argc, argv);
}
