// The stabiliser trim, the column, the wheel and the pedals.

#include <algorithm>
#include <cmath>
#include <utility>

#include "autoflight/engage_controls.h"
#include "autoflight/servo_axis.h"
#include "common/numeric.h"
#include "core/sim_keys/sim_key_events.h"
#include "core/sim_keys/topics.h"
#include "outputs/key_events.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pilot_input.h"
#include "state/autoflight/servos.h"
#include "state/panels/control_stand.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/flight_controls.h"

namespace {

using enum KeyEvent;

// SetSimTrim scales by this, so 15 degrees of stabiliser comes out as the full axis value.
constexpr double kFullTrimDeg = 15;
constexpr double kColumnCutoutDeg = 3;
constexpr int kColumnCutoutTicks = 3;
// The trim steps are in axis units, added after the degrees have been converted. A held key with
// flaps out and electric trim gives 30 * 5 = 150; manual trim gives 5, or 25 when held.
constexpr int kManualTrimStep = 5;
constexpr int kFlapsUpTrimStep = 20;
constexpr int kFlapsDownTrimStep = 30;
constexpr int kHeldTrimKeyFactor = 5;

// What a pilot's strength can do without hydraulic power.
constexpr double kManualNoseDownDeg = -6.405;
constexpr double kManualNoseUpDeg = 7.39;
constexpr int kManualNoseDownAxis = 8401;
constexpr int kManualNoseUpAxis = -7281;
constexpr double kManualAileronStepDeg = 1.5;

constexpr double kFullAileronDeg = 20;

// OnTrimKey sets this flag and NoteTrimKeyActivity takes it once a tick, so g_TrimKeyHeld says
// whether the tick before had a trim step.
bool g_TrimSteppedThisTick = false;
bool g_TrimKeyHeld = false;

void SetSimTrim(double degrees, int step = 0) {
    SendKeyEvent(TrimSet, ToInt(degrees * kAxisFullScale / kFullTrimDeg + step));
}

// Flaps out on either side are enough for the larger electric step. Without electric trim the
// flaps make no difference.
int TrimStep() {
    const bool flapsOut = FlapTravel(Side::Left) > 0 || FlapTravel(Side::Right) > 0;
    const int electricStep = flapsOut ? kFlapsDownTrimStep : kFlapsUpTrimStep;
    return (g_StabTrimElectricAvailable ? electricStep : kManualTrimStep) * (g_TrimKeyHeld ? kHeldTrimKeyFactor : 1);
}

// Positive elevator degrees are nose up here, so nose-down trim is opposed above +3 degrees and
// nose-up trim below -3. The cutout works only while the override switch is at Normal.
bool ColumnCutsOutTrim(KeyEvent event) {
    const double elevatorDeg = Degrees(ElevatorRad());
    const bool opposed = event == TrimNoseDown ? elevatorDeg > kColumnCutoutDeg : elevatorDeg < -kColumnCutoutDeg;
    return opposed && g_StabTrimOverrideSwitch.position == StabOverridePosition::Normal;
}

bool IsElevatorKey(KeyEvent event) { return IsOneOf(event, ElevatorDown, ElevatorUp, YokeForward, YokeBack); }
bool IsAileronKey(KeyEvent event) { return IsOneOf(event, AileronLeft, AileronRight, YokeLeft, YokeCentre, YokeRight); }

// The test is on where the elevator stands, not on how far the event asks it to go: a push at -5
// degrees sends nothing, and one at -7 puts the axis back to 8401. ElevatorSet matches neither
// test, so the answer does not set off another when it is heard in turn.
void LimitUnpoweredElevator(KeyEvent event, int value) {
    const double elevatorDeg = Degrees(ElevatorRad());
    const bool axis = event == ElevatorAxis;
    const bool pushing = IsOneOf(event, ElevatorDown, YokeForward) || (axis && value > kManualNoseDownAxis);
    const bool pulling = IsOneOf(event, ElevatorUp, YokeBack) || (axis && value < -kManualNoseDownAxis);
    if (pushing && elevatorDeg < kManualNoseDownDeg) SendKeyEvent(ElevatorSet, kManualNoseDownAxis);
    if (pulling && elevatorDeg > kManualNoseUpDeg) SendKeyEvent(ElevatorSet, kManualNoseUpAxis);
}

// 1 to the right, -1 to the left, 0 for any other event.
int WheelDirection(KeyEvent event, int value) {
    // Centring steps towards neutral: a negative aileron angle counts as left and gives 1, a
    // positive one gives -1, and a centred wheel gives 0.
    if (event == YokeCentre) return (AileronRad() < 0) - (AileronRad() > 0);
    if (event == AileronAxis) return value < 0 ? 1 : -1;
    return IsOneOf(event, AileronRight, YokeRight) - IsOneOf(event, AileronLeft, YokeLeft);
}

// The wheel moves by small steps, and the faster the aircraft flies, the smaller they are.
void StepUnpoweredAileron(int direction) {
    // The factor falls from 1 at Mach 0.2 and below to 0.5 at Mach 0.8 and above. At Mach 0.5 it
    // is (7 - 2.5) / 6 = 0.75, which makes the step 1.125 degrees.
    const double ease = (7 - 5 * Clamp(Mach(), 0.2, 0.8)) / 6;
    const double leftDeg = -Degrees(AileronRad()) - direction * kManualAileronStepDeg * ease;
    const double whole = std::trunc(ExactAxisValue(leftDeg, kFullAileronDeg));
    // Rounds away from zero by cutting the fraction and adding one unit: 123.7 becomes 124 and
    // -123.2 becomes -124. Anything that cuts to zero stays at zero, so the wheel can come to rest
    // in the centre.
    SendKeyEvent(AileronSet, whole == 0 ? 0 : ToInt(whole + std::copysign(1, whole)));
}

// The rudder has its own power flag and is held at a fixed position. Ailerons and elevator share
// the other flag, and with power on them nothing more is sent.
void HoldUnpoweredSurfaces(KeyEvent event, int value) {
    if (!g_RudderPowered && IsOneOf(event, RudderLeft, RudderCentre, RudderRight, RudderAxis)) {
        SendKeyEvent(RudderSet, g_RudderHoldPosition);
    }
    if (g_AileronElevatorPowered) return;
    LimitUnpoweredElevator(event, value);
    if (const int direction = WheelDirection(event, value)) StepUnpoweredAileron(direction);
}

// The magnitude is kept for every axis event, but the input counts as the pilot's only above the
// sensitivity option, so a jittering joystick does not register. The absolute value is taken as a
// double because the lowest int has no positive counterpart.
void NoteAxis(int value, int& magnitude, ControlInput& input) {
    magnitude = ToInt(std::abs(static_cast<double>(value)));
    if (magnitude > g_Options.joystickSensitivity) input = ControlInput::Axis;
}

void NoteWheelInput(KeyEvent event, int value) {
    if (IsAileronKey(event)) g_CwsRollInput = ControlInput::Key;
    if (event == AileronSet) g_CwsRollInput = ControlInput::Autopilot;
    if (IsOneOf(event, AileronTrimLeft, AileronTrimRight)) g_CwsRollInput = ControlInput::Trim;
    if (event == AileronAxis) NoteAxis(value, g_LastAileronInput, g_CwsRollInput);
}

// ElevatorSet is what this program sends itself, so it is noted as the autopilot's and not as a
// hand on the column.
void NoteColumnInput(KeyEvent event, int value) {
    if (IsElevatorKey(event)) g_YokeInputState = ControlInput::Key;
    if (event == ElevatorSet) g_YokeInputState = ControlInput::Autopilot;
    if (event == ElevatorAxis) NoteAxis(value, g_LastElevatorInput, g_YokeInputState);
}

// With this option the autopilot cannot be overridden in the modes in which it follows a command.
void UndoInhibitedInput(KeyEvent event) {
    // Does nothing on the ground or without a channel in CMD. Pitch and roll are judged apart, so
    // one axis can be left to the pilot while the other is undone.
    if (!g_Options.inhibitJoystick || OnGround() || !Any(g_CmdEngaged)) return;
    const bool pitchCommanded = !IsOneOf(g_PitchMode, PitchMode::None, PitchMode::Cws, PitchMode::Takeoff);
    const bool rollCommanded = !IsOneOf(g_RollMode, RollMode::None, RollMode::Cws, RollMode::Takeoff);
    if (pitchCommanded && (IsElevatorKey(event) || event == ElevatorAxis)) SendKeyEvent(ElevatorSet, 0);
    // Roll goes back to the last aileron command and not to neutral, as centring the ailerons
    // would disturb a turn in progress.
    if (rollCommanded && (IsAileronKey(event) || event == AileronAxis)) SendKeyEvent(AileronSet, g_LastAileronCommand);
}

} // namespace

