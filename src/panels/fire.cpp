/*
 * Carries out the fire panel's actions on handles, bottles, tests and cargo fire controls. Pulling
 * an engine's handle cuts its fuel, and pulling the APU's shuts it down; a handle must be pulled
 * before it can be turned to fire a bottle. The engine bottles are shared, so one emptied for the
 * left engine is gone for the right as well. Cargo bottles have their own guarded switch and go to
 * holds that are armed and have a detected fire.
 */
#include "panels/fire.h"

#include <utility>

#include "outputs/key_events.h"
#include "panels/switch_kinds.h"
#include "state/sim/airframe.h"
#include "state/systems/apu.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/fire_protection.h"

namespace {

using enum FireHandlePosition;

constexpr int kTestTicks = Seconds(1);
constexpr int kDischargeTicks = Seconds(4);
constexpr int kEmptyTurnTicks = Seconds(2);
constexpr int kApuFaultTicks = Seconds(30);

// The APU zone would come out as Right, so callers rule it out first.
Side EngineOf(FireZone zone) { return zone == FireZone::Engine1 ? Side::Left : Side::Right; }

bool OnFire(FireZone zone) { return zone == FireZone::Apu ? g_ApuFireDetected : g_EngineFireDetected[EngineOf(zone)]; }

void ShutDownApu() {
    if (g_ApuControlUnpowered) return;
    // Tested before the state is overwritten: an APU that was already stopped starts no shutdown
    // timer.
    if (g_ApuState != ApuState::Stopped) g_ApuFireShutdownTimer.Start(kApuFaultTicks);
    g_ApuState = ApuState::Stopped;
    g_ApuEgtTransient = true;
    SendKeyEvent(KeyEvent::ApuStop);
}

void SetEngineFuel(Side engine, bool on) {
    SendKeyEvent(kMixtureSetEvent[engine], on ? kFullTravel : 0);
    // The valve event is a toggle, so it is sent just when the valve is open; otherwise it would
    // open a closed one.
    if (!on && Sim(kEngineFuelValveToken[engine]).IsSet()) SendKeyEvent(kFuelValveToggleEvent[engine]);
}

// True when there was something in the bottle.
bool StartDischarge(FireZone zone, FireBottle& bottle) {
    FireDischarge& discharge = g_FireDischarge[zone];
    discharge.timer.Start(bottle.full ? kDischargeTicks : kEmptyTurnTicks);
    (bottle.full ? discharge.extinguishing : discharge.emptyTurn) = true;
    // Empties the bottle and returns what it held before. A second turn finds it empty, runs 2 s
    // instead of 4 and sends no extinguish event.
    return std::exchange(bottle.full, false);
}

void FireEngineBottle(Side engine, Side bottle) {
    if (g_SquibCircuitLoss[engine][bottle]) return;
    g_FireSquibIntact[engine][bottle] = false;
    if (StartDischarge(EngineFireZone(engine), g_EngineFireBottle[bottle]))
        SendKeyEvent(KeyEvent::EngineExtinguish, 10 * Number(bottle) + Number(engine));
}

void FireApuBottle() {
    if (g_ApuSquibCircuitLoss) return;
    g_ApuSquibIntact = false;
    if (StartDischarge(FireZone::Apu, g_ApuFireBottle)) SendKeyEvent(KeyEvent::ApuExtinguish, 1);
}

void FireCargoBottle(CargoHold hold) {
    if (!g_CargoFireDetected[hold] || !g_CargoArm[hold].armed) return;
    for (Side charge : kSides) {
        // The bottle is not marked empty here, so when more than one hold qualifies, the next
        // still finds it full and fires its own squib.
        if (!g_CargoFireBottle[charge].full || g_CargoSquibLoss[charge]) continue;
        g_CargoSquibIntact[hold][charge] = false;
        g_CargoDischarging = true;
    }
}

} // namespace

void FireHandleClick(FireZone zone, HandleLock lock) {
    FireHandle& handle = g_FireHandle[zone];
    if (!handle.Pulled() && lock == HandleLock::Holds && !OnFire(zone)) {
        // An engine's handle that a test has lit knocks against its lock.
        if (handle.fireLight && zone != FireZone::Apu) PlaySound(Sound::FireSwitch);
        return;
    }

    // Read before the move, and relies on the turned positions coming after Pulled in the enum.
    // Clicking a turned handle just brings it back to Pulled, with fuel and APU untouched.
    const bool turned = handle.position >= TurnedLeft;
    MoveSwitch(handle.position, handle.position == Pulled ? In : Pulled, Sound::FireSwitch);
    if (turned) return;
    zone == FireZone::Apu ? ShutDownApu() : SetEngineFuel(EngineOf(zone), !handle.Pulled());
}

void FireHandleRotate(FireZone zone, Step step) {
    if (!g_FireHandle[zone].Pulled()) return;
    const bool left = step == Step::Back;
    MoveSwitch(g_FireHandle[zone].position, left ? TurnedLeft : TurnedRight, Sound::FireSwitch);
    // Runs even if the handle already stood there, so turning again to the same side meets the
    // empty bottle. The APU's single bottle goes with either direction.
    zone == FireZone::Apu ? FireApuBottle() : FireEngineBottle(EngineOf(zone), left ? Side::Left : Side::Right);
}

void FireOvhtDetSelectorStep(Side engine, Step step) { StepSwitch(g_OvhtDetSelector[engine], step); }

void FireTestSwitchHold(Step step) {
    HoldSpringSwitch(g_FireTestSwitch, NextPosition(FireTestPosition::Centre, step), kTestTicks);
    g_FireTestKind = step == Step::Back ? FireTestKind::FaultInop : FireTestKind::OvhtFire;
    g_FireTestTimer.Start(kTestTicks);
}

void FireExtinguisherTestSwitchHold(Step step) {
    HoldSpringSwitch(g_ExtinguisherTestSwitch, NextPosition(ExtinguisherTestPosition::Centre, step), kTestTicks);
    g_ExtTestSide = step == Step::Back ? Side::Left : Side::Right;
    g_ExtTestTimer.Start(kTestTicks);
}

void CargoFireDetSelectStep(CargoHold hold, Step step) { StepSwitch(g_CargoDetSelect[hold], step); }

void CargoFireTestButton() {
    HoldTestButton(g_CargoFireTest, kTestTicks);
    g_CargoTestTimer.Start(kTestTicks);
}

void CargoFireArmButton(CargoHold hold) { FlipSwitch(g_CargoArm[hold].armed); }

void CargoFireDischargeSwitchClick() {
    CargoDischargeSwitch& discharge = g_CargoDischargeSwitch;
    discharge.guardTimer.Start(kGuardCloseTicks);
    if (MoveSwitch(discharge.guardOpen, true, Sound::Guard)) return;

    CargoFireDischargeSwitchSet(!discharge.pushed);
}

void CargoFireDischargeSwitchSet(bool pushed) {
    // Releasing the switch discharges nothing, nor does pushing it with the light already on.
    if (!MoveSwitch(g_CargoDischargeSwitch.pushed, pushed) || !pushed || g_CargoDischargeSwitch.dischargeLight) return;
    for (CargoHold hold : kValuesOf<CargoHold>) FireCargoBottle(hold);
}
