/*
 * Answers whether a supply is live, and runs the equipment status update in its fixed order. Most
 * supplies are read straight from the bus state, but the sensed ones come from readings stored at
 * the end of the tick before. LiveThisTick works those out afresh from the present buses and hands
 * the rest to Live. The readings start out as not lost for the DC buses, so these count as live
 * until the first SenseSupplies.
 */
#include "systems/equipment/supplies.h"

#include "common/side.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/electrical.h"
#include "systems/equipment_status.h"

namespace {

PerSide<bool> g_DcBusLost{};

} // namespace

bool Live(Supply supply) {
    switch (supply) {
        case Supply::HotBattery: return true;
        case Supply::BatteryBus: return g_BatteryBusPowered;
        case Supply::DcStandby: return g_DcStandbyBusPowered;
        case Supply::AcStandby: return g_AcStandbyBusPowered;
        case Supply::DcBus1: return g_DcBusPowered[Side::Left];
        case Supply::DcBus2: return g_DcBusPowered[Side::Right];
        case Supply::AcBus1: return g_AcBusPowered[Side::Left];
        case Supply::TransferBus1: return g_XferBusPowered[Side::Left];
        case Supply::TransferBus2: return g_XferBusPowered[Side::Right];
        case Supply::EitherTransferBus: return Any(g_XferBusPowered);
        case Supply::DcBus1Sensed: return !g_DcBusLost[Side::Left];
        case Supply::DcBus2Sensed: return !g_DcBusLost[Side::Right];
        case Supply::AcSource1Sensed: return !g_AcSourceLost[Side::Left];
        case Supply::AcSource2Sensed: return !g_AcSourceLost[Side::Right];
    }
    return false;
}

namespace {

bool AcSourceLostNow(Side side) {
    const bool tieBusFed = g_GroundPowerPowers || Any(g_ApuPowersBus);
    // The other generator helps only through two closed ties. With the left generator off, the
    // right one on and both ties closed, the left side is fed; open either tie and it is lost,
    // unless ground or APU power reaches it through its own tie.
    const bool otherGenerator = g_GenPowersBus[Other(side)] && g_BusTieClosed[Other(side)];
    return !g_GenPowersBus[side] && !(g_BusTieClosed[side] && (otherGenerator || tieBusFed));
}

} // namespace

bool LiveThisTick(Supply supply) {
    switch (supply) {
        case Supply::DcBus1Sensed: return g_DcBusPowered[Side::Left];
        case Supply::DcBus2Sensed: return g_DcBusPowered[Side::Right];
        case Supply::AcSource1Sensed: return !AcSourceLostNow(Side::Left);
        case Supply::AcSource2Sensed: return !AcSourceLostNow(Side::Right);
        default: return Live(supply);
    }
}

void SenseSupplies() {
    for (Side side : kSides) {
        g_AcSourceLost[side] = AcSourceLostNow(side);
        g_DcBusLost[side] = !g_DcBusPowered[side];
    }
}

void UpdateEquipmentStatus() {
    UpdateAvionicsStatus();
    UpdateWiredUnits();
    UpdateSystemUnits();
    // Sensing comes last, since taking the readings earlier would show the units above this tick's
    // state and remove their lag.
    SenseSupplies();
}
