/*
 * Moves the wing and cowl anti-ice valves, passes their state to the simulator and lights the
 * lamps for valves, windows and probes. UpdateWindowHeat is the entry for all of it: the lift-off
 * trip comes first because it can switch the wing system off, then the valves move, and the
 * simulator and the lamps follow from the new positions. A working valve is driven open only while
 * its duct has air, and closed otherwise. The open flags come from the valves' travel and not from
 * the switches.
 */
#include "systems/anti_ice.h"

#include <cstdlib>

#include "common/numeric.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/anti_ice.h"
#include "state/systems/bleed_air.h"
#include "state/systems/equipment/air.h"
#include "state/systems/equipment/anti_ice.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "systems/panel_lamp.h"
#include "systems/sim_switches.h"

namespace {

constexpr double kTakeoffLever = 0.7;
constexpr int kValvePercentPerTick = 5;
// In steps of 5 from closed, a valve first counts as open at 90 percent, on its eighteenth tick.
constexpr int kValveOpenAbovePercent = 89;
constexpr int kValveDisagreePercent = 11;

bool g_TakeoffThrustSet = false;    // on the ground; it closes the wing valves
PerSide<int> g_WingValvePosition{}; // percent open

bool IsOpen(int valvePercent) { return valvePercent > kValveOpenAbovePercent; }
void Drive(int& valvePercent, bool open) {
    valvePercent = MoveTowards(valvePercent, open ? 100 : 0, kValvePercentPerTick);
}

// Both wing valves are on the left side's supply.
bool WingValvesUnpowered() { return g_AntiIceUnpowered[Side::Left]; }

void TripWingAntiIceAtLiftOff() {
    if (g_SensedOnGround) {
        const double lever = std::fmax(ThrustLever(Side::Left), ThrustLever(Side::Right));
        // A lever exactly on the threshold leaves the flag as it was.
        if (lever != kTakeoffLever) g_TakeoffThrustSet = lever > kTakeoffLever;
    } else if (g_WingAntiIceSwitch && (g_TakeoffThrustSet || Any(g_WingAntiIceTripArm))) {
        g_WingAntiIceSwitch = false;
        // With the flag gone, the wing valves may open again once the switch is put back on.
        g_TakeoffThrustSet = false;
    }
}

// Failed wing valves are driven closed; a failed cowl valve stays where it is.
void MoveWingValves() {
    // Cleared before the power check, so unpowered valves count as not open although they keep
    // their position.
    g_WingAntiIceOpen = false;
    if (WingValvesUnpowered()) return;
    for (Side side : kSides) {
        Drive(g_WingValvePosition[side],
              g_WingAntiIceSwitch && !g_TakeoffThrustSet && !g_WingValvesFailed && g_DuctAirAvailable[side]);
        // One open valve is enough to set the flag.
        if (!g_WingValvesFailed && IsOpen(g_WingValvePosition[side])) g_WingAntiIceOpen = true;
    }
}

void MoveCowlValve(Side engine) {
    const bool works = !g_AntiIceUnpowered[engine] && !g_CowlValveFailed[engine];
    if (works) Drive(g_CowlValvePosition[engine], g_EngineAntiIceSwitch[engine] && g_DuctAirAvailable[engine]);
    // A cowl valve that has failed or lost its power reports not open even if it stands at 100
    // percent.
    g_EngAntiIceOpen[engine] = works && IsOpen(g_CowlValvePosition[engine]);
}

// Depends on the order of the enumerators: those up to Temperature belong to the left system.
Side HeatSystemOf(Probe probe) { return probe <= Probe::Temperature ? Side::Left : Side::Right; }
bool Heated(Probe probe) { return g_ProbeHeatSwitch[HeatSystemOf(probe)] && !g_ProbeHeatLost[probe]; }

void SyncSimulator() {
    for (Side engine : kSides)
        SetSimSwitch(kEngineAntiIceToken[engine], kAntiIceSetEvent[engine], g_EngAntiIceOpen[engine]);
    SetSimSwitch(Token::StructuralDeice, KeyEvent::StructuralDeiceSet, g_WingAntiIceOpen);
    // One switch stands for three probes; heat on any of them keeps it on.
    SetSimSwitch(Token::PitotHeat, KeyEvent::PitotHeatSet,
                 Heated(Probe::CaptainPitot) || Heated(Probe::FirstOfficerPitot) || Heated(Probe::RightElevatorPitot));
}

ValveLight ValveOpenLight(bool unpowered, int valvePercent, bool switchedOn) {
    // With the switch on, a valve at 85 percent is 15 away and disagrees, while one at 90 is 10
    // away and agrees. With the switch off, a valve agrees from 10 percent down.
    const bool disagrees = std::abs(valvePercent - (switchedOn ? 100 : 0)) >= kValveDisagreePercent;
    return ValveLamp(unpowered, disagrees, IsOpen(valvePercent));
}

void UpdateValveLights() {
    for (Side side : kSides) {
        g_WingValveOpenLight[side] =
            ValveOpenLight(WingValvesUnpowered(), g_WingValvePosition[side], g_WingAntiIceSwitch);
        g_CowlValveOpenLight[side] =
            ValveOpenLight(g_AntiIceUnpowered[side], g_CowlValvePosition[side], g_EngineAntiIceSwitch[side]);
    }
    g_CowlAntiIceLight = {PanelLamp(g_DuctLeakLightBlank, false), PanelLamp(g_AirPanelLampsLost, false)};
    g_IceDetectorLight = PanelLamp(g_OxygenLampSupplyLost, false);
}

// The lights test has two supplies for these lamps; in service all of them are on the right one.
bool HeatLamp(Side testSupply, bool condition) {
    const bool onLeftSupply = LightsTestSelected() && testSupply == Side::Left;
    return PanelLamp(onLeftSupply ? g_GreenGearLampsUnpowered : g_OxygenLampSupplyLost, condition);
}

void UpdateWindowLights(HeatedWindow window) {
    bool on = g_WindowHeatSwitches[window] && !g_WindowOverheat[window];
    bool overheat = g_WindowOverheat[window];
    // A running test replaces both real conditions; a test kind that is neither of these two makes
    // both false.
    if (g_WindowHeatTestTimer.Running()) {
        on = g_WindowHeatTestKind == WindowTestPosition::PowerTest;
        overheat = g_WindowHeatTestKind == WindowTestPosition::Overheat;
    }
    const Side supply = IsOneOf(window, HeatedWindow::LeftSide, HeatedWindow::RightForward) ? Side::Left : Side::Right;
    g_WindowOnLight[window] = HeatLamp(supply, on);
    g_WindowOverheatLight[window] = HeatLamp(supply, overheat);
}

bool ProbeCold(Probe probe) {
    if (probe != Probe::Temperature) return !Heated(probe);
    // The test button stands in for the heat switch only; it does not bring back a heater that is
    // lost.
    const bool heatedByTest = g_TatTest.pressed && !g_ProbeHeatLost[probe];
    return g_TatHeatFailed || !(Heated(probe) || heatedByTest);
}

} // namespace

void UpdateWindowHeat() {
    g_TatTest.Tick();
    TripWingAntiIceAtLiftOff();
    MoveWingValves();
    for (Side engine : kSides) MoveCowlValve(engine);
    SyncSimulator();

    if (g_WindowHeatTestTimer.Tick()) g_WindowHeatTestKind = WindowTestPosition::Centre;
    g_WindowHeatTestSwitch.Tick();

    UpdateValveLights();
    for (HeatedWindow window : kValuesOf<HeatedWindow>) UpdateWindowLights(window);
    for (Probe probe : kValuesOf<Probe>) {
        const Side system = HeatSystemOf(probe);
        g_ProbeHeatLight[probe] = HeatLamp(system, !g_ProbeLightsUnpowered[system] && ProbeCold(probe));
    }
}
