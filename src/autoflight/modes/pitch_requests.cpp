/*
 * Judges the requested pitch mode and, if it is to engage, prepares the target altitude, thrust
 * request or hold reference that it needs. JudgePitchRequest first screens the request against the
 * engaged mode and then hands it to one judge. The judges write shared state as they go, some of
 * them even when the verdict is to wait or drop. The glideslope judge, for one, clears its state
 * on each call and may put altitude hold in force while it waits.
 */
#include "autoflight/laws/ian.h"
#include "autoflight/laws/vnav_target.h"
#include "autoflight/modes/refusals.h"
#include "autoflight/modes/requests.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "nav/geodesy.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/core/aircraft_position.h"
#include "state/persistence/options.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"

namespace {

constexpr double kFeetPerNm = 6076.11568;
constexpr double kGlideslopeCaptureBelowFt = 170;
constexpr double kGlideslopeCaptureNeedle = 90;

Verdict EngageWithSpeedOnThrust() {
    // The elevator now flies an altitude or a path, so thrust has to hold the speed.
    g_RequestedAutothrottleMode = AutothrottleMode::Speed;
    return Verdict::Engage;
}

Verdict JudgeAltitudeHold() {
    // Inside the band the aircraft settles on the selected altitude itself; outside it, the
    // altitude at this moment becomes the target.
    const bool nearSelected = std::abs(MasterAltitudeFt() - g_McpAltitude) <= kAltitudeHoldBandFt;
    g_TargetAltitude = nearSelected ? g_McpAltitude : MasterAltitudeFt();
    g_AltitudeCaptured = true;
    BeginAltitudeHold();
    return EngageWithSpeedOnThrust();
}

Verdict JudgeVerticalSpeed() {
    if (HoldingSelectedAltitude()) return Verdict::Drop;
    const bool armedByKnob = g_PitchMode == PitchMode::AltitudeHold && g_VsArmedByAltitudeKnob;
    // A vertical speed of zero leads nowhere, so the request waits for the wheel to be turned.
    // Arming by the altitude knob out of altitude hold is the exception and engages at zero.
    if (g_McpVerticalSpeed == 0 && !armedByKnob) return Verdict::Wait;
    g_TargetAltitude = g_SelectedAltitude;
    return EngageWithSpeedOnThrust();
}

Verdict JudgeLevelChange() {
    if (g_PitchMode == PitchMode::AltitudeHold && g_TargetAltitude == g_McpAltitude) return Verdict::Drop;
    BeginLevelChange(g_McpAltitude);
    return Verdict::Engage;
}

Verdict JudgeVnav() {
    if (AltitudeHoldBlocksVnav()) return Verdict::Drop;
    if (const Refusal refusal = VnavRefusal(); refusal != Refusal::None) {
        PostRefusal(refusal);
        return Verdict::Drop;
    }
    if (RadioHeightFt() < kLowestModeChangeHeightFt) return Verdict::Wait;
    // Thrust joins VNAV only with the arm switch on, and is not requested again if it is already
    // there.
    if (g_AtArmSwitch && g_AutothrottleMode != AutothrottleMode::Vnav)
        g_RequestedAutothrottleMode = AutothrottleMode::Vnav;
    TakeUpVnavTarget();
    return Verdict::Engage;
}

double HeightAboveBeamFt(const NavStation& station) {
    const double distanceFt = GreatCircleDistanceNm(g_AircraftPosition, station.glideSlopePosition) * kFeetPerNm;
    // Positive above the beam. The angle is negated, so a descending beam is stored as a negative
    // one: at 5 nm, -3 degrees puts the beam about 1592 ft above glideSlopeAltitude, and an
    // aircraft 1700 ft above it gets about 108.
    return TrueAltitudeFt() - (distanceFt * TanDeg(-station.beamAngle) + station.glideSlopeAltitude);
}

void LevelOffForGlideslope() {
    // The engaged mode is set directly and the request left alone, so the glideslope can still be
    // waited for.
    g_PitchMode = PitchMode::AltitudeHold;
    g_TargetAltitude = MasterAltitudeFt();
    const AltAcqState state = BeginAltitudeHold();
    // On None the captured flag keeps its earlier value.
    if (state != AltAcqState::None) g_AltitudeCaptured = state == AltAcqState::Holding;
}

Verdict JudgePathCapture(double heightAbovePathFt, double needle) {
    const bool inOrder = g_RollMode == RollMode::Approach || g_Options.captureGsBeforeLoc;
    // The limit in feet is one-sided: 150 ft below the path may capture and 200 ft below may not.
    // Above the path only the needle limits it.
    if (inOrder && heightAbovePathFt > -kGlideslopeCaptureBelowFt && std::abs(needle) <= kGlideslopeCaptureNeedle) {
        return EngageWithSpeedOnThrust();
    }
    if (g_PitchMode == PitchMode::Cws) LevelOffForGlideslope();
    return Verdict::Wait;
}

Verdict JudgeGlideslope() {
    g_GlideslopeState = g_GlideslopeStatePrevious = GlideslopeState::None;
    const std::optional<Side> receiver = GuidingReceiver();
    if (!receiver) return Verdict::Drop;

    const NavStation& station = g_NavStation[*receiver];
    // Tuned and valid, but not necessarily receiving: that difference decides between waiting and
    // dropping at the end.
    const bool listening =
        IsTunedToLocalizer(*receiver) && !g_LocalizerInvalid[*receiver] && !g_GlideslopeInvalid[*receiver];
    const bool received = listening && NavReceived(*receiver) && GlideSlopeReceived(*receiver);
    const bool ianPath = UpdateIanApproachDeviations() && g_Options.withIan;

    // A usable beam comes before the IAN path, which serves when this branch is not taken.
    if (received && (station.beamAngle != 0 || ianPath)) {
        return JudgePathCapture(HeightAboveBeamFt(station), GlideSlopeNeedle(*receiver));
    }
    if (ianPath) return JudgePathCapture(g_IanHeightAbovePath, g_IanAngleError);
    return listening ? Verdict::Wait : Verdict::Drop;
}

Verdict JudgeCws() {
    if (g_PitchMode == PitchMode::Glideslope && g_Options.cwsDeactivatedOnApp) {
        AbandonApproach();
        return Verdict::Drop;
    }
    HandOverToCws(g_PitchMode != PitchMode::None);
    g_CwsFromAltHold = g_PitchMode == PitchMode::AltitudeHold;
    // The sign is turned so that nose up is positive in both references.
    g_CwsPitchReference = g_CwsPitchHold = -PitchDownDeg();
    g_CwsFastPhase = true;
    g_CwsFastPhaseTicks.Start(kCwsFastPhaseTicks);
    return Verdict::Engage;
}

} // namespace

Verdict JudgePitchRequest() {
    using enum PitchMode;
    // Repeating the engaged mode must not run its judge again, which could take a new target or
    // reference.
    if (g_RequestedPitchMode == g_PitchMode) return Verdict::Drop;
    // Once on the glideslope, only these three may replace it.
    if (g_PitchMode == Glideslope && !IsOneOf(g_RequestedPitchMode, Cws, Takeoff, GoAround)) return Verdict::Drop;
    switch (g_RequestedPitchMode) {
        case AltitudeHold: return JudgeAltitudeHold();
        case VerticalSpeed: return JudgeVerticalSpeed();
        case LevelChange: return JudgeLevelChange();
        case Vnav: return JudgeVnav();
        case Glideslope: return JudgeGlideslope();
        case Cws: return JudgeCws();
        case Takeoff:
        case GoAround: return Verdict::Engage;
        default: return Verdict::Drop;
    }
}
