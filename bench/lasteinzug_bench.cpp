// The load-catchment growth for a slab carried by 45 supports (9 × 5 columns, strong and weak
// alternating), at the accuracy "grob" and "normal".
#include <benchmark/benchmark.h>

#include "modules/lelogik.h"
#include "modules/lewachstum.h"

namespace {

Lastsystem system45()
{
    Lastsystem s;
    const double b = 1800, h = 1000;
    s.platte = {{0, 0}, {b, 0}, {b, h}, {0, h}, {0, 0}};
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 5; ++j) {
            Lastlager l;
            l.anfang = l.ende = QPointF(100 + i * 200, 100 + j * 200);
            l.rate = lasteinzugsrate((i + j) % 2 ? kStarkfarbe : kSchwachfarbe, false);
            l.kennung = std::uint8_t(101 + i * 5 + j);
            s.lager.push_back(l);
        }
    return s;
}

void BM_Lasteinzug45(benchmark::State &state)
{
    for (auto _ : state) {
        Lastsystem s = system45();
        auto f = lasteinzugwachsen(s, genauigkeit(int(state.range(0))), [] { return false; }, [] { return false; },
                                   [] {});
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_Lasteinzug45)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
