#include "systems/parking_brake.h"

#include <algorithm>
#include <utility>

#include "common/countdown.h"
#include "common/side.h"
#include "outputs/key_events.h"
#include "outputs/sounds.h"
#include "state/core/tick.h"
#include "state/panels/control_stand.h"
#include "state/panels/lights.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/key_events.h"
#include "state/sim/sounds.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/gear.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/hydraulics.h"
#include "state/systems/parking_brake.h"

namespace {

constexpr int kSecondLampTicks = 10;

Countdown g_SecondLampDelay{kSecondLampTicks};
bool g_PreviousLever = false;
bool g_LeverSetBeforePress = false;
bool g_SetPending = false;
bool g_ReleasePending = false;

// The brake's position if it has been applied further on this tick, else 0.
double NewApplication(Token brake) {
    constexpr double kPositionLimit = 32768;
    const auto [position, previous] = Sim(brake);
    return position < kPositionLimit && position > previous ? position : 0;
}

double AccumulatorUsePsi() {
    if (const double parking = NewApplication(Token::ParkingBrake); parking > 0) return parking / 100;
    return (NewApplication(Token::LeftBrake) + NewApplication(Token::RightBrake)) / 400;
}

// A flight that begins on the ground begins parked.
void SetLeverForStart() {
    constexpr int kStartTick = 20;
    if (g_TickCount == kStartTick && OnGround() != SimParkingBrakeSet()) g_ParkingBrakeLever = OnGround();
}

void LightLamps() {
    if (g_ParkingBrakeLever) {
        g_SecondLampDelay.TickAndHold();
    } else {
        g_SecondLampDelay.Start(kSecondLampTicks);
    }
    g_LampParkingBrake = !g_PanelLampBusUnpowered && (LightsTestSelected() || g_ParkingBrakeLever);
    g_LampParkingBrakeDelayed = !g_PanelLampBusUnpowered && (LightsTestSelected() || g_SecondLampDelay.Expired());
}

// Pedals that are still down from setting the brake do not release it: they must have been eased since.
void ReleaseByToeBrakes() {
    constexpr int kLightPress = 5000;
    if (std::ranges::all_of(g_ToeBrakeTimer, &Countdown::Running)) {
        if (std::ranges::min(g_ToeBrakeValue) <= kLightPress) {
            g_LeverSetBeforePress = g_ParkingBrakeLever;
        } else if (g_LeverSetBeforePress && g_ParkingBrakeLever) {
            SendKeyEvent(KeyEvent::ParkingBrakeToggle);
            g_ToeBrakeTimer.Fill({});
        }
    }
    // The records age on every tick, both pedals pressed or not: a press long past is no longer recent, here or for the
    // brake keys.
    for (Side pedal : kSides) {
        g_ToeBrakeTimer[pedal].Tick();
        if (g_ToeBrakeTimer[pedal].Idle()) g_ToeBrakeValue[pedal] = kNoToeBrakeValue;
    }
}

// True on the second tick in a row on which it is wanted; a toggle of the pilot's may still be on its way.
bool Confirmed(bool& pending, bool wanted) {
    const bool due = pending && wanted;
    pending = wanted && !due;
    return due;
}

void ToggleSimBrake() {
    g_OwnParkingBrakeEvent = true;
    SendKeyEvent(KeyEvent::ParkingBrakeToggle);
}

void FollowLever() {
    const bool pressure = g_BrakeAccumulator > kEmptyBrakeAccumulatorPsi || Any(g_HydPressurised);
    if (Confirmed(g_SetPending, pressure && g_ParkingBrakeLever && !SimParkingBrakeSet())) ToggleSimBrake();
    const bool release = !g_ParkingBrakeLever || g_ParkingBrakeReleaseRequest;
    if (Confirmed(g_ReleasePending, pressure && release && SimParkingBrakeSet())) {
        g_ParkingBrakeReleaseRequest = false;
        ToggleSimBrake();
    }
}

} // namespace

void UpdateBrakeAccumulator() {
    g_BrakeAccumulator = g_HydPressurised[HydSystem::B]
                             ? kFullBrakeAccumulatorPsi
                             : std::max(g_BrakeAccumulator - AccumulatorUsePsi(), kEmptyBrakeAccumulatorPsi);
    if (!g_BrakePressureIndicatorFailed) g_BrakePressureNeedle = g_BrakeAccumulator;
}

void UpdateParkingBrake() {
    SetLeverForStart();
    LightLamps();
    ReleaseByToeBrakes();
    FollowLever();
    if (std::exchange(g_PreviousLever, g_ParkingBrakeLever) != g_ParkingBrakeLever) PlaySound(Sound::ParkingBrake);
}
