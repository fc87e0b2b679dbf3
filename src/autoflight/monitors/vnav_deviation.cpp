/*
 * Keeps two values of the height off the VNAV path. The guidance value blends in each computed
 * reading with a small weight, and the shown value then follows the guidance value with weights of
 * its own. While the settle countdown runs after a waypoint, the shown value moves more slowly
 * away from the centre. kNoPathDeviation marks either value as absent, and it is replaced rather
 * than blended.
 */
#include "autoflight/monitors/vnav_deviation.h"

#include "common/interpolation.h"
#include "fmc/perf/path_deviation.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/vnav.h"
#include "state/perf/cruise.h"
#include "state/perf/path_points.h"
#include "state/perf/profile.h"
#include "state/route/route.h"
#include "state/sim/link.h"
#include "state/systems/position.h"

namespace {

constexpr double kShownBeforeDescentNm = 30;
constexpr double kCruiseClimbLowestFt = 26000;

// The weight of a new reading.
constexpr double kGrowingWeight = 0.01;
constexpr double kShrinkingWeight = 0.015;
constexpr double kShownWeight = 0.05;
constexpr double kShownAfterWaypointWeight = 0.0005;
constexpr double kShownCatchingUpWeight = 0.005;
constexpr double kCaughtUpFt = 100;

bool HasProfile() { return IsValidPosition(g_PresentPosition) && !g_PredictionTable.empty() && !g_ActiveRoute.Empty(); }

bool PathMatters() {
    if (InDescentPhase()) return true;
    if (g_FlightPhase == FlightPhase::Cruise) {
        if (g_DisplayedTopOfDescentNm <= kShownBeforeDescentNm) return true;
        const bool lowCruiseClimb =
            g_CruisePageMode.active == CruisePageMode::Climb && MasterAltitudeFt() < kCruiseClimbLowestFt;
        // This question has a side effect: a low cruise climb puts the flight phase back to Climb,
        // and the test below then sees the new phase.
        if (lowCruiseClimb) g_FlightPhase = FlightPhase::Climb;
    }
    return g_FlightPhase == FlightPhase::Climb && !g_ActiveRoute.Empty() &&
           g_ActiveRoute.First()->kind == LegKind::MissedApproach;
}

void TakeReading(double readingFt, double weight) {
    // The first reading is taken whole, since blending with the marker would give a meaningless
    // height. After that a value of 100 ft and a reading of 200 at weight 0.01 give 101.
    g_VnavPathDeviation =
        g_VnavPathDeviation == kNoPathDeviation ? readingFt : Blend(g_VnavPathDeviation, readingFt, weight);
}

// A new leg may move the path. The pointer follows at once towards the centre, but only creeps away from it.
void SettleAfterWaypoint(double& shownFt, double deviationFt) {
    const bool catchingUp = g_PathDeviationSettleCountdown.Expired();
    // The product is positive only on the same side of the path: from 300 ft shown, 200 is taken
    // at once, but -50 is blended in.
    const bool nearer = deviationFt * shownFt > 0 && std::abs(deviationFt) < std::abs(shownFt);
    shownFt = nearer ? deviationFt
                     : Blend(shownFt, deviationFt, catchingUp ? kShownCatchingUpWeight : kShownAfterWaypointWeight);
    // Once expired, the countdown is ticked again only when the gap is below 100 ft, so the
    // catching-up weight stays in use until then.
    if (!catchingUp || std::abs(shownFt - deviationFt) < kCaughtUpFt) g_PathDeviationSettleCountdown.Tick();
}

} // namespace

void ForgetVnavPathDeviation() {
    g_VnavPathAngle = 0;
    g_VnavPathDeviation = kNoPathDeviation;
}

void UpdateVnavPathDeviation() {
    // HasProfile must come before First(), as it rules out an empty route.
    if (!PathMatters() || !HasProfile() || !g_ActiveRoute.First()->HasFix()) return ForgetVnavPathDeviation();
    const double readingFt = ComputeVnavPathDeviation();
    // The sign of the product works on both sides of the path: from -100 ft, a reading of -200 is
    // growing and -50 is shrinking.
    const bool growing = (readingFt - g_VnavPathDeviation) * g_VnavPathDeviation > 0;
    TakeReading(readingFt, growing ? kGrowingWeight : kShrinkingWeight);
}

void StartVnavPathDeviation() {
    if (!HasProfile()) return ForgetVnavPathDeviation();
    TakeReading(ComputeVnavPathDeviation(), kGrowingWeight);
}

void SmoothShownPathDeviation() {
    double& shownFt = g_VnavPathDeviationShown;
    // This comes before the pause test, so a value that appears or vanishes is copied even while
    // paused.
    if (shownFt == kNoPathDeviation || g_VnavPathDeviation == kNoPathDeviation) {
        shownFt = g_VnavPathDeviation;
    } else if (g_SimPaused) {
        return;
    } else if (g_PathDeviationSettleCountdown.Idle()) {
        shownFt = Blend(shownFt, g_VnavPathDeviation, kShownWeight);
    } else {
        SettleAfterWaypoint(shownFt, g_VnavPathDeviation);
    }
}
