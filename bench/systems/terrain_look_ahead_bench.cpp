/*
 * Times the terrain look-ahead with the aircraft in the middle of a grid of high cells, spaced
 * half a nautical mile apart. The position, track, speed and grid are global state, filled in
 * before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "nav/geodesy.h"
#include "state/nav/lat_lon.h"
#include "state/overlays/terrain.h"
#include "state/sim/tokens.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "systems/gpws/parts.h"

namespace {

// The worst case: fast, with every cell above the aircraft. Should stay below 50 microseconds.
void LookAheadInAValley(benchmark::State& state) {
    constexpr int kMiddle = kLocalTerrainCells / 2;
    g_PresentPosition = {47, 8};
    g_IrsTrack = 70;
    Sim(Token::GroundSpeed).value = 250;
    for (int row = 0; row < kLocalTerrainCells; ++row) {
        // A negative distance along 180 degrees leads north, so row 0 is the northern edge;
        // likewise column 0 is the western one.
        const LatLon onMeridian = DestinationPoint(g_PresentPosition, 180, (row - kMiddle) / 2.0);
        for (int column = 0; column < kLocalTerrainCells; ++column) {
            g_LocalTerrainGrid[row][column] = {DestinationPoint(onMeridian, 90, (column - kMiddle) / 2.0), 9000};
        }
    }
    while (InInitialClimb()) TrackGpwsFlightPhase();
    for (auto _ : state) benchmark::DoNotOptimize(LookAheadForTerrain());
}
BENCHMARK(LookAheadInAValley)->Unit(benchmark::kMicrosecond);

} // namespace
