/*
 * Works out the lamps of the electrical panel from the state the network has left. The panel mode
 * decides first: a test lights them, the dark half of the maintenance test puts them out, and
 * otherwise each follows its own condition. The ground power light goes its own way and needs no
 * lamp supply.
 */
#include "state/panels/lights.h"

#include "state/panels/electrical.h"
#include "state/sim/flight.h"
#include "state/systems/apu.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/electrical.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/ground_support.h"
#include "systems/electrical/indications.h"
#include "systems/electrical/network.h"

namespace {

// The maintenance test lights the panel while at least this many ticks are left, and darkens it
// for the rest.
constexpr int kMaintTestDarkTicks = Seconds(3);

// The heavier the drain on the battery, the sooner it is annunciated.
struct DischargeMonitor {
    double amps;
    int delayTicks;
    // Starts below zero so that the first tick past the threshold counts as 0.
    int ticks = -1;
};

// A load of -20 meets the first two thresholds, so the light comes on after 25 s, while -6 takes
// 95 s.
DischargeMonitor g_DischargeMonitors[] = {{-5, Seconds(95)}, {-15, Seconds(25)}, {-100, Seconds(1.2)}};

bool MonitorBatteryDischarge() {
    bool excessive = false;
    for (DischargeMonitor& monitor : g_DischargeMonitors) {
        monitor.ticks = Sim(Token::BatteryLoad).value <= monitor.amps ? monitor.ticks + 1 : -1;
        excessive |= monitor.ticks >= monitor.delayTicks;
    }
    return excessive;
}

// In flight TR 2 and TR 3 stand in for each other.
bool TrUnitFault() {
    if (g_Tr1Unavailable) return true;
    // On the ground either unit is enough for a fault; in flight it takes both.
    return OnGround() ? g_Tr2Unavailable || !Tr3Supplied() : g_Tr2Unavailable && !Tr3Supplied();
}

bool DcSystemFault(bool batteryOn) {
    return !batteryOn || !All(g_DcBusPowered) || !g_AcStandbyBusPowered || !g_DcStandbyBusPowered;
}

// The bus is dead, or lives on the source that was selected for the other one.
bool SourceOff(Side side) {
    const auto hasSource = [](Side bus) { return g_GenPowersBus[bus] || g_ApuPowersBus[bus]; };
    if (!g_XferBusPowered[side]) return true;
    // With only the left generator on and both ties closed, the right bus is live without a source
    // of its own, so the right light comes on and the left stays off.
    return All(g_BusTieClosed) && !g_GroundPowerPowers && !hasSource(side) && hasSource(Other(side));
}

} // namespace

ElectricalPanelMode CurrentElectricalPanelMode() {
    if (LightsTestSelected() || g_ElectricalMaintTestTimer.TicksLeft() >= kMaintTestDarkTicks) {
        return ElectricalPanelMode::AllLit;
    }
    return g_ElectricalMaintTestTimer.Idle() ? ElectricalPanelMode::Normal : ElectricalPanelMode::AllDark;
}

void UpdateElectricalLights() {
    const ElectricalPanelMode mode = CurrentElectricalPanelMode();
    const bool test = mode == ElectricalPanelMode::AllLit;
    const auto lit = [&](Side supply, bool condition) {
        return !g_LampSupplyLost[supply] && (test || (mode == ElectricalPanelMode::Normal && condition));
    };

    const bool batteryOn = g_ElecBatterySwitch.position == BatteryPosition::On;
    // MonitorBatteryDischarge is evaluated even when the mode hides its result, so its counters
    // keep running through a test.
    g_BatDischargeLight = lit(Side::Left, MonitorBatteryDischarge());
    g_TrUnitLight = lit(Side::Left, TrUnitFault());
    g_ElecLight = lit(Side::Left, DcSystemFault(batteryOn));
    g_StandbyPowerOffLight = lit(Side::Left, g_AcStandbyLost || g_DcStandbyLost || (g_StandbyFeedLost && batteryOn));
    g_ApuGenOffBusLight = lit(Side::Right, g_ApuState == ApuState::Running && !Any(g_ApuPowersBus));
    for (Side side : kSides) {
        g_DriveLight[side] = lit(side, !g_DriveLightInhibit[side] && !GeneratorDriven(side));
        g_GenOffBusLight[side] = lit(side, !g_GenPowersBus[side]);
        g_TransferBusOffLight[side] = lit(side, !g_XferBusPowered[side]);
        g_SourceOffLight[side] = lit(side, SourceOff(side));
    }

    // The ground power unit lights this one itself.
    g_GroundPowerAvailableLight = (g_GroundPowerAvailable && !g_GroundPowerInhibited) || (test && AircraftPowered());
}
