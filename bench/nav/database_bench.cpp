/*
 * Times loading, searching and filtering a navigation database of realistic size. Each benchmark
 * first calls UseWorldDatabase, which leaves freshly loaded tables in the global state that the
 * timed calls read.
 */
#include <benchmark/benchmark.h>

#include "bench/support/world_database.h"
#include "common/paths.h"
#include "displays/nd/nearby_lists.h"
#include "host/installation.h"
#include "nav/airport_filter.h"
#include "nav/database_files.h"
#include "nav/lookup.h"
#include "state/core/nearby.h"
#include "state/nav/database.h"
#include "state/persistence/options.h"
#include "state/systems/position.h"

namespace {

constexpr LatLon kSomewhere{47, 8};

// Stops at the first table that fails, so after a false result the later ones have not been loaded
// again.
bool LoadTables() { return LoadNavaids() && LoadAirports() && LoadRunways() && LoadFixes() && LoadAirways(); }

void UseWorldDatabase(benchmark::State& state) {
    // The library may call a benchmark function several times to settle its iteration count, so
    // the folder and its files are made only once per process. The root folder has to be set
    // before the files are written into it. After an error the caller's timed loop runs no
    // iterations.
    static const host::TemporaryInstallation installation;
    SetRootFolder(installation.Root());
    static const bool written = WriteWorldDatabase();
    if (!written || !LoadTables()) state.SkipWithError("the world database does not load");
}

// Should stay below 150 ms.
void LoadWorldDatabase(benchmark::State& state) {
    UseWorldDatabase(state);
    for (auto _ : state) benchmark::DoNotOptimize(LoadTables());
}
BENCHMARK(LoadWorldDatabase)->Unit(benchmark::kMillisecond);

// Should stay below 10 microseconds.
void LookUpIdentifier(benchmark::State& state, std::string (*ident)(int)) {
    UseWorldDatabase(state);
    int number = 0;
    for (auto _ : state) {
        // There are fewer airports than navaids or fixes, so a number below kWorldAirports names
        // an existing record of all three kinds. Making the identifier is part of the measured
        // time.
        benchmark::DoNotOptimize(FindByIdent(Side::Left, ident(number++ % kWorldAirports), kSomewhere));
    }
}
BENCHMARK_CAPTURE(LookUpIdentifier, navaid, WorldNavaidIdent)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpIdentifier, airport, WorldAirportIdent)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpIdentifier, fix, WorldFixIdent)->Unit(benchmark::kMicrosecond);

void FindFixesNearby(benchmark::State& state) {
    UseWorldDatabase(state);
    for (auto _ : state) benchmark::DoNotOptimize(PlacesWithin(g_FixDatabase, kSomewhere, 55));
}
BENCHMARK(FindFixesNearby)->Unit(benchmark::kMicrosecond);

// A jump makes all four lists stale, and the tick after it rebuilds them. Should stay below 500 microseconds.
void RebuildNearbyLists(benchmark::State& state) {
    UseWorldDatabase(state);
    // Tables loaded afresh have no airport marked yet, and the filter only runs again for a new length.
    ++g_Options.airportFilterRunwayFt;
    UpdateAirportRunwayFilter();
    int jump = 0;
    for (auto _ : state) {
        // The longitude runs from 8 to 17 degrees and starts again, so no two successive
        // iterations share a place.
        g_PresentPosition = {kSomewhere.lat, kSomewhere.lon + jump++ % 10};
        UpdateNearbyLists();
        UpdateNearbyLists();
    }
    state.counters["airports"] = g_NdAirports.size();
    state.counters["navaids"] = g_NdHighNavaids.size();
}
BENCHMARK(RebuildNearbyLists)->Unit(benchmark::kMicrosecond);

// Should stay below 20 ms.
void FilterAirports(benchmark::State& state) {
    UseWorldDatabase(state);
    for (auto _ : state) {
        ++g_Options.airportFilterRunwayFt;
        UpdateAirportRunwayFilter();
    }
}
BENCHMARK(FilterAirports)->Unit(benchmark::kMillisecond);

} // namespace
