// Compares the terrain in a corridor ahead with a floor under the aircraft.

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/side.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/core/aircraft_position.h"
#include "state/core/nearby.h"
#include "state/nav/database.h"
#include "state/nav/lat_lon.h"
#include "state/nav/records.h"
#include "state/overlays/terrain.h"
#include "state/panels/warnings.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/gpws.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "systems/gpws/parts.h"

namespace {

constexpr double kMaxRangeNm = 8;
constexpr double kCautionSeconds = 60;
constexpr double kWarningSeconds = 30;
constexpr double kSinkSeconds = 15; // the floor goes down for this long, and then stays level
constexpr double kCorridorHalfWidthNm = 0.5;
constexpr double kCorridorSpreadDeg = 7.5;
constexpr double kAirportTerrainFt = 400; // ground this close to the runway's elevation never alerts
constexpr double kEnRouteNm = 15;

LatLon g_ReferenceThreshold = kNoPosition;

bool AircraftWasMoved() {
    constexpr double kJumpDeg = 0.5;
    return std::abs(g_AircraftPosition.lat - g_AircraftPositionPrevious.lat) > kJumpDeg ||
           std::abs(g_AircraftPosition.lon - g_AircraftPositionPrevious.lon) > kJumpDeg;
}

// Only the nearest airport in g_NdAirports is looked up; if that gives no runway, no farther one
// is tried. An empty list gives null.
const RunwayEntry* FirstRunwayOfNearestAirport() {
    const AirportRecord* nearest = nullptr;
    double nearestNm = 10000;
    for (const AirportRecord& airport : g_NdAirports) {
        const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, airport.position);
        if (distanceNm >= nearestNm) continue;
        nearest = &airport;
        nearestNm = distanceNm;
    }
    return nearest ? g_RunwayDatabase.Find(nearest->ident) : nullptr;
}

// How far under the aircraft the floor may lie. Close to the runway it is above the aircraft.
double FloorDepthFt(double runwayNm) {
    // At 13.5 nm the depth is 700 ft. At 3 nm it is -462 ft, and the minus sign puts the floor
    // above the aircraft, so that only terrain higher than that counts.
    constexpr CurvePoint kAwayFromRunway[] = {{12, 400}, {kEnRouteNm, 1000}};
    if (runwayNm >= 4) return Interpolate(kAwayFromRunway, runwayNm);
    return runwayNm >= 2 ? 800 * (runwayNm - 4) / 13 - 400 : -400;
}

// Position, track, spread and speed are taken once for a scan of the grid, so that its cells are
// judged from the same place.
class Corridor {
public:
    Corridor() {
        const double runwayNm =
            IsValidPosition(g_ReferenceThreshold) ? GreatCircleDistanceNm(m_origin, g_ReferenceThreshold) : kEnRouteNm;
        constexpr CurvePoint kTimeFactorByRunwayNm[] = {{2, 0.75}, {4, 1}};
        // The factor shortens the look-ahead near the runway: 144 kt is 0.04 nm a second, within 2
        // nm it counts as 0.03, and the caution reach shrinks from 2.4 to 1.8 nm.
        m_nmPerSecond = GroundSpeedKt() / 3600 * Interpolate(kTimeFactorByRunwayNm, runwayNm);
        m_floorDepthFt = FloorDepthFt(runwayNm);
        m_reachNm = std::min(kMaxRangeNm, m_nmPerSecond * kCautionSeconds);
    }

    TerrainHazard HazardAt(const LocalTerrainCell& cell) const {
        // The floor is at its lowest from kSinkSeconds on, so a cell that is not above it there
        // can be dropped before its distance is known. The costly geometry comes after these
        // tests.
        if (cell.elevationFt <= FloorFt(kSinkSeconds) || !IsValidPosition(cell.position) ||
            std::abs(cell.elevationFt - g_TerrainRefElevation) < kAirportTerrainFt || !RoughlyInside(cell.position)) {
            return TerrainHazard::None;
        }
        const double distanceNm = GreatCircleDistanceNm(m_origin, cell.position);
        // Must come before the division: at a standstill the reach is 0 and no cell gets past this
        // line.
        if (distanceNm >= m_reachNm || !Inside(cell.position, distanceNm)) return TerrainHazard::None;
        const double seconds = distanceNm / m_nmPerSecond;
        if (cell.elevationFt <= FloorFt(seconds)) return TerrainHazard::None;
        return seconds < kWarningSeconds ? TerrainHazard::Warning : TerrainHazard::Caution;
    }

private:
    // Sinking at 1200 ft/min the slope is -36.7 ft/s, which puts the floor 567 ft below the
    // aircraft after 10 s and 750 ft from 15 s on; a floor depth of 400 ft stops it at 400.
    double FloorFt(double seconds) const {
        constexpr double kClearanceFt = 200;
        return BaroAltitudeFt() +
               std::max(-m_floorDepthFt, m_floorSlopeFps * std::min(seconds, kSinkSeconds) - kClearanceFt);
    }

