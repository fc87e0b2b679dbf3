// Workers turn the elevation tiles into three small tables, so that nobody else has to wait for the disk.

#include <cmath>
#include <vector>

#include "common/numeric.h"
#include "displays/overlays/elevation_tiles.h"
#include "displays/overlays/map_slots.h"
#include "displays/overlays/terrain.h"
#include "displays/overlays/worker.h"
#include "nav/geodesy.h"
#include "state/overlays/terrain.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

// A range of 40 nm gives cells of 2 nm.
constexpr int kMapCellsPerRange = 20;
// At a range of 40 nm the map grid is sampled again after 12 nm.
constexpr double kMapRefreshOfRange = 0.3;

constexpr double kLocalBelowFt = 2500;
constexpr double kLocalRefreshNm = 0.25;
constexpr double kLocalRefreshRad = 0.017376065561890447; // of track; just under a degree

constexpr double kProfileRefreshOfLength = 0.01;
constexpr double kProfileRefreshDeg = 1;

struct MapSampler {
    LatLon origin;
    int latestRun = 0; // the crew can start one while another is under way
};

struct ProfileSampler {
    LatLon origin;
    double heading = 0;
    int rangeIndex = 0;
    bool centred = false;
    WorkerSlot worker;
};

PerSide<WorkerSlot> g_GridWorker; // the captain's samples the local grid too
PerSide<MapSampler> g_MapSampler;
PerSide<ProfileSampler> g_ProfileSampler;
// Where the last local sampling was started and on which track; the next one falls due by
// comparison with these.
LatLon g_LocalTerrainOrigin;
double g_LocalTerrainTrack = 0;

// The elevation is empty where the tiles gave none, so that storing can tell this from ground at 0
// ft.
struct Sample {
    LatLon position;
    std::optional<double> elevationFt;
};

// Square to magnetic north. The first cell lies so many cells west and north of the origin.
struct GridPlan {
    LatLon origin;
    int cells;
    double cellNm;
    double cellsWest;
    double cellsNorth;
};

// Row by row.
std::vector<Sample> SampleGrid(const GridPlan& plan) {
    // The heads of the columns are laid out once along the east-west line through the origin, and
    // each row then steps north or south from them. The distance turns negative for columns east
    // of the origin, as it does below for rows south of it.
    std::vector<LatLon> columns;
    for (int column = 0; column < plan.cells; ++column)
        columns.push_back(PointOnMagneticCourse(plan.origin, 270, (plan.cellsWest - column) * plan.cellNm));

    ElevationTiles tiles;
    std::vector<Sample> samples;
    for (int row = 0; row < plan.cells; ++row) {
        for (LatLon column : columns) {
            const LatLon position = PointOnMagneticCourse(column, 0, (plan.cellsNorth - row) * plan.cellNm);
            samples.push_back({position, tiles.LookupTerrainElevation(position)});
        }
    }
    return samples;
}

// A cell without a value keeps the elevation that it had.
void Store(const std::vector<Sample>& samples, auto& grid) {
    // The samples must come row by row and be at least as many as the grid has cells, since
    // nothing here checks for their end.
    auto sample = samples.begin();
    for (auto& row : grid) {
        for (auto& cell : row) {
            cell.position = sample->position;
            cell.elevationFt = sample->elevationFt.value_or(cell.elevationFt);
            ++sample;
        }
    }
}

// The origin is noted even if the position proves invalid, and the run is counted too, so that
// results still under way are dropped. When afresh is set, the old grid is emptied before the new
// samples go in.
void SampleMapGrid(Side side, bool afresh) {
    g_MapSampler[side].origin = g_PresentPosition;
    const int run = ++g_MapSampler[side].latestRun;
    if (!IsValidPosition(g_PresentPosition)) return;

    // The column numbered kHalf runs through the origin, while the rows straddle it: row kHalf - 1
    // lies half a cell north, row kHalf half a cell south.
    constexpr double kHalf = kMapTerrainCells / 2;
    const GridPlan plan{g_PresentPosition, kMapTerrainCells, SelectedRangeNm(side) / kMapCellsPerRange, kHalf,
                        kHalf - 0.5};
    g_GridWorker[side].Start([plan] { return SampleGrid(plan); },
                             [side, run, afresh](const std::vector<Sample>& samples) {
                                 // If run 4 was started while run 3 was still working, the results
                                 // of run 3 end here, whichever comes in first.
                                 if (run != g_MapSampler[side].latestRun) return;
                                 // Without this, a cell that has no value would show the elevation
                                 // of the place it stood for before the aircraft moved.
                                 if (afresh) g_TerrainGrid[side] = {};
                                 Store(samples, g_TerrainGrid[side]);
                                 g_TerrainRedrawRequest[side] = true;
                             });
}

