/*
 * Runs the cargo fire protection for one tick: gauges the two bottles, steps the timers, drains
 * what has been fired, lets fires spread and then sets the lamps. Both holds draw on the same two
 * bottles, each starting with its own side. A hold's fire is its entry in g_Failures, which this
 * code sets and resets directly. The lamps come last, so they follow the timers of the same tick.
 */
#include <algorithm>

#include "common/countdown.h"
#include "common/side.h"
#include "state/panels/fire.h"
#include "state/panels/lights.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/failures.h"
#include "state/systems/fire_protection.h"
#include "systems/fire/bottle.h"
#include "systems/fire/detection.h"
#include "systems/fire_protection.h"

namespace {

using enum CargoHold;

constexpr auto kHolds = kValuesOf<CargoHold>;
constexpr EnumArray<CargoHold, Failure> kFireFailure{Failure::FwdCargoFire, Failure::AftCargoFire};

constexpr int kSpreadTicks = Seconds(100);
auto g_SpreadTimers = EnumArray<CargoHold, Countdown>::Filled(Countdown(kSpreadTicks));

// A bottle whose squib supply is lost keeps its charge, even when it has been fired.
bool Flows(Side charge) { return g_CargoFireBottle[charge].charge > 0 && !g_CargoSquibLoss[charge]; }
bool BottleEmpty() { return g_CargoFireBottle[Side::Left].charge == 0 && g_CargoFireBottle[Side::Right].charge == 0; }

// When a hold's own charge gives out, the other one is fired after it.
void DischargeInto(CargoHold hold, Side ownCharge) {
    PerSide<bool>& intact = g_CargoSquibIntact[hold];
    for (Side charge : {ownCharge, Other(ownCharge)}) {
        // A squib that is still intact has not been fired, so its bottle stays closed to this
        // hold.
        if (intact[charge]) continue;
        if (Flows(charge)) DrainBottle(g_CargoFireBottle[charge]);
        // The hold's own charge comes first in the loop, so the other one, fired here, already
        // drains on this same tick.
        if (charge == ownCharge && !Flows(charge)) intact[Other(charge)] = false;
    }
}

void RunDischarge() {
    if (!g_CargoDischarging || BottleEmpty()) return;
    DischargeInto(Forward, Side::Left);
    DischargeInto(Aft, Side::Right);
    // Fires go out on the tick that uses up the last of both charges, and only in the holds armed
    // at that moment.
    if (!BottleEmpty()) return;
    g_CargoDischarging = false;
    for (CargoHold hold : kHolds) {
        if (g_CargoArm[hold].armed) g_Failures[kFireFailure[hold]].active = false;
    }
}

void SpreadFire(CargoHold hold) {
    if (!IsFailed(kFireFailure[hold])) {
        // Without a fire the timer is refilled on every tick, so only 100 seconds of unbroken fire
        // reach the other hold.
        g_SpreadTimers[hold].Start(kSpreadTicks);
    } else if (g_SpreadTimers[hold].Tick()) {
        g_Failures[kFireFailure[hold == Forward ? Aft : Forward]].active = true;
    }
}

bool DetectorFault(bool testing) {
    if (DetectsFire(Forward) != DetectsFire(Aft)) return true;
    const auto anyLoopInop = [](const LoopFaults& loops) { return loops.a || loops.b; };
    // One hold is enough to ask about, because the line above has already returned when the two
    // differ.
    return testing && DetectsFire(Forward) && std::ranges::any_of(g_CargoLoopInop, anyLoopInop);
}

void LightLamps() {
    const bool powered = !g_PanelBusUnpowered;
    const bool testing = g_CargoTestTimer.Running();
    const auto lamp = [&](bool lit) { return powered && (lit || LightsTestSelected()); };
    for (CargoHold hold : kHolds) {
        // Unlike the lamps below, this light goes out during the lights test.
        g_CargoArm[hold].fireLight =
            powered && !LightsTestSelected() && DetectsFire(hold) && (g_CargoFireDetected[hold] || testing);
    }
    const auto spent = [](Side charge) { return !g_CargoFireBottle[charge].full && !g_CargoSquibLoss[charge]; };
    g_CargoDischargeSwitch.dischargeLight = lamp(testing || std::ranges::any_of(kSides, spent));
    for (Side charge : kSides) {
        // Either hold's squib is enough for the bottle to pass the test.
        const bool intact = g_CargoSquibIntact[Forward][charge] || g_CargoSquibIntact[Aft][charge];
        g_LampCargoExtTest[charge] = lamp(testing && intact && !g_CargoSquibLoss[charge]);
    }
    g_LampCargoDetFault = lamp(DetectorFault(testing));
}

} // namespace

void UpdateCargoFire() {
    for (FireBottle& charge : g_CargoFireBottle) GaugeBottle(charge);
    if (g_CargoDischargeSwitch.guardTimer.Tick()) g_CargoDischargeSwitch.guardOpen = false;
    g_CargoTestTimer.Tick();
    g_CargoFireTest.Tick();

    RunDischarge();
    for (CargoHold hold : kHolds) SpreadFire(hold);
    LightLamps();
}
