/*
 * Refreshes the leg courses, then chooses a default RNP from the distance to the runway, the
 * flight phase, the altitude and the navaids in reach. The chosen requirement becomes the RNP
 * unless one was entered. Its alert time reloads a countdown that runs while ANP is above RNP, so
 * the code counts on being called at a steady one-second pace.
 */
#include "fmc/perf/one_second_timer.h"

#include <algorithm>
#include <cmath>

#include "fmc/route/leg_geometry.h"
#include "nav/geodesy.h"
#include "state/autoflight/flight_phase.h"
#include "state/core/nearby.h"
#include "state/perf/rnp.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

struct Requirement {
    double rnpNm;
    int alertSeconds; // for which ANP may exceed it
};

constexpr Requirement kFinalApproach{0.3, 10};
constexpr Requirement kApproach{0.5, 10};
constexpr Requirement kTerminal{1, 10};
constexpr Requirement kEnRoute{2, 30};
constexpr Requirement kOceanic{12, 60};

constexpr double kTerminalBelowFt = 15000;
constexpr double kSeaBelowFt = 10;
constexpr double kNavaidRangeNm = 150;

// With an origin arrival active the runway is the origin's, otherwise the landing airport's. An
// invalid aircraft or threshold position gives false, so the choice falls through to a wider
// requirement.
bool NearRunway(double withinNm, double belowHeightFt) {
    const bool returning = g_ChosenProcedure.active[ProcedureFileType::OriginStar] != nullptr;
    const LatLon threshold = FirstRunway(RunwaysOf(returning ? RouteEnd::Origin : LandingAirport()).active).threshold;
    return IsValidPosition(g_PresentPosition) && IsValidPosition(threshold) && RadioHeightFt() < belowHeightFt &&
           GreatCircleDistanceNm(g_PresentPosition, threshold) < withinNm;
}

// The latitude alone rules out most of them.
bool InRange(const NavaidRecord& navaid) {
    return IsValidPosition(navaid.position) &&
           std::abs(navaid.position.lat - g_PresentPosition.lat) * kNmPerDegree <= kNavaidRangeNm &&
           GreatCircleDistanceNm(g_PresentPosition, navaid.position) <= kNavaidRangeNm;
}

// Low ground alone is enough when the present position is invalid, because no navaid distance can
// be measured then.
bool OverOcean() {
    if (GroundElevationM() * kFeetPerMetre >= kSeaBelowFt) return false;
    return !IsValidPosition(g_PresentPosition) ||
           (std::ranges::none_of(g_NdHighNavaids, InRange) && std::ranges::none_of(g_NdLowNavaids, InRange));
}

// Runs from the tightest case to the widest: at 8 nm and 2500 ft both runway tests hold, and the
// first must win to give 0.3 rather than 0.5.
Requirement DefaultRequirement() {
    if (NearRunway(10, 3000)) return kFinalApproach;
    if (NearRunway(20, 5000)) return kApproach;

    const bool cruising = g_FlightPhase == FlightPhase::Cruise;
    const bool onProcedure = !g_ActiveRoute.Empty() && g_ActiveRoute.First()->segment != SegmentSource::ByHand;
    if ((onProcedure || !cruising) && AltitudeFt() < kTerminalBelowFt) return kTerminal;
    return cruising && OverOcean() ? kOceanic : kEnRoute;
}

void SelectDefaultRnp() {
    const Requirement requirement = DefaultRequirement();
    if (!g_RnpEntered) g_Rnp = requirement.rnpNm;
    // Reloading while ANP is within RNP means that only an unbroken excess counts down. From 10,
    // the eleventh call in excess reaches -1, where the countdown rests.
    if (g_Anp <= g_Rnp) {
        g_RnpAlertCountdown = requirement.alertSeconds;
    } else if (g_RnpAlertCountdown >= 0) {
        --g_RnpAlertCountdown;
    }
}

} // namespace

void FmcOneSecondTimer() {
    UpdateLegCourses();
    SelectDefaultRnp();
}
