#pragma once
// The main of the benches that draw or open windows: without a display, as the tests run.
#include <benchmark/benchmark.h>

#include <cstdlib>

template <class Anwendung>
int bildschirmlosmessen(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Anwendung app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
