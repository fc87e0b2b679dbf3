#include "autoflight/auto_trim.h"

#include <algorithm>

#include "autoflight/laws/law_inputs.h"
#include "autoflight/laws/vnav_pitch.h"
#include "autoflight/sensors.h"
#include "autoflight/servo_axis.h"
#include "common/numeric.h"
#include "outputs/key_events.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/law_gains.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pilot_input.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/servos.h"
#include "state/sim/airframe.h"
#include "state/sim/clock.h"
#include "state/sim/link.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/flight_controls.h"

namespace {

constexpr double kUsableTravelFraction = 0.85; // nine tenths of the axis
constexpr double kLowestTrimHeightFt = 400;
constexpr double kSteepestTrimBankDeg = 5;
constexpr double kWalkStepDeg = 0.03;

constexpr double kElevatorMovingDeg = 0.05;
constexpr int kElevatorSteadyTicks = 53;
constexpr int kTicksPerAltitudeSample = 10;
constexpr double kAltitudeSteadyFt = 15;
constexpr double kSmallestTrimmedDeg = 0.5;
constexpr double kAlwaysTrimmedDeg = 10;

constexpr double kCruiseSpeedSpreadKt = 0.25;
constexpr double kCruiseBankDeg = 2;
constexpr double kCruiseAltitudeErrorFt = 20;
constexpr double kCruiseVerticalSpeedFpm = 50;

constexpr double kFlareTrimStepDeg = 0.02;
constexpr int kFlareTrimTicks = 75; // 1.5 degrees in all

struct TrimMonitor {
    SampleRing<18> elevatorDeg;
    SampleRing<10> altitudeFt;
    Countdown elevatorMoving;
    Countdown flareTrim;
};
TrimMonitor g_Trim;

bool CanTrim() { return !g_StabTrimFailed && g_StabTrimAutopilotPower; }

bool CommandIsUsable() {
    return g_ElevatorCommand >= -kElevatorNegativeTravelDeg * kUsableTravelFraction &&
           g_ElevatorCommand <= kElevatorPositiveTravelDeg * kUsableTravelFraction;
}

bool TrimIsDue() {
    const double deflectionDeg = std::abs(Degrees(ElevatorRad()));
    const bool settled = !g_Trim.elevatorMoving.Running() || std::abs(g_Trim.altitudeFt.Change()) < kAltitudeSteadyFt;
    const bool wanted =
        (g_ServoActivityTicks.Expired() && settled) || !CommandIsUsable() || deflectionDeg > kAlwaysTrimmedDeg;
    return wanted && CanTrim() && deflectionDeg > kSmallestTrimmedDeg && RadioHeightFt() > kLowestTrimHeightFt;
}

void WatchElevator() {
    if (!AnyChannelEngaged()) return g_ServoActivityTicks.Start(kTrimIntervalTicks);
    if (g_PitchByTrim || !Flying()) return;
    g_Trim.elevatorDeg.Add(Degrees(ElevatorRad()));
    if (SimTickCount() % kTicksPerAltitudeSample == 0) g_Trim.altitudeFt.Add(AltitudeFt());
    if (g_ServoActivityTicks.Idle() && CommandIsUsable()) return;

    if (std::abs(g_Trim.elevatorDeg.Change()) > kElevatorMovingDeg) {
        g_Trim.elevatorMoving.Start(kElevatorSteadyTicks);
    } else {
        g_Trim.elevatorMoving.Tick();
    }
    if (TrimIsDue()) g_AutoTrimRequest = true;
    g_ServoActivityTicks.Tick();
}

void EndTrimCycle() {
    g_AutoTrimRequest = g_PitchByTrim = false;
    g_ServoActivityTicks.Start(kTrimIntervalTicks);
}

// Meanwhile the pitch laws fly by the trim. Only a channel moves the elevator: hands off the follow-up below takes the
// command from the elevator as it stands on every tick, so the walk would never come in and each send would push the
// elevator a step further out, over the crew's own input, until the aircraft left its level.
void WalkElevatorToNeutral() {
    const double commandDeg = g_ElevatorCommand;
    const double stepDeg = commandDeg > 0 ? kWalkStepDeg : -kWalkStepDeg;
    g_PitchByTrim = true;
    g_ElevatorCommand = commandDeg - stepDeg;
    if (std::abs(commandDeg) < kWalkStepDeg) {
        g_ElevatorCommand = 0;
        EndTrimCycle();
    }
    if (AnyChannelEngaged()) SendKeyEvent(KeyEvent::ElevatorSet, ElevatorAxisValue(commandDeg + stepDeg));
}

bool TimeIsAccelerated() { return SimulationRate() > 1; }

void RunRequestedTrim() {
    const bool overridden = AnyChannelEngaged() && g_YokeInputState == ControlInput::Axis;
    const bool turning = std::abs(BankLeftDeg()) > kSteepestTrimBankDeg && CommandIsUsable();
    if (overridden || turning || RadioHeightFt() <= kLowestTrimHeightFt) {
        EndTrimCycle();
        g_PitchByTrim = TimeIsAccelerated();
    } else if (AnyChannelEngaged() && Flying()) {
        WalkElevatorToNeutral();
    } else {
        g_AutoTrimRequest = false;
    }
}

bool InSteadyCruise() {
    const auto [slowestKt, fastestKt] = std::ranges::minmax(g_FlightHistory.ias);
    return fastestKt - slowestKt <= kCruiseSpeedSpreadKt && std::abs(IndicatorBankLeftDeg()) < kCruiseBankDeg &&
           std::abs(MasterAltitudeFt() - g_TargetAltitude) <= kCruiseAltitudeErrorFt &&
           std::abs(VerticalSpeedFpm()) < kCruiseVerticalSpeedFpm;
}

// Sped up, or steady on its level, the servo's command is washed out on every tick, hands off too: the pitch modes time
// their level-off by whether the laws fly by the trim, for the bars as for the autopilot.
void RunTrimCycle() {
    if (g_AutoTrimRequest) return RunRequestedTrim();
    if (!Flying()) return;
    if (TimeIsAccelerated() || InSteadyCruise()) {
        WalkElevatorToNeutral();
    } else {
        g_PitchByTrim = false;
    }
}

// So that the servo takes over without a jolt. Not while VNAV flies below 400 ft: set to the elevator on every tick,
// the command would pass each of its steps on to the next one instead of taking it back, so that every correction
// went the other way, and after a runway fix passed on the approach VNAV drove the aircraft into the runway.
void FollowElevator() {
    const bool vnav = g_PitchMode == PitchMode::Vnav ||
                      (g_PitchMode == PitchMode::Takeoff && g_RequestedPitchMode == PitchMode::Vnav);
    const bool vnavFlies = g_PitchMode == PitchMode::Vnav && VnavInCharge();
    const bool vnavWaiting = vnav && !vnavFlies && InClimbPhase() && RadioHeightFt() < kLowestModeChangeHeightFt;
    if (!AnyChannelEngaged() || vnavWaiting) g_ElevatorCommand = -Degrees(ElevatorRad());
}

// The ailerons are moved more gently high up and at speed.
void ScheduleRollRate() {
    const double forAltitude = 10 - MasterAltitudeFt() / 30000 * 5;
    const double forSpeed = 1.5 - (Clamp(AirspeedKt(), 150.0, 210.0) - 170) / 60 * 0.5;
    g_RollRateLimit = forAltitude * forSpeed;
}

void TrimForFlare() {
    const bool landing =
        Any(g_CmdEngaged) && g_PitchMode == PitchMode::Glideslope && RadioHeightFt() <= kLowestTrimHeightFt;
    if (!landing || !CanTrim()) return g_Trim.flareTrim.Stop();
    if (PreviousRadioHeightFt() > kLowestTrimHeightFt) g_Trim.flareTrim.Start(kFlareTrimTicks);
    if (!g_Trim.flareTrim.Running()) return;
    MoveStabiliserTrim(kFlareTrimStepDeg);
    g_Trim.flareTrim.Tick();
}

} // namespace

void UpdateServosAndTrim() {
    WatchElevator();
    RunTrimCycle();
    FollowElevator();
    ScheduleRollRate();
    TrimForFlare();
}

void ResetAutoTrim() {
    g_Trim = {};
    g_ElevatorCommand = 0;
    g_AutoTrimRequest = g_PitchByTrim = false;
    g_ServoActivityTicks.Stop();
    g_AutoTrimEngaged = true;
}
