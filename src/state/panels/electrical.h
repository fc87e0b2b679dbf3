#pragma once

#include "common/side.h"
#include "state/panels/switches.h"

enum class DcMeterSource { StandbyPower, BatteryBus, Battery, AuxBattery, Tr1, Tr2, Tr3, Test };
enum class AcMeterSource { StandbyPower, GroundPower, Gen1, ApuGen, Gen2, Inverter, Test };
enum class BatteryPosition { Off = 1, On };
enum class StandbyPowerPosition { Battery = 1, Off, Auto };
enum class DrivePosition { Normal = 1, Disconnect };
enum class BusTransferPosition { Off = 1, Auto };
enum class PowerSourcePosition { Off, Centre, On };

using PowerSourceSwitch = SpringSwitch<PowerSourcePosition::Centre>;

inline DcMeterSource g_ElecDcMetersSelector = DcMeterSource::StandbyPower;
inline AcMeterSource g_ElecAcMetersSelector = AcMeterSource::StandbyPower;
inline PushButton g_ElecMaintButton;

inline GuardedSwitch<BatteryPosition::On> g_ElecBatterySwitch;
inline bool g_ElecCabUtilSwitch = false;
inline bool g_ElecIfePassSeatSwitch = false; // only on the airliners with the long body
inline GuardedSwitch<StandbyPowerPosition::Auto> g_ElecStandbyPowerSwitch;
inline PerSide<GuardedSwitch<DrivePosition::Normal>> g_ElecDriveDisconnectSwitch{};

inline PowerSourceSwitch g_ElecGroundPowerSwitch;
inline GuardedSwitch<BusTransferPosition::Auto> g_ElecBusTransferSwitch;
inline PerSide<PowerSourceSwitch> g_ElecGenSwitch{};
inline PerSide<PowerSourceSwitch> g_ElecApuGenSwitch{};

// No control moves it; the panel state files carry it.
inline bool g_ElecSpare = false;
