#pragma once

#include "common/side.h"

// What a piece of equipment is wired to.
enum class Supply {
    HotBattery, // never dead
    BatteryBus,
    DcStandby,
    AcStandby,
    DcBus1,
    DcBus2,
    AcBus1,
    TransferBus1,
    TransferBus2,
    EitherTransferBus,
    // The avionics notice a change of these a tick late.
    DcBus1Sensed,
    DcBus2Sensed,
    AcSource1Sensed,
    AcSource2Sensed,
};

inline constexpr PerSide<Supply> kTransferBus{Supply::TransferBus1, Supply::TransferBus2};

bool Live(Supply supply);
// The same without the lag of the sensed supplies, for the words that come after the readings are taken.
bool LiveThisTick(Supply supply);

// Takes the readings that the sensed supplies show on the next tick.
void SenseSupplies();

// The parts of the equipment status, in the order in which they run.
void UpdateAvionicsStatus();
void UpdateWiredUnits();
void UpdateSystemUnits();
