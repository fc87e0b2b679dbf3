/*
 * Sorts the ground around the aircraft into the classes that a terrain picture paints. A scene
 * first copies what the picture depends on out of the shared state, and the classifying then reads
 * only that copy and the target map. Each cell with a valid position gets its offset from the
 * aircraft, a test of whether it shows, and a class from its elevation. The visible cells also
 * give the highest and lowest ground, so the peaks can be marked only in a second pass, once the
 * whole grid has been seen.
 */
#include "displays/overlays/terrain_classes.h"

#include <algorithm>
#include <cmath>

#include "nav/geodesy.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/gpws.h"

namespace {

constexpr double kGearDownTravel = 100;
constexpr double kRunwayBandFt = 400; // the ground around an airport is no threat
constexpr double kSeaLevelFt = 1;
constexpr double kCentredMargin = 20; // above the rose

struct Span {
    double left;
    double right;
};
constexpr EnumArray<NdLayout, Span> kVisibleSpan{{{0, 427}, {166, 427}, {0, 261}}};

// From here up, the ground is amber.
double ThreatFromFt(const TerrainScene& scene) { return scene.altitudeFt - (scene.gearDown ? 250 : 500); }

// The point must already be turned to map up, as only then does a negative y mean ahead. A centred
// map takes a band as deep as its radius plus the margin, any other map a circle.
bool IsVisible(Point fromAircraft, const MapTarget& target) {
    const double x = target.map.centre.x + fromAircraft.x;
    if (x <= kVisibleSpan[target.layout].left || x >= kVisibleSpan[target.layout].right || fromAircraft.y >= 0)
        return false;
    return target.centred ? -fromAircraft.y < target.map.radius + kCentredMargin
                          : Distance({}, fromAircraft) < target.map.radius;
}

// From well above, the ground is shown relative to its own highest point.
void MarkPeaks(ClassifiedTerrain& terrain, const TerrainScene& scene) {
    for (int row = 0; row < kMapTerrainCells; ++row) {
        for (int column = 0; column < kMapTerrainCells; ++column) {
            ClassifiedCell& cell = terrain.cells[row][column];
            const double elevationFt = scene.grid[row][column].elevationFt;
            if (!cell.visible || std::abs(elevationFt - scene.runwayElevationFt) <= kRunwayBandFt) continue;

            // With a highest point of 4000 ft, ground above 3800 is Peak, above 2600 Below and
            // above 2000 FarBelow. Lower ground keeps the class it had.
            if (elevationFt > 0.95 * terrain.highestFt) {
                cell.terrainClass = TerrainClass::Peak;
            } else if (elevationFt > 0.65 * terrain.highestFt) {
                cell.terrainClass = TerrainClass::Below;
            } else if (elevationFt > 0.5 * terrain.highestFt) {
                cell.terrainClass = TerrainClass::FarBelow;
            }
        }
    }
}

} // namespace

TerrainScene TerrainScene::Of(Side side) {
    return {
        .grid = g_TerrainGrid[side],
        .localGrid = g_LocalTerrainGrid,
        .pose = PicturePose::Of(side),
        .altitudeFt = BaroAltitudeFt(),
        .runwayElevationFt = static_cast<double>(g_TerrainRefElevation),
        .gearDown = NoseGearTravel() >= kGearDownTravel,
        .showsSea = g_Options.terrainOcean != 0,
        .showsPeaks = g_Options.peakMode != 0,
        .selfTest = g_GpwsTerrainTestCountdown,
    };
}

Point TerrainScene::OffsetOf(LatLon position, const MapGeometry& map) const {
    return PolarPoint({}, map.ToPixels(GreatCircleDistanceNm(pose.position, position)),
                      MagneticCourse(pose.position, position));
}

TerrainClass ClassOfElevation(double elevationFt, const TerrainScene& scene) {
    const double aboveFt = elevationFt - scene.altitudeFt;
    // The order of the tests matters: this one drops the sea too when it lies more than 2000 ft
    // down. At 3000 ft with the gear up the threat starts at 2500, so away from the runway's
    // elevation, ground at 2400 is Below and at 2600 is Level.
    if (aboveFt < -2000) return TerrainClass::None;
    if (std::abs(elevationFt) < kSeaLevelFt) return TerrainClass::Sea;
    if (std::abs(elevationFt - scene.runwayElevationFt) < kRunwayBandFt) return TerrainClass::None;
    if (aboveFt < -1000) return TerrainClass::FarBelow;
    if (elevationFt < ThreatFromFt(scene)) return TerrainClass::Below;
    if (aboveFt < 1000) return TerrainClass::Level;
    return aboveFt < 2000 ? TerrainClass::Above : TerrainClass::FarAbove;
}

ClassifiedTerrain ClassifyTerrain(const TerrainScene& scene, const MapTarget& target) {
    const Transform toMapUp = Transform::Rotation(-scene.pose.mapUp);
    ClassifiedTerrain terrain;
    for (int row = 0; row < kMapTerrainCells; ++row) {
        for (int column = 0; column < kMapTerrainCells; ++column) {
            const auto& [position, elevationFt] = scene.grid[row][column];
            if (!IsValidPosition(position)) continue;

            ClassifiedCell& cell = terrain.cells[row][column];
            cell.offset = scene.OffsetOf(position, target.map);
            // The turned offset serves this test only. The stored one keeps magnetic north up, and
            // the picture is turned as a whole when it is painted.
            cell.visible = IsVisible(toMapUp(cell.offset), target);
            if (target.centred || Distance({}, cell.offset) <= target.map.radius)
                cell.terrainClass = ClassOfElevation(elevationFt, scene);
            if (!cell.visible) continue;
            terrain.highestFt = std::max(terrain.highestFt, elevationFt);
            terrain.lowestFt = std::min(terrain.lowestFt, elevationFt);
        }
    }
    // Only while no visible ground reaches the amber. Without a visible cell the highest elevation
    // keeps its starting value, and the marking changes nothing.
    if (scene.showsPeaks && terrain.highestFt < ThreatFromFt(scene)) MarkPeaks(terrain, scene);
    return terrain;
}
