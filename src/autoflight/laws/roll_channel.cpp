/*
 * Picks the lateral steering for the engaged roll mode and sets the roll annunciations.
 * UpdateRollChannel works out the armed mode, then calls one mode function, which passes a
 * heading, course or bank to the steering laws. A mode that has lost its signal or route does not
 * change g_RollMode itself: it writes g_RequestedRollMode, for CWS roll or for heading select. An
 * approach moves from tracking its course, with runway alignment when LAND 2 or 3 is shown, to the
 * roll-out just above the ground.
 */
#include "autoflight/laws/roll_channel.h"

#include "autoflight/laws/course_laws.h"
#include "autoflight/laws/ian.h"
#include "autoflight/laws/law_inputs.h"
#include "autoflight/laws/roll_laws.h"
#include "autoflight/laws/rudder_laws.h"
#include "autoflight/mcp_values.h"
#include "autoflight/modes/refusals.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/path/lnav_steering.h"
#include "autoflight/sensors.h"
#include "nav/geodesy.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/roll.h"
#include "state/core/aircraft_position.h"
#include "state/nav/wind.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/irs.h"

namespace {

constexpr double kRolloutArmedBelowFt = 1500;
constexpr double kRolloutBelowFt = 2;
constexpr double kDriftTakenAtFt = 500;
constexpr double kCentreLineLengthNm = 10;
constexpr double kTakeoffBankLimitDeg = 8;
constexpr double kTakeoffShortTurnDeg = 11;

// An approach requested without a receiver tuned to a localizer arms the final approach course.
// Once VOR/LOC or back course is already shown, the last armed code stays as it is.
ArmedRollFma ArmedBeam() {
    const std::optional<Side> receiver = GuidingReceiver();
    if (g_RequestedRollMode == RollMode::Approach && !(receiver && IsTunedToLocalizer(*receiver)))
        return ArmedRollFma::Fac;
    if (IsOneOf(g_RollFmaShown.code, RollFma::VorLoc, RollFma::BackCourse)) return g_ArmedRollFmaCode;
    return IsBackCourseChosen() ? ArmedRollFma::BackCourse : ArmedRollFma::VorLoc;
}

// Roll-out is considered only when no beam or LNAV is requested, and drops from the armed field as
// soon as it is shown as active.
ArmedRollFma ArmedRollMode() {
    if (IsOneOf(g_RequestedRollMode, RollMode::VorLoc, RollMode::Approach)) return ArmedBeam();
    if (g_RequestedRollMode == RollMode::Lnav) return ArmedRollFma::Lnav;
    const bool rollout = g_FailOperationalAvailable && RadioHeightFt() < kRolloutArmedBelowFt && Land2Or3Shown() &&
                         g_RollFmaShown.code != RollFma::Rollout;
    return rollout ? ArmedRollFma::Rollout : ArmedRollFma::Blank;
}

void FlyWingsLevel() {
    HoldBankAngle(0);
    g_RollFmaCode = RollFma::Blank;
}

// Nothing is steered in this tick; the blank annunciation stands until the request is acted on.
void RevertToCws() {
    g_RequestedRollMode = RollMode::Cws;
    g_RollFmaCode = RollFma::Blank;
}

double SelectedHeadingDeg() {
    if (g_HdgSelTurnDirection == HdgSelTurn::Left) return HeadingTurningLeft(g_McpHeading);
    return g_HdgSelTurnDirection == HdgSelTurn::Right ? HeadingTurningRight(g_McpHeading) : g_McpHeading;
}

void FlyHeadingSelect() {
    if (!OnGround()) SteerToHeading(SelectedHeadingDeg(), McpBankLimitDeg());
    g_RollFmaCode = RollFma::HeadingSelect;
}

void FlyTakeoff() {
    if (g_Options.takeoffRoll == TakeoffRollStyle::WingsLevel) return FlyWingsLevel();
    // Wrap180 makes this work across north: a heading of 355 and a selection of 4 are 9 degrees
    // apart, within the 11.
    if (std::abs(Wrap180(g_McpHeading - g_IrsHeading)) < kTakeoffShortTurnDeg) TurnTowardsMcpHeading();
    SteerToHeading(SelectedHeadingDeg(),
                   RadioHeightFt() > kLowestModeChangeHeightFt ? McpBankLimitDeg() : kTakeoffBankLimitDeg);
    g_RollFmaCode = RollFma::HeadingSelect;
}

// The guidance route has the say while it holds a leg. The active route is looked at when guidance
// is empty.
bool AtDiscontinuity() {
    if (const RouteLeg* leg = g_GuidanceRoute.First()) return !leg->HasFix();
    const RouteLeg* const leg = g_ActiveRoute.First();
    return leg && (!leg->HasFix() || leg->kind == LegKind::Discontinuity);
}

void FlyLnav() {
    if (RadioHeightFt() < kLowestLnavHeightFt && g_FlightPhase == FlightPhase::Takeoff) return FlyWingsLevel();
    // The test for an empty route must come before the look at its first leg.
    if (g_RouteActivated && !g_GuidanceRoute.Empty() && g_GuidanceRoute.First()->HasFix()) return SteerLnav();
    RevertToHeadingSelect();
    // Heading select has taken over by now for whatever reason LNAV failed, but the message is
    // posted for a discontinuity alone.
    if (AtDiscontinuity()) PostRefusal(Refusal::Discontinuity);
}

void FlyLocalizer(Side receiver) {
    SteerLocalizer(receiver);
    g_RollFmaCode = IsBackCourseChosen() ? RollFma::BackCourse : RollFma::VorLoc;
}

void FlyVorLoc() {
    if (OnGround()) return;
    const std::optional<Side> receiver = GuidingReceiver();
    if (!receiver || !ReceivesVorOrLocalizer(*receiver)) return RevertToCws();
    if (IsTunedToLocalizer(*receiver)) return FlyLocalizer(*receiver);
    SteerVorCourse(*receiver);
    g_RollFmaCode = RollFma::VorLoc;
}

// Taken once, on the first approach tick at or below 500 ft, and then kept, so later changes of
// drift do not alter it. The bounds belong to the lower class: exactly 10 degrees is still
// Over5Degrees.
void TakeDriftClass() {
    if (g_DriftClass != DriftClass::NotTaken || RadioHeightFt() > kDriftTakenAtFt) return;
    const double driftDeg = std::abs(g_DriftAngle);
    g_DriftClass = driftDeg > 10  ? DriftClass::Over10Degrees
                   : driftDeg > 5 ? DriftClass::Over5Degrees
                                  : DriftClass::Small;
}

// An invalid glideslope rules the receiver out as well, even with a good localizer, and
// FlyApproach then turns to the FMC's approach or to CWS.
std::optional<Side> IlsReceiver() {
    const std::optional<Side> receiver = GuidingReceiver();
    const bool works = receiver && IsTunedToLocalizer(*receiver) && ReceivesVorOrLocalizer(*receiver) &&
                       !g_GlideslopeInvalid[*receiver];
    return works ? receiver : std::nullopt;
}

// Faults count only on channels whose CMD light is on. With none lit the answer is true.
bool RudderChannelsWork() {
    for (Side side : kSides) {
        if (g_McpLights.cmd[side] && g_FccChannelFault[side]) return false;
    }
    return true;
}

// The deviations are worked out here only if the approach is not already marked as available.
bool HasIanApproach() { return g_Options.withIan && (g_IanApproachAvailable || UpdateIanApproachDeviations()); }

// Turns a course round when it points behind the aircraft: course 90 on a heading of 275 becomes
// 270, so a roll-out against the published direction is steered the way the aircraft is moving.
double FacingForward(double courseDeg) {
    return CosDeg(courseDeg - g_IrsHeading) < 0 ? Wrap360(courseDeg + 180) : courseDeg;
}

// False when nothing was steered.
bool RollOutOnLocalizer(Side receiver) {
    // Annunciated before the checks, so ROLLOUT shows even on a tick that steers nothing.
    g_RollFmaCode = RollFma::Rollout;
    const NavStation& station = g_NavStation[receiver];
    if (!RudderChannelsWork() || !NavIsLocalizer(receiver) || !IsValidPosition(station.position)) return false;
    const double courseDeg = FacingForward(station.localizerCourse);
    // The centre line runs from 10 NM behind the station up to it. The localizer course is
    // magnetic and the geodesy needs true, hence the added variation.
    const LatLon behind =
        DestinationPoint(station.position, courseDeg + 180 + MagneticVariationDeg(), kCentreLineLengthNm);
    SteerRollout(courseDeg, CrossTrackDistanceNm(behind, station.position, g_AircraftPosition));
    return true;
}

void RollOutOnIanCourse() {
    g_RollFmaCode = RollFma::Rollout;
    if (!RudderChannelsWork() || g_IanFinalCourse == kNoIanCourse || !HasIanCourse()) return;
    SteerRollout(FacingForward(g_IanFinalCourse),
                 CrossTrackDistanceNm(g_IanCourseStart, g_IanCourseEnd, g_AircraftPosition));
}

void FlyApproach() {
    // Comes ahead of the branches below, each of which may return early.
    TakeDriftClass();
    const std::optional<Side> receiver = IlsReceiver();
    if (g_FailOperationalAvailable && Land2Or3Shown() && (OnGround() || RadioHeightFt() < kRolloutBelowFt)) {
        const bool steered = receiver && RollOutOnLocalizer(*receiver);
        if (HasIanApproach()) return RollOutOnIanCourse();
        // Still in the air with nothing to roll out on, the approach gives way to CWS R as it does higher up.
        if (!steered && !OnGround()) RevertToCws();
        return;
    }
    // On the ground without a fail-operational LAND 2 or 3 there is no roll-out, and the ailerons
    // are left alone.
    if (OnGround()) return;

    // A working localizer goes before the FMC's course.
    if (receiver && NavIsLocalizer(*receiver)) {
        FlyLocalizer(*receiver);
    } else if (HasIanApproach()) {
        SteerIanCourse();
        g_RollFmaCode = RollFma::Fac;
    } else {
        return RevertToCws();
    }
    // Comes after the course steering and adds to it; the early return above keeps it from running
    // when nothing is tracked.
    if (RudderChannelsWork() && Land2Or3Shown()) AlignWithRunway();
}

void FlyCws() {
    g_CwsRollAnnunciation = true;
    g_RollFmaCode = RollFma::Blank;
    if (!OnGround()) HoldRollAttitude();
}

void FlyRollMode() {
    switch (g_RollMode) {
        case RollMode::None:
        case RollMode::GoAround: return FlyWingsLevel();
        case RollMode::HeadingSelect: return FlyHeadingSelect();
        case RollMode::Lnav: return FlyLnav();
        case RollMode::VorLoc: return FlyVorLoc();
        case RollMode::Approach: return FlyApproach();
        case RollMode::Cws: return FlyCws();
        case RollMode::Takeoff: return FlyTakeoff();
    }
}

} // namespace

