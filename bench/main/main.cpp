/*
 * Runs the chosen benchmarks, or returns 1 if an argument is not recognised.
 */
#include <benchmark/benchmark.h>

#include "bench/support/console.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunChosenBenchmarks();
    benchmark::Shutdown();
    return 0;
}
