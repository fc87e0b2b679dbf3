/*
 * Times three layers of the navigation display on made-up data: the terrain picture, the radar
 * picture and the recording of a route. Each benchmark sets position and range through CaptainsMap
 * and builds its data before the timed loop, so that only the drawing is measured.
 */
#include <benchmark/benchmark.h>

#include "displays/composers.h"
#include "displays/overlays/radar_picture.h"
#include "displays/overlays/route_layer.h"
#include "displays/overlays/terrain_picture.h"
#include "displays/palettes.h"
#include "nav/geodesy.h"
#include "state/overlays/weather_radar.h"
#include "state/route/route.h"
#include "state/systems/position.h"

namespace {

constexpr LatLon kAircraft{47, 8};

MapTarget CaptainsMap(int rangeIndex) {
    BuildAllPalettes();
    // Position and range are set before the map targets are asked for.
    g_PresentPosition = kAircraft;
    g_EfisRangeIndex.Fill(rangeIndex);
    return MapTargetsOf(Side::Left).front();
}

// Every band is on the map, which is turned. Should stay below 10 ms.
void DrawRuggedTerrain(benchmark::State& state, int rangeIndex) {
    const MapTarget target = CaptainsMap(rangeIndex);
    // A twentieth of the range: 0.25 nm at 5 nm, and 32 nm at 640 nm.
    const double cellNm = SelectedRangeNm(Side::Left) / 20;
    TerrainScene scene = TerrainScene::Of(Side::Left);
    scene.altitudeFt = 6000;
    scene.pose.mapUp = 37;
    for (int row = 0; row < kMapTerrainCells; ++row) {
        for (int column = 0; column < kMapTerrainCells; ++column) {
            // Row and column 25 fall on the aircraft. Smaller columns lie to the west and smaller
            // rows to the north, as a negative distance runs against the bearing.
            const LatLon position =
                DestinationPoint(DestinationPoint(kAircraft, 90, (column - 25) * cellNm), 180, (row - 25) * cellNm);
            // Heights lie between 4000 and 8900 ft, on both sides of the aircraft's 6000. Row 1,
            // column 2 gives 17 steps of 100, or 5700 ft.
            scene.grid[row][column] = {position, 6500.0 + (row * 7 + column * 5) % 50 * 100 - 2500};
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(DrawTerrainPicture(scene, target));
}
BENCHMARK_CAPTURE(DrawRuggedTerrain, 5nm, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawRuggedTerrain, 640nm, kMaxEfisRangeIndex)->Unit(benchmark::kMillisecond);

// Should stay below 20 ms.
void DrawRainEverywhere(benchmark::State& state, int rangeIndex) {
    const MapTarget target = CaptainsMap(rangeIndex);
    g_RadarAvailable = true;
    RadarReturns returns;
    returns.rows = 150;
    // Intensities run from 72 to 221, so no cell is empty, and neighbours differ, which leaves no
    // large areas of one value.
    for (int cell = 0; cell < 150 * 300; ++cell) returns.intensities.push_back(72 + cell * 7 % 150);
    const RadarLevels levels = returns.levels = RadarReturnLevels();
    for (auto _ : state) benchmark::DoNotOptimize(DrawRadarReturns(returns, levels, {target.map.centre, 5}, target));
}
BENCHMARK_CAPTURE(DrawRainEverywhere, 5nm, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawRainEverywhere, 80nm, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawRainEverywhere, 640nm, kMaxEfisRangeIndex)->Unit(benchmark::kMillisecond);

// With a turn at each of its 150 waypoints. Should stay below 0.3 ms.
void RecordLongRoute(benchmark::State& state) {
    // Called for the globals it sets; the target is not needed here.
    CaptainsMap(4);
    g_ActiveRoute.Clear();
    LatLon fix = kAircraft;
    for (int i = 0; i < 150; ++i) {
        RouteLeg& leg = g_ActiveRoute.Append({});
        leg.kind = LegKind::Direct;
        leg.pathType = PathType::GreatCircle;
        leg.ident = leg.name = "WPT" + std::to_string(i);
        // The course alternates between 50 and 80 degrees, so the route bends by about 30 at each
        // fix, and its 150 legs of 15 nm come to 2250 nm.
        leg.fix = fix = DestinationPoint(fix, i % 2 == 0 ? 50 : 80, 15);
        leg.speedKnots = 280;
        leg.predAltitude = 30000;
    }
    for (auto _ : state) {
        Canvas canvas(kDisplayUnitSize);
        DrawNdRoute(canvas, Side::Left, DisplayIndex::NdCaptain, NdRouteListKind::Active, NdLayout::Full);
        benchmark::DoNotOptimize(canvas);
    }
}
BENCHMARK(RecordLongRoute)->Unit(benchmark::kMillisecond);

} // namespace
