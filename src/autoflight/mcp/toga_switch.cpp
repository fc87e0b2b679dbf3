#include <algorithm>

#include "autoflight/mcp_buttons.h"
#include "autoflight/monitors/disconnect_warning.h"
#include "autoflight/monitors/vnav_deviation.h"
#include "autoflight/path/leg_passage.h"
#include "fmc/perf/page_modifications.h"
#include "outputs/sounds.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/toga.h"
#include "state/hud/modes.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/perf/profile.h"
#include "state/perf/thrust.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"
#include "state/systems/gpws.h"

namespace {

constexpr int kTogaHoldTicks = 6;
constexpr double kTakeoffBarsSpeedKt = 80;
constexpr double kGoAroundBelowFt = 2500;
constexpr int kLowestMissedApproachHeightFt = 1500;

bool IsSecondPress() { return g_AutothrottleMode == AutothrottleMode::Toga; }

void CancelThrustReductions() {
    g_AssumedTemperature = kNoAssumedTemperature;
    if (g_TakeoffThrustSelection != TakeoffThrust::Bump) g_TakeoffThrustSelection = TakeoffThrust::Full;
    g_ClimbThrustSelection = ClimbThrust::Full;
}

void EngageToga(PitchMode pitch, RollMode roll) {
    if (IsSecondPress()) CancelThrustReductions();
    g_AutothrottleMode = AutothrottleMode::Toga;
    g_PitchMode = pitch;
    g_RollMode = roll;
    // The standby mode is never the active one: PRI standing by changes places with the mode that was active.
    if (g_HudStandbyMode == HudMode::Pri) g_HudStandbyMode = g_HudActiveMode;
    g_HudActiveMode = HudMode::Pri;
}

bool MayTakeOff() {
    if (OnGround()) return !Any(g_CmdEngaged) || !Land2Or3Shown();
    return AirspeedKt() > kTakeoffBarsSpeedKt && RadioHeightFt() < kTakeoffEndsHeightFt &&
           g_AirborneTicks < kTakeoffEndsTicks;
}

void TakeOff() {
    g_TogaIsGoAround = g_TogaSpeedFromMcp = false;
    g_TakeoffThrustState = TakeoffThrustState::N1;
    g_TogaTakeoffPhase = TogaTakeoffPhase::None;
    if (AirspeedKt() > kTakeoffBarsSpeedKt) g_TogaArmedForTakeoff = true;
    EngageToga(PitchMode::Takeoff, RollMode::Takeoff);
}

bool SetUpForLanding() {
    return RadioHeightFt() < kTakeoffEndsHeightFt || FlapTravel() > 0 || g_PitchMode == PitchMode::Glideslope;
}

bool PressMeansGoAround() {
    if (OnGround()) return g_TouchdownTicks != kNoTouchdown && g_TouchdownTicks < kLandingCompleteTicks;
    return g_AirborneTicks > kTakeoffEndsTicks && SetUpForLanding();
}

// What is left of the arrival becomes an ordinary route, to be climbed along, as if entered by hand.
void ForgetArrival(RouteList& route) {
    for (RouteLeg& leg : route) {
        if (leg.kind >= LegKind::Star && leg.kind != LegKind::Hold) leg.kind = LegKind::Direct;
        if (leg.IsArrival()) leg.segment = SegmentSource::ByHand;
    }
}

void ForgetDescent() {
    g_TopOfDescentPoint = g_EndOfDescentPoint = {};
    g_DescentPathPoints = {};
    g_DescentPathPointCount = 0;
    g_VnavPathSegment = ProfileSegment::None;
    ForgetVnavPathDeviation();
}

void CruiseAtMissedApproachAltitude() {
    int altitudeFt = std::max(g_McpAltitude, g_TerrainRefElevation + kLowestMissedApproachHeightFt);
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (leg.altType != AltType::None) altitudeFt = std::max(altitudeFt, leg.ConstraintAltitude());
    }
    g_CruiseAltitude.active = altitudeFt;
    if (!AnyModificationPending()) return;
    g_CruiseAltitude.mod = altitudeFt;
    RequestNewPredictions();
}