void OnTrimKey(KeyEvent event) {
    if (!IsOneOf(event, TrimNoseDown, TrimNoseUp)) return;
    if (AnyChannelEngaged()) {
        // A trim key drops the autopilot, except with LAND 2 or LAND 3 shown and no channel in
        // CWS. Either way the trim still takes its step below.
        if (Any(g_CwsEngaged) || !Land2Or3Shown()) DisengageAutopilot();
    } else if (ColumnCutsOutTrim(event)) {
        // Cutout puts the trim back to the reference and runs the timer for three ticks. It
        // returns before the step is marked, so a key held against the column does not build up to
        // the faster steps.
        SetSimTrim(g_AutopilotTrimReference);
        g_TrimKeyTimer.Start(kColumnCutoutTicks);
        return;
    }
    SetSimTrim(Degrees(StabiliserTrimRad()), event == TrimNoseUp ? TrimStep() : -TrimStep());
    g_TrimSteppedThisTick = true;
}

// Must run once a tick. A step in one tick makes those of the next five times as large; a tick
// without a step brings them back to normal.
void NoteTrimKeyActivity() { g_TrimKeyHeld = std::exchange(g_TrimSteppedThisTick, false); }

// The input is noted before UndoInhibitedInput sends its answer, so the pilot's action is on
// record even when it is undone. Column input is also noted with no channel engaged while a CWS
// pitch annunciation is up.
void OnFlightControlKey(KeyEvent event, int value) {
    HoldUnpoweredSurfaces(event, value);
    if (AnyChannelEngaged()) NoteWheelInput(event, value);
    if (AnyChannelEngaged() || g_CwsPitchAnnunciation || g_CwsPitchShown.code) NoteColumnInput(event, value);
    UndoInhibitedInput(event);
    if (event == RudderAxis) g_PilotRudderInput = value;
}