void RevertToHeadingSelect() {
    // Done before the mode request, so that heading select does not turn the aircraft to an old
    // selection.
    SyncMcpHeading();
    g_RequestedRollMode = RollMode::HeadingSelect;
    g_RollFmaCode = RollFma::HeadingSelect;
}

double HeadingTurningLeft(double headingDeg) {
    // While the selection lies to the right, the target stays 90 degrees to the left. From 100 to
    // a selected 150 it steers for 10 at first, and at 320, with 150 now 170 degrees to the left,
    // for 150 itself. The 1 degree margin keeps a slight overshoot from starting a full circle.
    // The result can be below zero, which SteerToHeading wraps.
    return Wrap180(headingDeg - g_IrsHeading) > 1 ? g_IrsHeading - 90 : headingDeg;
}

double HeadingTurningRight(double headingDeg) {
    return Wrap180(headingDeg - g_IrsHeading) < -1 ? g_IrsHeading + 90 : headingDeg;
}

void UpdateRollChannel() {
    g_ArmedRollFmaCode = ArmedRollMode();
    // Set from the lights before the mode is flown, because FlyCws may then force it on.
    g_CwsRollAnnunciation = Any(g_McpLights.cws);
    FlyRollMode();
    if (!Any(g_CwsEngaged) && !(g_RollMode == RollMode::Cws && GuidanceInUse())) g_CwsPitchHold = PitchUpDeg();
}