// The legs that a go-around leaves behind: the approach ahead up to its runway, when a missed approach follows it. None
// when a leg on the way is the crew's own, a hold or a gap, which stay for the crew to fly or to clear, nor on the
// ground, where the runway under the aircraft is not always the approach's.
int LegsToTheMissedApproach() {
    if (OnGround() || !g_RouteActivated) return 0;
    int count = 0;
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (!leg.IsArrival() || IsOneOf(leg.kind, LegKind::Hold, LegKind::Discontinuity)) return 0;
        ++count;
        if (leg.kind == LegKind::ApproachEnd) return leg.next && leg.next->kind != LegKind::Discontinuity ? count : 0;
    }
    return 0;
}

// The runway is behind a go-around. Left ahead as plain legs, the approach and its runway would be what VNAV aims at:
// targets below the aircraft, and the thrust pulled to idle in the climb. So the approach is passed now, as it would be
// over the runway, and the missed approach begins with its own altitudes.
// The cruise altitude that the go-around then sets counts only the constraints still ahead: not those of the passed
// approach legs, nor the missed approach's at and at-or-below altitudes that the aircraft is already above, which are
// dropped as it begins (a window keeps its floor). Where nothing is passed, every leg counts.
void LeaveApproachBehind() {
    for (int count = LegsToTheMissedApproach(); count > 0; --count) ResetLegTransition();
}

void BeginGoAround(PitchMode pitch, RollMode roll) {
    g_TogaIsGoAround = true;
    g_GoAroundFullThrust = IsSecondPress();
    g_TakeoffSpeedWindowCountdown.Start(Minutes(3));
    g_TakeoffThrustState = TakeoffThrustState::GoAround;
    g_GoAroundPhase = GoAroundPhase::PitchUp;
    EngageToga(pitch, roll);

    LeaveApproachBehind();
    for (RouteList* route : {&g_ActiveRoute, &g_ModRoute, &g_GuidanceRoute}) ForgetArrival(*route);
    ForgetDescent();
    CruiseAtMissedApproachAltitude();
}

// Two autopilots fly the go-around themselves, but not from the runway.
void GoAroundOnTwoChannels() {
    const bool flareReady = g_ArmedPitchFmaCode == ArmedPitchFma::Flare || g_PitchFmaShown.code == PitchFma::Flare;
    if ((g_GoAroundFullThrust && !flareReady) || (OnGround() && !g_AutothrottleArmed)) return;
    if (OnGround()) {
        DisconnectBothChannels();
        BeginGoAround(PitchMode::None, RollMode::None);
    } else {
        BeginGoAround(PitchMode::GoAround, RollMode::GoAround);
    }
    g_RequestedAutothrottleMode = AutothrottleMode::Off;
    g_RequestedPitchMode = PitchMode::None;
    g_RequestedRollMode = RollMode::None;
}

// A single autopilot is disconnected in any case.
void GoAroundByHand() {
    const bool onGlideslope = g_PitchMode == PitchMode::Glideslope && g_GlideslopeState == GlideslopeState::Tracking;
    const bool onTakeoffThrust = IsSecondPress() && !g_TogaIsGoAround;
    for (Side side : kSides) {
        if (g_CmdEngaged[side]) DisconnectChannel(side);
    }
    if ((RadioHeightFt() < kGoAroundBelowFt || FlapTravel() > 0 || onGlideslope) && !onTakeoffThrust) {
        BeginGoAround(PitchMode::GoAround, RollMode::GoAround);
    }
}

} // namespace

void TogaSwitchPress() {
    if (g_TogaHoldTicks.Running()) return;
    g_TogaHoldTicks.Start(kTogaHoldTicks);
    PlaySound(Sound::Click);
    g_FlightPhase = FlightPhase::Takeoff;
    if (PressMeansGoAround()) {
        All(g_CmdEngaged) ? GoAroundOnTwoChannels() : GoAroundByHand();
        g_PredictionRunActive = true;
    } else if (MayTakeOff()) {
        TakeOff();
    }
}
