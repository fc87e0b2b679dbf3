/*
 * Works out which buses are live from the sources already settled. DistributePower runs its steps
 * in a fixed order: ties, transfer buses, standby buses, battery and DC buses, and the standby
 * nodes last. The standby buses read nodes written by the call before, so they follow a change one
 * call late, and hold timers bridge short gaps. The queries at the end combine the bus flags with
 * switch and failure states and change nothing.
 */
#include "systems/electrical/network.h"

#include "state/autoflight/modes.h"
#include "state/panels/electrical.h"
#include "state/panels/engines.h"
#include "state/sim/engines.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/electrical.h"
#include "state/systems/failures.h"
#include "state/systems/ground_support.h"

namespace {

constexpr int kStandbyRideThroughTicks = 2;

Countdown g_AcStandbyHoldTimer;
Countdown g_DcStandbyHoldTimer;
bool g_BatteryFedDcStandby = false; // on the last tick

bool BatteryOn() { return g_ElecBatterySwitch.position == BatteryPosition::On; }
bool BusTransferAuto() { return g_ElecBusTransferSwitch.position == BusTransferPosition::Auto; }
bool StandbyPowerAt(StandbyPowerPosition position) { return g_ElecStandbyPowerSwitch.position == position; }
bool Tr3AltFeedLive() { return g_XferBusPowered[Side::Left] && !g_Tr3AltFeedUnavailable; }

// A generator's tie opens whenever another source could meet it there.
void SwitchBusTies() {
    for (Side side : kSides) {
        const bool otherSource = g_GenPowersBus[Other(side)] || g_ApuPowersBus[Other(side)] || g_GroundPowerPowers;
        // With both generators on, both ties open. With only the left one on, both stay closed and
        // it feeds the right bus too. Add ground power and the left tie opens, while the right bus
        // takes the ground power.
        g_BusTieClosed[side] = !g_BusTransferFailedEcho && BusTransferAuto() && !(g_GenPowersBus[side] && otherSource);
    }
}

void PowerTransferBuses() {
    for (Side side : kSides) {
        const bool otherGenerator = g_BusTieClosed[Other(side)] && g_GenPowersBus[Other(side)];
        // An APU generator counts here whichever side it is connected on, and it reaches even its
        // own side's bus only through that side's closed tie.
        const bool tieLive = otherGenerator || g_GroundPowerPowers || Any(g_ApuPowersBus);
        g_XferBusPowered[side] = g_GenPowersBus[side] || (g_BusTieClosed[side] && tieLive);
        g_AcBusPowered[side] = !g_AcSourceLost[side];
    }
}

bool RideThrough(bool fed, Countdown& hold) {
    if (fed) {
        hold.Start(kStandbyRideThroughTicks);
        return true;
    }
    // Read before the tick, so the hold's last tick still counts as powered. A feed that returns
    // in time restarts the hold and the bus never drops.
    const bool held = !hold.Idle();
    hold.Tick();
    return held;
}

void PowerDcBuses() {
    // Needs this call's transfer buses: a live one keeps the battery bus up with the battery
    // switch off.
    g_BatteryBusPowered = BatteryOn() || Any(g_XferBusPowered);
    g_DcBusPowered[Side::Left] = g_BatteryBusPowered || !g_Tr1Unavailable;
    g_DcBusPowered[Side::Right] = g_BatteryBusPowered || !g_Tr2Unavailable;
}

ElectricalPower PowerState() {
    if (Any(g_GenPowersBus) || Any(g_ApuPowersBus) || g_GroundPowerPowers) return ElectricalPower::Ac;
    return g_BatteryBusPowered ? ElectricalPower::BatteryOnly : ElectricalPower::None;
}

void FeedStandbyNodes() {
    const bool batterySelected = StandbyPowerAt(StandbyPowerPosition::Battery);
    const bool automatic = StandbyPowerAt(StandbyPowerPosition::Auto);
    const bool onBattery = batterySelected || (g_Tr3Unavailable && BatteryOn());
    const bool inverterDemand =
        batterySelected || (automatic && BatteryOn() && (g_Tr1Unavailable || g_AcStandbyNodeLost));

    // The APU's starter needs the battery for itself.
    const bool apuCranking = g_ApuSwitch.position == ApuSwitchPosition::Start;
    // Cranking cuts off both battery demands, but g_StandbyAuxFeed feeds regardless.
    const bool batteryFeeds = (!apuCranking && (onBattery || inverterDemand)) || g_StandbyAuxFeed;
    const bool normalFeed = automatic && !g_Tr1Unavailable && !g_AcSourceLost[Side::Left];

    ElectricalNodes& nodes = g_ElectricalNodes;
    nodes.inverter = batteryFeeds && BatteryOn() && !StandbyPowerAt(StandbyPowerPosition::Off) && !g_BatteryBusLost;
    // The two feeds exclude each other: in normal feed the node follows the left transfer bus
    // alone, whatever the inverter does.
    nodes.acStandby = normalFeed ? g_XferBusPowered[Side::Left] : nodes.inverter;
    nodes.dcBus1 = (g_XferBusPowered[Side::Left] && !g_Tr1Unavailable) || DcCrossTieClosed();
    nodes.dcStandby = (nodes.dcBus1 && normalFeed) || g_BatteryFedDcStandby;
    // Set after dcStandby has read it, so the battery's share arrives one call later.
    g_BatteryFedDcStandby = batteryFeeds && inverterDemand;
}

} // namespace

void DistributePower() {
    // Must stay ahead of PowerTransferBuses, which rewrites the flag copied here.
    g_ElectricalNodes.transferBus[Side::Right] = g_XferBusPowered[Side::Right]; // it lags by a tick
    SwitchBusTies();
    PowerTransferBuses();
    g_ElectricalNodes.transferBus[Side::Left] = g_XferBusPowered[Side::Left];

    g_DcStandbyBusPowered = RideThrough(g_ElectricalNodes.dcStandby, g_DcStandbyHoldTimer);
    g_AcStandbyBusPowered = RideThrough(g_ElectricalNodes.acStandby, g_AcStandbyHoldTimer);
    PowerDcBuses();

    g_ElectricalPowerStatePrevious = g_ElectricalPowerState;
    g_ElectricalPowerState = PowerState();
    FeedStandbyNodes();
}

bool GeneratorDriven(Side side) { return g_IdgConnected[side] && EngineRunning(side) && !g_IdgFailedEcho[side]; }

bool BusTransferArmed() { return BusTransferAuto() && !IsFailed(Failure::BusTransfer); }

bool Tr3Supplied() {
    // Its own feed is enough by itself; the other one also needs the battery bus, no tie inhibit
    // and an armed bus transfer.
    return !g_Tr3Unavailable || (g_BatteryBusPowered && !g_DcTieInhibit && Tr3AltFeedLive() && BusTransferArmed());
}

// It opens at glideslope capture, so that one fault cannot take both autopilots.
bool DcCrossTieClosed() {
    const bool tr3Live = Tr3AltFeedLive() || (g_XferBusPowered[Side::Right] && !g_Tr3Unavailable);
    return g_BatteryBusPowered && !g_DcTieInhibit && g_PitchMode != PitchMode::Glideslope && BusTransferArmed() &&
           tr3Live;
}
