/*
 * Lets the pilot's column or wheel take its axis away from the autopilot. Each tick first clears
 * the inputs that are back near neutral and runs the wait for steady flight, then judges the
 * column and after it the wheel. A column override makes the present attitude the pitch reference,
 * and a wheel override stores a bank to hold. Near the altitude it came from, a released column
 * can lead back to altitude hold.
 */
#include "autoflight/control_wheel.h"

#include "autoflight/modes/transitions.h"
#include "autoflight/servo_axis.h"
#include "common/numeric.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pilot_input.h"
#include "state/autoflight/roll.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/frame_data.h"
#include "state/sim/key_events.h"
#include "state/sim/link.h"

namespace {

constexpr double kAileronTravelDeg = 20;
constexpr double kSteadyLoadG = 0.05;
constexpr double kSteadyPitchRateDegPerSecond = 0.5;
constexpr double kLevelAfterCwsDeg = 0.4;

bool WithinBreakout(double deflectionDeg, double travelDeg) {
    // The sensitivity is taken as a share of the full axis and applied to the surface's travel: a
    // quarter of the axis allows 5 of the aileron's 20 degrees.
    return std::abs(deflectionDeg) <= travelDeg * g_Options.joystickSensitivity / kAxisFullScale;
}

// With a channel engaged the surfaces follow the servos, so a joystick is judged by its own position.
void NoticeReleasedControls() {
    const bool wheelByAxis = AnyChannelEngaged() && IsOneOf(g_CwsRollInput, ControlInput::Axis, ControlInput::Trim);
    if (wheelByAxis ? g_LastAileronInput <= g_Options.joystickSensitivity
                    : WithinBreakout(Degrees(AileronRad()), kAileronTravelDeg)) {
        g_CwsRollInput = ControlInput::None;
    }

    const bool columnByAxis = AnyChannelEngaged() && g_YokeInputState == ControlInput::Axis;
    const double commandDeg = -Degrees(ElevatorRad());
    if ((columnByAxis && g_LastElevatorInput <= g_Options.joystickSensitivity) ||
        WithinBreakout(commandDeg, commandDeg > 0 ? kElevatorPositiveTravelDeg : kElevatorNegativeTravelDeg)) {
        g_YokeInputState = ControlInput::None;
    }
}

void WaitForSteadyFlight() {
    if (std::abs(LoadFactorG() - 1) > kSteadyLoadG ||
        std::abs(Degrees(g_BodyPitchRate)) >= kSteadyPitchRateDegPerSecond) {
        // A load more than 0.05 g away from 1, or a pitch rate of 0.5 degrees a second, starts the
        // whole count again, so it runs out only after an unbroken steady spell. In steady flight
        // a pause freezes it.
        g_CwsFastPhaseTicks.Start(kCwsFastPhaseTicks);
    } else if (!SimPausedOrSlewing()) {
        g_CwsFastPhaseTicks.Tick();
    }
}

bool AutopilotYields() {
    // The inhibitJoystick option shields only the command channels. A channel in control wheel
    // steering yields whatever the option says.
    return g_AfdsStatusShown.code != AfdsStatus::FlightDirector &&
           ((Any(g_CmdEngaged) && !g_Options.inhibitJoystick) || Any(g_CwsEngaged));
}

bool OnDualChannelApproach() { return OnLocalizerAndGlideslope() && All(g_CmdEngaged); }

void OverrideDualChannelApproach() {
    // With both channels in command on localizer and glideslope the modes stay as they are: either
    // both channels drop out here or the input changes nothing.
    if (g_Options.cwsDeactivatedOnApp) g_CmdEngaged.Fill(false);
}

void OverridePitch() {
    if (IsOneOf(g_PitchMode, PitchMode::None, PitchMode::Cws, PitchMode::Takeoff)) return;
    if (OnDualChannelApproach()) return OverrideDualChannelApproach();
    // A channel already in control wheel steering needs no new mode, so only its reference moves.
    if (!Any(g_CwsEngaged)) g_RequestedPitchMode = PitchMode::Cws;
    g_CwsPitchReference = -PitchDownDeg();
}

void OverrideRoll() {
    if (IsOneOf(g_RollMode, RollMode::None, RollMode::Cws, RollMode::Takeoff)) return;
    if (OnDualChannelApproach()) return OverrideDualChannelApproach();
    if (!Any(g_CwsEngaged)) g_RequestedRollMode = RollMode::Cws;
    g_RollHoldBank = BankToHoldDeg(g_RollMode == RollMode::Approach);
}

void ReturnToAltitudeHold() {
    g_PitchMode = PitchMode::AltitudeHold;
    g_AutothrottleMode = AutothrottleMode::Speed;
    g_AltitudeCaptured = true;
    // The result may be neither of the two states tested below, and then the annunciation stays as
    // it was.
    const AltAcqState state = BeginAltitudeHold(kLevelAfterCwsDeg);
    if (state == AltAcqState::Acquiring) g_PitchFmaCode = PitchFma::AltitudeAcquire;
    if (state == AltAcqState::Holding) g_PitchFmaCode = PitchFma::AltitudeHold;
}

void FollowColumn() {
    if (PilotMovesColumn()) {
        g_CwsPitchReference = -PitchDownDeg();
    } else if (g_CwsFromAltHold && g_TargetAltitude == g_SelectedAltitude &&
               std::abs(MasterAltitudeFt() - g_TargetAltitude) <= kAltitudeHoldBandFt) {
        ReturnToAltitudeHold();
    }
}

} // namespace

void UpdateControlWheelOverride() {
    NoticeReleasedControls();
    WaitForSteadyFlight();
    if (AutopilotYields() && PilotMovesColumn()) OverridePitch();
    if ((g_PitchMode == PitchMode::Cws && Any(g_CmdEngaged)) || Any(g_CwsEngaged)) FollowColumn();
    if (AutopilotYields() && PilotMovesWheel()) OverrideRoll();
}
