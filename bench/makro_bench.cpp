// The macro interpreter's token loop: a loop of 1,000,000 additions and one of 100,000 lines
// drawn with LINETO. The "pro_Token" counter is the time per executed token.
#include "core/zahlformat.h"
#include "macro/makrolauf.h"
#include "macro/makroworte.h"
#include "macro/makrozustand.h"
#include "zeichnungen.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void vorbereiten()
{
    leerezeichnung();
    undoruecksetzen();
    aktivesplanteil = 1;
    aktivefolie = 1;
    massstab = 1;
    einheitenfaktor = 1;
    werkzeug = 0;
    makroworteregistrieren();
}

void lauf(benchmark::State &state, const QString &quelle, double tokens)
{
    for (auto _ : state) {
        state.PauseTiming();
        vorbereiten();
        state.ResumeTiming();
        makroquelltext = quelle;
        makroausfuehren(Makrostarter::Editorknopf);
    }
    state.counters["Objekte"] = double(objektanzahl);
    state.counters["pro_Token"] =
        benchmark::Counter(tokens * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MillionAdditionen(benchmark::State &state)
{
    // Per pass: "1", ADD and "}" = 3 tokens.
    lauf(state, QStringLiteral("0 1000000 { 1 ADD }"), 3e6);
}

void BM_HunderttausendLinien(benchmark::State &state)
{
    // Per pass: two coordinates, LINETO and "}" = 4 tokens; one line object each.
    lauf(state, QStringLiteral("0 0 MOVETO 100000 { 1 1 LINETO }"), 4e5);
}

} // namespace

BENCHMARK(BM_MillionAdditionen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HunderttausendLinien)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
