// The macro interpreter's token loop: a loop of 1,000,000 additions, one of 1,000,000 passes of
// five arithmetic words and one of 100,000 lines drawn with LINETO, and the empty run whose time
// the others include (subtract it for the loops' own). The "pro_Token" counter is the time per
// executed token of the whole run. Each run checks its result outside the timing.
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

// ergebnis: the value the run leaves on top of the stack, or empty to check nothing there;
// objekte: the objects it must have drawn.
void lauf(benchmark::State &state, const QString &quelle, double tokens, const QString &ergebnis,
          std::int32_t objekte = 0)
{
    for (auto _ : state) {
        state.PauseTiming();
        vorbereiten();
        state.ResumeTiming();
        makroquelltext = quelle;
        makroausfuehren(Makrostarter::Editorknopf);
        state.PauseTiming();
        const Makromodell &m = makromodell();
        const bool richtig = objektanzahl == objekte &&
                             (ergebnis.isEmpty() || (m.stapelzaehler >= 1 && m.oben(1) == ergebnis));
        state.ResumeTiming();
        if (!richtig) {
            state.SkipWithError("the run did not leave its result");
            break;
        }
    }
    state.counters["Objekte"] = double(objektanzahl);
    if (tokens > 0)
        state.counters["pro_Token"] = benchmark::Counter(tokens * double(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LeererLauf(benchmark::State &state) { lauf(state, QStringLiteral("0"), 0, QStringLiteral("0")); }

void BM_MillionAdditionen(benchmark::State &state)
{
    // Per pass: "1", ADD and "}" = 3 tokens.
    lauf(state, QStringLiteral("0 1000000 { 1 ADD }"), 3e6, QStringLiteral("1000000"));
}

void BM_MillionFuenfWorte(benchmark::State &state)
{
    // Per pass: four numbers, four words and "}" = 9 tokens; each pass takes a half off.
    lauf(state, QStringLiteral("0 1000000 { 1 ADD 2 MUL 3 SUB 2 DIV }"), 9e6, QStringLiteral("-500000"));
}

void BM_HunderttausendLinien(benchmark::State &state)
{
    // Per pass: two coordinates, LINETO and "}" = 4 tokens; one line object each.
    lauf(state, QStringLiteral("0 0 MOVETO 100000 { 1 1 LINETO }"), 4e5, QString(), 100000);
}

} // namespace

BENCHMARK(BM_LeererLauf)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MillionAdditionen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MillionFuenfWorte)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HunderttausendLinien)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
