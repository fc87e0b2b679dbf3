/*
 * Decides when passing LNAV states are over: an offset change, a completed arc, a directed turn
 * and an intercept. Apart from a pending direct-to, which sets the intercept flag, the watches
 * just keep or clear flags raised elsewhere. The cross-track distance is worked out here too, and
 * the offset watch reads it.
 */
#include "autoflight/monitors/lnav.h"

#include "autoflight/modes/capture.h"
#include "common/numeric.h"
#include "fmc/route/leg_geometry.h"
#include "nav/geodesy.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/modes.h"
#include "state/nav/wind.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr double kOnOffsetPathNm = 1;
constexpr double kOnLegNm = 0.1;
constexpr double kTurnDoneDeg = 10;

bool DirectedTurnGoesOn() {
    const RouteLeg* leg = g_ActiveRoute.First();
    if (g_RollMode != RollMode::Lnav || !leg) return false;
    if (!IsOneOf(leg->turnDirection, TurnDirection::Left, TurnDirection::Right)) return false;
    if (leg->pathType != PathType::FixedCourse && !leg->conditional) return false;
    // A true course of 100 less 5 of variation and 3 of drift gives a heading of 92. At 80 the
    // turn has 12 degrees to go and continues; at 84 the 8 left are under the limit and it ends.
    const double headingToFixDeg = InitialCourse(g_PresentPosition, leg->fix) - MagneticVariationDeg() - g_DriftAngle;
    return std::abs(Wrap180(headingToFixDeg - g_IrsHeading)) >= kTurnDoneDeg;
}

bool InterceptGoesOn() {
    const RouteLeg* leg = g_GuidanceRoute.First();
    if (!g_RouteActivated || !g_GuidanceRoute.from || !leg) return false;
    const double courseDeg = leg->conditional ? leg->course : leg->shownCourse;
    // When IsTimeToTurn has no answer, being within 0.1 nm of the leg ends the intercept instead.
    return !IsTimeToTurn(MagneticHeadingDeg(), leg->fix, courseDeg)
                .value_or(std::abs(g_CrossTrackDeviation) < kOnLegNm);
}

} // namespace

void WatchOffsetTransition() {
    // A pending route modification holds off the arrival, but leaving LNAV still clears the flag.
    const bool arrived = !g_RouteModPending && std::abs(g_LnavCrossTrack) < kOnOffsetPathNm;
    if (arrived || g_RollMode != RollMode::Lnav) g_OffsetChanged = false;
}

void WatchArcAndDirectedTurn() {
    // The test for an empty route must come first, since First() is dereferenced after it.
    if (g_GuidanceRoute.Empty() || g_GuidanceRoute.First()->pathType != PathType::TurnArc) g_ArcCompleted = false;
    g_DirectedTurnActive = g_DirectedTurnActive && DirectedTurnGoesOn();
}

void WatchLnavIntercept() {
    // An entered intercept course is a path of its own, which LNAV joins from the heading that meets it.
    if (g_DirectToPending) g_LnavInterceptActive = g_DirectToFromPresentPosition;
    // Also tests an intercept just set above, which can therefore end in the same call.
    g_LnavInterceptActive = g_LnavInterceptActive && InterceptGoesOn();
}

void UpdateLnavCrossTrack() {
    const bool known = HasGuidanceLeg() && IsValidPosition(g_PresentPosition);
    // Without a leg or a valid position the marker replaces the last distance, so no old value
    // lingers.
    g_LnavCrossTrack = known ? ActiveLegCrossTrackNm(g_PresentPosition) : kNoCrossTrack;
}
