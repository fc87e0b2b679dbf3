/*
 * Turns the simulator's brake and autobrake keys into the state of the aircraft's own brakes.
 * Autobrake keys move a selector, whose new position arms or drops the rejected take-off and
 * landing autobrakes. Pedal axes and brake buttons feed separate values, and timers tell later
 * code which of them was used last. Events that the module sent itself carry a mark that is used
 * up when they return, so they do not override the autobrake or move the parking brake lever.
 */
#include <algorithm>
#include <utility>

#include "core/fsuipc_link.h"
#include "core/sim_keys/topics.h"
#include "panels/switch_kinds.h"
#include "state/autoflight/flight_phase.h"
#include "state/panels/control_stand.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/autobrake.h"
#include "state/systems/hydraulics.h"
#include "state/systems/parking_brake.h"
#include "state/systems/wheel_brakes.h"
#include "systems/gear/brake_axis.h"

namespace {

constexpr double kRtoArmingMaxKt = 60;
constexpr double kRtoArmingMaxLever = 0.1;
constexpr double kRolloutArmingMinKt = 30;
constexpr int kAutobrakeSelfTestTicks = 30;
constexpr int kDisarmLightDelayTicks = Seconds(1);

constexpr int kDisarmingPedalValue = 6000;
constexpr int kToeBrakeTicks = 3;

constexpr int kBrakeKeyStep = 5000;
constexpr int kBrakeKeyMax = 15000;
constexpr int kBrakeKeyReleaseStep = 2500;
constexpr int kBrakeKeyReleaseTicks = 10;

// Both thrust levers must be at or below 0.1, so the higher one is tested. On the ground the
// self-test runs even when the conditions for arming fail; in the air nothing happens at all.
void ArmRto() {
    const bool leversClosed = std::max(ThrustLever(Side::Left), ThrustLever(Side::Right)) <= kRtoArmingMaxLever;
    if (!OnGround()) return;
    if (g_HydPressurised[HydSystem::B] && GroundSpeedKt() <= kRtoArmingMaxKt && leversClosed) {
        g_RtoState = AutobrakeState::Armed;
    }
    g_AutobrakeSelfTestTimer.Start(kAutobrakeSelfTestTicks);
}

void ArmLandingAutobrake() {
    // Lets the pilot select a landing setting after touchdown: 50 kt within the first minute will
    // do, 20 kt will not.
    const bool rollingOut = GroundSpeedKt() > kRolloutArmingMinKt && g_TouchdownTicks < Minutes(1);
    if (g_HydPressurised[HydSystem::B] && (!OnGround() || rollingOut)) g_LandingAutobrakeState = AutobrakeState::Armed;
}

// Relies on the enum running from Rto through Off to the landing settings, so that "up to Off"
// covers both positions without a landing autobrake. Changing from one landing setting to another
// does not clear the state first.
void FollowAutobrakeSelector() {
    if (g_AutobrakeSelector != AutobrakeSetting::Rto) g_RtoState = AutobrakeState::Off;
    if (g_AutobrakeSelector <= AutobrakeSetting::Off) g_LandingAutobrakeState = AutobrakeState::Off;
    if (g_AutobrakeSelector == AutobrakeSetting::Rto) ArmRto();
    if (g_AutobrakeSelector > AutobrakeSetting::Off) ArmLandingAutobrake();
}

bool SetAutobrakeSelector(int position) {
    // A position out of range and the present position both count as no movement, so the caller
    // does not arm anything again.
    if (position < 0 || position > Index(AutobrakeSetting::Max) || position == Index(g_AutobrakeSelector)) return false;
    g_AutobrakeSelector = static_cast<AutobrakeSetting>(position);
    return true;
}

bool MoveAutobrakeSelector(KeyEvent event, int value) {
    switch (event) {
        case KeyEvent::AutobrakeUp: return StepSwitch(g_AutobrakeSelector, Step::Forward);
        case KeyEvent::AutobrakeDown: return StepSwitch(g_AutobrakeSelector, Step::Back);
        case KeyEvent::AutobrakeSet: return SetAutobrakeSelector(value);
        default: return false;
    }
}

void DisarmActiveAutobrake() {
    for (AutobrakeState* state : {&g_RtoState, &g_LandingAutobrakeState}) {
        // An autobrake that is just armed stays armed; one that is braking is switched off, and
        // its light follows a second later.
        if (*state != AutobrakeState::Active) continue;
        *state = AutobrakeState::Off;
        g_AutobrakeDisarmTimer.Start(kDisarmLightDelayTicks);
    }
}

void OverrideAutobrake() {
    // While the engage timer runs, pressing the brakes does not disarm.
    if (OnGround() && !g_AutobrakeEngageTimer.Running()) DisarmActiveAutobrake();
}

bool BrakePressureLost() { return g_BrakeAccumulator <= kEmptyBrakeAccumulatorPsi && !Any(g_HydPressurised); }

// Our own brake event is recognised, and forgotten, only on the ground; in the air the mark waits for the next one
// there, and meanwhile no pedal counts as a recent press.
void OnToeBrake(Side side, int value) {
    // A value outside the range reads as not pressed; it is not clamped. The two limits used below
    // differ, so one press can count for the axis and yet be zero for the pedal hold.
    const auto pressedUpTo = [value](int highest) { return value >= 0 && value <= highest ? value : 0; };
    if (OnGround()) {
        g_BrakePedalHold[side] = pressedUpTo(kFullTravel);
        const bool ownEvent = std::exchange(g_OwnBrakeEvent[side], false);
        if (!ownEvent && pressedUpTo(kAxisFullScale) > kDisarmingPedalValue) OverrideAutobrake();
    }
    g_ToeBrakeValue[side] = pressedUpTo(kAxisFullScale);
    if (!g_OwnBrakeEvent[side]) g_ToeBrakeTimer[side].Start(kToeBrakeTicks);
    // With the accumulator empty and no hydraulic system pressurised, the simulator's brake is
    // sent back to released.
    if (pressedUpTo(kFullTravel) > 0 && BrakePressureLost()) SendBrakeAxis(side, kBrakesReleased);
}

// With toe brakes the simulator sends the key for both brakes too, which then is not the pilot's.
bool PedalInUse(Side side) {
    if (!g_FsuipcLinked) return g_BrakePedalHold[side] > 0;
    const int pressure = side == Side::Left ? g_FsuipcBrakes.left : g_FsuipcBrakes.right;
    // Key presses build the command in steps of 5000, so a multiple of 2500 is taken for the keys'
    // work: 7500 leaves 0 and is not the pedal, 8123 leaves 623 and is.
    return pressure > kBrakeKeyStep && g_BrakeCommand[side] % kBrakeKeyReleaseStep != 0;
}

void BuildUpBrake(Side side) {
    // A negative command first comes up to 0, and further presses give 5000, 10000 and 15000. The
    // limit is applied by OnBrakeButton.
    g_BrakeCommand[side] = g_BrakeCommand[side] < 0 ? 0 : g_BrakeCommand[side] + kBrakeKeyStep;
    g_BrakeReleaseTimer[side].Start(kBrakeKeyReleaseTicks);
}

void BuildUpBothBrakes() {
    if (!PedalInUse(Side::Left) && !PedalInUse(Side::Right)) {
        for (Side side : kSides) BuildUpBrake(side);
    }
    // With no recent pedal press the two sides are evened out: 5000 and 10000 both become 7500.
    if (std::ranges::none_of(g_ToeBrakeTimer, &Countdown::Running)) {
        g_BrakeCommand.Fill((g_BrakeCommand[Side::Left] + g_BrakeCommand[Side::Right]) / 2);
    }
}

void OnBrakeButton(KeyEvent event) {
    // PedalInUse compares the brake values from FSUIPC, which would otherwise still be those of
    // the last tick.
    if (event == KeyEvent::Brakes) ReadFsuipcBrakes();
    g_ParkingBrakeLever = false;
    OverrideAutobrake();
    // The lever is released and the override tried before this test, so a brake key has those
    // effects even when the autobrake keeps it from building up pressure.
    if (g_AutobrakeEngageTimer.Running() || g_AutobrakeMode != AutobrakeSetting::Off) return;

    if (event == KeyEvent::Brakes) BuildUpBothBrakes();
    for (Side side : kSides) {
        if (event == kBrakeEvent[side]) BuildUpBrake(side);
        g_BrakeCommand[side] = std::min(g_BrakeCommand[side], kBrakeKeyMax);
    }
}

void OnParkingBrakeToggle() {
    if (!std::exchange(g_OwnParkingBrakeEvent, false)) {
        g_ParkingBrakeLever = !g_ParkingBrakeLever;
        // Setting the lever without brake pressure asks for its release at once.
        if (g_ParkingBrakeLever && BrakePressureLost()) g_ParkingBrakeReleaseRequest = true;
    }
    // Reached for our own event too, and without the ground and timer tests that a pedal has to
    // pass.
    DisarmActiveAutobrake();
}

} // namespace

void OnAutobrakeKey(KeyEvent event, int value) {
    // A key that leaves the selector where it is ends here, so pressing on at the end stop does
    // not repeat the self-test or arm again.
    if (!MoveAutobrakeSelector(event, value)) return;
    if (g_AutobrakeSelector == AutobrakeSetting::Off) {
        // From either side. A disarm whose light is still on its way must not light it at OFF, where it would stay.
        g_AutobrakeDisarmLatch = false;
        g_AutobrakeDisarmTimer.Stop();
    }
    FollowAutobrakeSelector();
}

void OnBrakeKey(KeyEvent event, int value) {
    // An axis event belongs to one side, while the key for both brakes is left to the button
    // handling below.
    for (Side side : kSides) {
        if (event == kBrakeAxisEvent[side]) OnToeBrake(side, value);
    }
    if (IsOneOf(event, KeyEvent::Brakes, KeyEvent::LeftBrake, KeyEvent::RightBrake)) OnBrakeButton(event);
    if (event == KeyEvent::ParkingBrakeToggle) OnParkingBrakeToggle();
}
