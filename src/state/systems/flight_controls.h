#pragma once

#include "common/countdown.h"
#include "common/enum_array.h"
#include "common/side.h"
#include "state/systems/hydraulics.h"

// What powers the control surfaces, the trim and the yaw damper; and the stall warning.

inline PerSide<bool> g_ApServoPower{}; // by autopilot channel
inline EnumArray<HydSystem, bool> g_SpoilersPowered{};
inline bool g_AileronElevatorPowered = false;
inline bool g_RudderPowered = false;
inline int g_RudderHoldPosition = -1; // the axis value at which the rudder lost power

inline bool g_YawDamperEngaged = false;
inline Countdown g_YawDamperEngageTimer; // the switch holds this long before it may trip

enum class AltnFlapDrive { None = 0, Down = 1, Up = 2, Hold = 3 };

inline AltnFlapDrive g_AltnFlapDriveCommand = AltnFlapDrive::None;

inline bool g_StabTrimElectricAvailable = false;
inline bool g_StabTrimAutopilotPower = false;
inline double g_AutopilotTrimReference = 0; // degrees: the trim that the column cutout holds
inline Countdown g_TrimKeyTimer;            // a trim key was just answered by the column cutout
inline double g_TrimWheelAngle = 0;         // degrees of turning that the 3D cockpit has yet to show

inline PerSide<bool> g_StickShaker{};          // the speed calls for a stall warning
inline PerSide<bool> g_ShakerActive{};         // the column shakes, in earnest or in a test
inline PerSide<Countdown> g_ShakerTestTimer{}; // a stall warning test; the speed tape flags SPD LIM meanwhile
inline Countdown g_ShakerStopTimer;            // since the first officer's shaker stopped

inline EnumArray<HydSystem, bool> g_FlightControlLowPressureLight{};
inline bool g_StandbyLowQuantityLight = false;
inline bool g_StandbyLowPressureLight = false;
inline bool g_StbyRudOnLight = false;
inline bool g_FeelDiffPressLight = false;
inline bool g_SpeedTrimFailLight = false;
inline bool g_MachTrimFailLight = false;
inline bool g_AutoSlatFailLight = false;
inline bool g_YawDamperLight = false;
