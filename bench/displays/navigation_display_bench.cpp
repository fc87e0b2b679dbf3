/*
 * Times the recording of the captain's navigation display with a map full of stations and
 * airports. The global state is set once, before the timed loop, and each pass then records on a
 * canvas of its own without rasterising it.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "canvas/canvas.h"
#include "displays/nd/navigation_display.h"
#include "nav/geodesy.h"
#include "state/core/nearby.h"
#include "state/panels/efis.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

// All map options at the longest range, with lists just short of being cut. Should stay below 500 microseconds.
void RecordCrowdedMap(benchmark::State& state) {
    constexpr int kPlaces = 799;
    constexpr Side side = Side::Left;
    g_PresentPosition = {47, 8};
    g_IrsState.Fill(IrsState::Nav);
    g_EfisRangeIndex[side] = kMaxEfisRangeIndex;
    g_EfisStations[side] = g_EfisWaypoints[side] = g_EfisAirports[side] = g_EfisPosition[side] = true;
    g_EfisData[side] = g_EfisTraffic[side] = true;
    g_NdHighNavaids.clear();
    g_NdAirports.clear();
    for (int i = 0; i < kPlaces; ++i) {
        // The bearing turns by 137.5 degrees a place while the distance grows evenly, which
        // spreads the places in a spiral. Place 400 lies about 335 nm out, and the last just under
        // 670.
        const LatLon place = DestinationPoint(g_PresentPosition, i * 137.5, 670.0 * i / kPlaces);
        g_NdHighNavaids.push_back({std::to_string(i), "VORD", place, "113.10", 'H'});
        g_NdAirports.push_back({std::to_string(i), true, place});
    }
    const SharedTypeface typeface = FindInstalledTypeface("sans-serif");
    for (auto _ : state) {
        Canvas canvas({427, 412}, typeface);
        DrawNavigationDisplay(canvas, DisplayIndex::NdCaptain, side, NdLayout::Full);
        benchmark::DoNotOptimize(canvas);
    }
}
BENCHMARK(RecordCrowdedMap)->Unit(benchmark::kMicrosecond);

} // namespace