    // On a flat earth, and generously: it spares most cells the spherical geometry.
    bool RoughlyInside(LatLon position) const {
        constexpr double kSlackNm = 0.3;
        const double northNm = (position.lat - m_origin.lat) * kNmPerDegree;
        double eastDeg = position.lon - m_origin.lon;
        if (std::abs(eastDeg) > 180) eastDeg = Wrap180(eastDeg);
        const double aheadNm = northNm * m_trackNorth + eastDeg * m_nmPerDegreeEast * m_trackEast;
        const double rightNm = eastDeg * m_nmPerDegreeEast * m_trackNorth - northNm * m_trackEast;
        // The sum of ahead and right is never shorter than the straight distance, so the edge
        // comes out too wide rather than too narrow.
        return aheadNm > -kSlackNm && aheadNm < m_reachNm + kSlackNm &&
               WithinEdges(rightNm, aheadNm + std::abs(rightNm), kSlackNm);
    }

    bool Inside(LatLon position, double distanceNm) const {
        const double offTrackDeg = InitialCourse(m_origin, position) - m_trueTrackDeg;
        const double rightNm =
            Degrees(std::asin(SinDeg(offTrackDeg) * SinDeg(distanceNm / kNmPerDegree))) * kNmPerDegree;
        // A cell behind can lie as close to the track line as one ahead, so the cosine has to rule
        // it out.
        return CosDeg(offTrackDeg) > 0 && WithinEdges(rightNm, distanceNm, 0);
    }

    bool WithinEdges(double rightNm, double distanceNm, double slackNm) const {
        const double spread = m_spread[rightNm < 0 ? Side::Left : Side::Right];
        return std::abs(rightNm) < spread * distanceNm + kCorridorHalfWidthNm + slackNm;
    }

    // The corridor opens towards the inside of a turn.
    static double Spread(double bankThatWayDeg) {
        // 20 degrees of left bank opens the left side to 12.5 degrees and leaves the right at 7.5.
        return SinDeg(kCorridorSpreadDeg + std::max(bankThatWayDeg, 0.0) / 4);
    }

    // The order of these members matters: later initialisers use earlier ones, and the constructor
    // body needs them set.
    LatLon m_origin = g_PresentPosition;
    double m_nmPerDegreeEast = kNmPerDegree * CosDeg(m_origin.lat);
    double m_trueTrackDeg = g_IrsTrack - MagVarAt(m_origin);
    double m_trackNorth = CosDeg(m_trueTrackDeg);
    double m_trackEast = SinDeg(m_trueTrackDeg);
    PerSide<double> m_spread{Spread(IndicatorBankLeftDeg()), Spread(-IndicatorBankLeftDeg())};
    // Steepened by 1000 ft/min, so level flight or a climb still gives -16.7 ft/s.
    double m_floorSlopeFps = (Clamp(VerticalSpeedFpm(), -2000.0, 0.0) - 1000) / 60;
    double m_nmPerSecond = 0;
    double m_floorDepthFt = 0;
    double m_reachNm = 0;
};

} // namespace

void FindReferenceRunway() {
    constexpr int kSearchPeriodTicks = 100;
    const bool due = SimTickCount() % kSearchPeriodTicks == 0 || g_TerrainRefElevation == kNoTerrainRefElevation;
    if (!due && !AircraftWasMoved()) return;

    const RunwayEntry* runway = FirstRunwayOfNearestAirport();
    g_TerrainRefElevation = runway ? runway->elevation : kNoTerrainRefElevation;
    // When no runway is found the threshold keeps its last value, while the cleared elevation
    // makes the next call search again.
    if (runway) g_ReferenceThreshold = runway->threshold;
    if (g_TerrainRefElevation != kNoTerrainRefElevation) g_TerrainRedrawRequest.Fill(true);
}

TerrainHazard LookAheadForTerrain() {
    std::optional<Corridor> corridor;
    if (!g_SensedOnGround && !GpwsInhibited(GpwsInhibit::Terrain) && !InInitialClimb()) corridor.emplace();

    TerrainHazard worst = TerrainHazard::None;
    // The grid is walked even without a corridor, to clear hazards left by an earlier call. max
    // relies on None being the lowest hazard and Warning the highest.
    for (auto& row : g_LocalTerrainGrid) {
        for (LocalTerrainCell& cell : row) {
            cell.hazard = corridor ? corridor->HazardAt(cell) : TerrainHazard::None;
            worst = std::max(worst, cell.hazard);
        }
    }
    return worst;
}
