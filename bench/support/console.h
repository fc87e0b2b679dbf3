#pragma once

// Runs the benchmarks that the command line chose, reporting them in the formats that it chose, with what the library
// says of the machine.
void RunChosenBenchmarks();
