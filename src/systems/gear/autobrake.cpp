/*
 * Runs the autobrake for one tick, for a rejected takeoff and for landing, and the key braking
 * when no autobrake mode is on. Each kind has its own state, and g_AutobrakeMode says which
 * deceleration is in force. The states are updated first, then the brakes are applied, and only
 * then is it checked whether the mode has lost its state or the pilot takes over. A takeover only
 * switches the state off; the brakes are let go on the next tick, when ModeStillArmed finds that.
 */
#include "systems/autobrake.h"

#include <algorithm>

#include "common/numeric.h"
#include "state/autoflight/flight_phase.h"
#include "state/panels/control_stand.h"
#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/autobrake.h"
#include "state/systems/equipment/gear.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/hydraulics.h"
#include "state/systems/parking_brake.h"
#include "systems/autobrake_regulator.h"
#include "systems/gear/brake_axis.h"
#include "systems/panel_lamp.h"

namespace {

constexpr double kRtoFromKt = 90;
constexpr double kRetardedLever = 0.3;
constexpr int kEngageTicks = Seconds(3);
constexpr int kTouchdownGraceTicks = Seconds(3);
constexpr int kDisarmLightDelayTicks = Seconds(1);
constexpr double kShortFieldFactor = 1.125;
constexpr double kMaxEasesAtKt = 80;

// Axis values
constexpr int kRtoPressure = 16000;
// Lower than the pressure sent, so BrakeFully repeats the command only when a brake reads below
// this.
constexpr int kRtoPressureHeld = 15000;
constexpr int kLetGoPressure = -16343;
constexpr int kKeyBrakeLimit = 15000;
// A full key command of 15000 falls to -15000 in twelve ticks.
constexpr int kKeyBrakeLeakPerTick = 2500;
constexpr int kPedalHoldDecayPerTick = 1000;

// Kept from the last tick so that PilotTakesOver sees the lever being stowed, not merely lying
// down.
int g_SpeedbrakeLeverPrevious = kSpeedbrakeDown;

// The higher lever decides, so both must be back.
bool ThrustRetarded() { return std::max(ThrustLever(Side::Left), ThrustLever(Side::Right)) <= kRetardedLever; }

void RunTimers() {
    for (Side side : kSides) {
        g_BrakeReleaseTimer[side].Tick();
        g_BrakePedalHold[side] = std::max(g_BrakePedalHold[side] - kPedalHoldDecayPerTick, -1);
    }
    g_AutobrakeSelfTestTimer.Tick();
    g_AutobrakeEngageTimer.Tick();
    // The latch, and with it the light, comes a second after Disarm.
    if (g_AutobrakeDisarmTimer.Tick()) g_AutobrakeDisarmLatch = true;
}

void Engage(AutobrakeState& state) {
    state = AutobrakeState::Active;
    g_AutobrakePressure = 0;
    g_AutobrakeEngageTimer.Start(kEngageTicks);
}

void UpdateRto() {
    // Leaving the ground, turning the selector away or losing system B ends the mode, even while
    // it is braking.
    if (!g_SensedOnGround || g_AutobrakeSelector != AutobrakeSetting::Rto || !g_HydPressurised[HydSystem::B]) {
        // Below 90 kt closed levers leave the state armed, and it can still engage if the speed
        // rises to 90 with the levers back.
        g_RtoState = AutobrakeState::Off;
    } else if (g_RtoState == AutobrakeState::Armed && GroundSpeedKt() >= kRtoFromKt && ThrustRetarded()) {
        Engage(g_RtoState);
        g_AutobrakeMode = AutobrakeSetting::Rto;
    }
}

void UpdateLanding() {
    AutobrakeState& state = g_LandingAutobrakeState;
    if (!g_HydPressurised[HydSystem::B]) state = AutobrakeState::Off;
    if (state == AutobrakeState::Armed && g_SensedOnGround && ThrustRetarded()) Engage(state);
    // The mode follows the selector while braking, so a new level takes effect on the same tick. A
    // selector below level 1 leaves the last mode in place.
    if (state == AutobrakeState::Active && g_AutobrakeSelector >= AutobrakeSetting::Level1) {
        g_AutobrakeMode = g_AutobrakeSelector;
    }
}

void BrakeFully() {
    g_AutobrakePressure = kRtoPressure;
    if (std::min(Sim(Token::LeftBrake).value, Sim(Token::RightBrake).value) >= kRtoPressureHeld) return;
    for (Side side : kSides) SendBrakeAxis(side, kRtoPressure);
}

void Brake() {
    const auto decelerate = [](double ftPerSec2) {
        // The regulator is given a negative value, as the aircraft is to slow down: level 2 asks
        // for -5, or -5.625 with short field performance.
        RegulateAutobrake(-ftPerSec2 * (g_Options.shortFieldPerformance ? kShortFieldFactor : 1));
    };
    switch (g_AutobrakeMode) {
        case AutobrakeSetting::Off: return;
        case AutobrakeSetting::Rto: return BrakeFully();
        case AutobrakeSetting::Level1: return decelerate(4);
        case AutobrakeSetting::Level2: return decelerate(5);
        case AutobrakeSetting::Level3: return decelerate(7.2);
        case AutobrakeSetting::Max: return decelerate(GroundSpeedKt() > kMaxEasesAtKt ? 14 : 12);
    }
}

void ApplyKeyBrake(Side side) {
    if (g_BrakeReleaseTimer[side].Idle()) return;
    int& command = g_BrakeCommand[side];
    command = ClampMagnitude(command, kKeyBrakeLimit);
    // Without hydraulic or accumulator pressure nothing is sent, but the command still leaks away
    // below.
    if (g_BrakeAccumulator > kEmptyBrakeAccumulatorPsi || Any(g_HydPressurised)) SendBrakeAxis(side, command);
    command = std::max(command - kKeyBrakeLeakPerTick, -kKeyBrakeLimit);

    // When the timer runs out the brakes are released outright, wherever the leak has got to.
    if (!g_BrakeReleaseTimer[side].Expired()) return;
    command = kBrakesReleased;
    SendBrakeAxis(side, command);
}

bool ModeStillArmed() {
    // Looks at the state that belongs to the current mode; the other one may be off.
    return (g_AutobrakeMode == AutobrakeSetting::Rto ? g_RtoState : g_LandingAutobrakeState) != AutobrakeState::Off;
}

void LetGo() {
    g_AutobrakePressure = kLetGoPressure;
    for (Side side : kSides) SendBrakeAxis(side, kLetGoPressure);
    // With the mode off, the next tick goes back to the key braking.
    g_AutobrakeMode = AutobrakeSetting::Off;
    g_BrakeCommand.Fill(kBrakesReleased);
}

// By stowing the speedbrake, or by advancing a thrust lever other than just after the touchdown.
bool PilotTakesOver() {
    const bool speedbrakeStowed =
        g_SpeedbrakeLeverPrevious >= kSpeedbrakeArmedDetent && g_SpeedbrakeLever < kSpeedbrakeArmedDetent;
    // Levers still forward in the first three seconds after touchdown do not count as a takeover;
    // stowing the speedbrake does.
    const bool justTouchedDown = g_TouchdownTicks >= 1 && g_TouchdownTicks <= kTouchdownGraceTicks;
    return g_SensedOnGround && (speedbrakeStowed || (!ThrustRetarded() && !justTouchedDown));
}

void Disarm(AutobrakeState& state) {
    // Called for both states, so one that is merely armed must stay so and start no disarm light.
    if (state != AutobrakeState::Active) return;
    state = AutobrakeState::Off;
    g_AutobrakeDisarmTimer.Start(kDisarmLightDelayTicks);
}

void UpdateLights() {
    const bool selectedInVain = g_AutobrakeSupplyLost && g_AutobrakeSelector != AutobrakeSetting::Off;
    g_AutobrakeDisarmLight = PanelLamp(g_GreenGearLampsUnpowered,
                                       g_AutobrakeSelfTestTimer.Running() || g_AutobrakeDisarmLatch || selectedInVain);
    g_BrakeFaultLight = PanelLamp(LightsTestSelected() ? g_RedGearLampsUnpowered : g_GreenGearLampsUnpowered,
                                  g_BrakeFaultLightEnable && g_BrakeFaultLightCause);
}

} // namespace

void UpdateAutobrake() {
    RunTimers();
    UpdateRto();
    UpdateLanding();
    Brake();

    if (g_AutobrakeMode == AutobrakeSetting::Off) {
        for (Side side : kSides) ApplyKeyBrake(side);
    } else if (!ModeStillArmed()) {
        LetGo();
    } else if (PilotTakesOver()) {
        Disarm(g_RtoState);
        Disarm(g_LandingAutobrakeState);
    }
    // Must follow PilotTakesOver, which would otherwise compare the lever with itself and never
    // see it stowed.
    g_SpeedbrakeLeverPrevious = g_SpeedbrakeLever;

    UpdateLights();
    if (g_AutobrakeSupplyLost) g_AutobrakeDisarmLatch = false;
}