bool LocalGridIsDue() {
    // The cosine falls as the angle grows and does not care about the step at north: a turn from
    // 359.5 to 0.5 degrees counts as 1 degree, which is just enough.
    const bool turned = CosDeg(g_LocalTerrainTrack - g_IrsTrack) < std::cos(kLocalRefreshRad);
    return RadioHeightFt() < kLocalBelowFt && IsValidPosition(g_PresentPosition) &&
           (turned || HasMovedFrom(g_LocalTerrainOrigin, kLocalRefreshNm));
}

// Origin and track are noted at the start, not when the results arrive, so movement in the
// meantime counts towards the next sampling. The middle cell lies on the origin itself.
void SampleLocalGrid() {
    g_LocalTerrainOrigin = g_PresentPosition;
    g_LocalTerrainTrack = g_IrsTrack;
    constexpr double kMiddle = kLocalTerrainCells / 2;
    const GridPlan plan{g_PresentPosition, kLocalTerrainCells, kLocalTerrainCellNm, kMiddle, kMiddle};
    g_GridWorker[Side::Left].Start([plan] { return SampleGrid(plan); },
                                   [](const std::vector<Sample>& samples) {
                                       Store(samples, g_LocalTerrainGrid);
                                       g_TerrainRedrawRequest[Side::Left] = true;
                                   });
}

void RefreshGrids(Side side) {
    // The left side's map and local grids share this worker, so one waits while the other is
    // sampled. If both are due the map goes first, and the local grid gets its turn in a later
    // tick.
    if (g_GridWorker[side].Busy()) return;
    if (g_EfisTerrain[side] && HasMovedFrom(g_MapSampler[side].origin, kMapRefreshOfRange * SelectedRangeNm(side))) {
        SampleMapGrid(side, true);
    } else if (side == Side::Left && LocalGridIsDue()) {
        SampleLocalGrid();
    }
}

// Over the old samples, which stay where there is no value.
TerrainProfile SampleProfile(TerrainProfile profile, LatLon origin, double heading, double lengthNm) {
    // The first sample lies at the origin and the last one step short of the full length. The
    // profile came in by value, so the caller's copy is not touched.
    ElevationTiles tiles;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const LatLon position = PointOnMagneticCourse(origin, heading, i * lengthNm / profile.size());
        profile[i] = tiles.LookupTerrainElevation(position).value_or(profile[i]);
    }
    return profile;
}

void RefreshProfile(Side side) {
    ProfileSampler& last = g_ProfileSampler[side];
    if (!(g_EfisVsd[side] || g_EfisTerrain[side]) || last.worker.Busy() || !IsValidPosition(g_PresentPosition)) return;

    // A centred map shows only half its range ahead: with 40 nm selected, the profile is 20 nm
    // long and falls due again after 0.2 nm.
    const double lengthNm = g_EfisCenter[side] ? SelectedRangeNm(side) / 2 : SelectedRangeNm(side);
    const bool due = HasMovedFrom(last.origin, lengthNm * kProfileRefreshOfLength) ||
                     last.rangeIndex != g_EfisRangeIndex[side] || last.centred != g_EfisCenter[side] ||
                     std::abs(g_IrsHeading - last.heading) > kProfileRefreshDeg;
    if (!due) return;

    // Noted before the worker starts, so that the next tick compares with what is being sampled
    // now.
    last.origin = g_PresentPosition;
    last.heading = g_IrsHeading;
    last.rangeIndex = g_EfisRangeIndex[side];
    last.centred = g_EfisCenter[side];
    // The worker gets copies of the old profile and of its settings, and the shared profile is
    // replaced as a whole only when the new one is complete.
    last.worker.Start([old = g_VsdTerrainProfile[side], origin = last.origin, heading = last.heading,
                       lengthNm] { return SampleProfile(old, origin, heading, lengthNm); },
                      [side](const TerrainProfile& profile) { g_VsdTerrainProfile[side] = profile; });
}

} // namespace

void UpdateTerrainSampling() {
    for (Side side : kSides) {
        RefreshGrids(side);
        RefreshProfile(side);
    }
}

// Does not ask whether the worker is busy, unlike the regular refresh. The run number decides
// which result counts.
void RestartTerrainSampling(Side side) { SampleMapGrid(side, false); }
