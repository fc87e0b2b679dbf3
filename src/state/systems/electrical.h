#pragma once

#include <array>

#include "common/countdown.h"
#include "common/side.h"

enum class ElectricalPower { None = 0, Ac = 1, BatteryOnly = 2 };

inline ElectricalPower g_ElectricalPowerState = ElectricalPower::None;
inline ElectricalPower g_ElectricalPowerStatePrevious = ElectricalPower::None; // a tick ago

inline bool AircraftPowered() { return g_ElectricalPowerState != ElectricalPower::None; }
inline bool AcPowered() { return g_ElectricalPowerState == ElectricalPower::Ac; }

// What the crew has selected for each transfer bus. A source that trips deselects itself.
enum class PowerSource { Disconnected = 1, Connected = 2 };

inline PerSide<PowerSource> g_GenSource{PowerSource::Connected, PowerSource::Connected};
inline PerSide<PowerSource> g_ApuGenSource{PowerSource::Connected, PowerSource::Connected};
inline PowerSource g_GroundPowerSource = PowerSource::Disconnected;

// What really feeds them.
inline PerSide<bool> g_GenPowersBus{};
inline PerSide<bool> g_ApuPowersBus{};
inline bool g_GroundPowerPowers = false;
inline PerSide<bool> g_BusTieClosed{};

inline PerSide<bool> g_XferBusPowered{};
inline PerSide<bool> g_AcBusPowered{}; // the pumps' supply; follows the transfer bus a tick later
inline PerSide<bool> g_DcBusPowered{};
inline bool g_BatteryBusPowered = false;

// The standby buses ride through a short loss of their feed.
inline bool g_AcStandbyBusPowered = false;
inline bool g_DcStandbyBusPowered = false;

// The points of the distribution network that the equipment status looks at.
struct ElectricalNodes {
    PerSide<bool> transferBus{};
    bool inverter = false;
    bool acStandby = false;
    bool dcBus1 = false;
    bool dcStandby = false;
};

inline ElectricalNodes g_ElectricalNodes;

inline bool g_BatDischargeLight = false;
inline bool g_TrUnitLight = false;
inline bool g_ElecLight = false;
inline bool g_StandbyPowerOffLight = false;
inline bool g_GroundPowerAvailableLight = false;
inline bool g_ApuGenOffBusLight = false;
inline PerSide<bool> g_DriveLight{};
inline PerSide<bool> g_TransferBusOffLight{};
inline PerSide<bool> g_SourceOffLight{};
inline PerSide<bool> g_GenOffBusLight{};

// The meter windows, left to right, in the digit codes of indicators.h.
struct ElectricalMeterDigits {
    std::array<int, 3> dcAmps{}; // the first is the sign
    std::array<int, 2> dcVolts{};
    std::array<int, 3> acFrequency{};
    std::array<int, 3> acAmps{};
    std::array<int, 3> acVolts{};
};

inline ElectricalMeterDigits g_ElectricalMeterDigits;
inline Countdown g_ElectricalMaintTestTimer; // MAINT: everything lit, then everything dark
