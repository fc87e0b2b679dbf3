#pragma once

// Runs the benchmarks that the command line chose, reporting them to the console with what the library says of the
// machine.
void RunChosenBenchmarks();
