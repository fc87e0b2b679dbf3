#pragma once

#include "common/side.h"
#include "state/systems/hydraulics.h"

inline bool g_YawDamperMainLost = false;    // on system B
inline bool g_YawDamperStandbyLost = false; // on the standby system
inline bool g_RudderIndicationLimited = false;
inline EnumArray<HydSystem, bool> g_FlightControlValveLamp{}; // the valve is away from ON, or still travelling back
inline EnumArray<HydSystem, bool> g_SpoilerValveLamp{};       // likewise

// Trim
inline bool g_StabTrimFailed = false;
inline bool g_StabTrimPowerLost = false;
inline bool g_StabOutOfTrim = false;
inline bool g_MachTrimLost = false;
inline bool g_SpeedTrimFailure = false;
inline bool g_AileronTrimInhibit = false;
inline bool g_RudderTrimInhibit = false;
inline bool g_TrimNeedleUnpowered = false;

// Spoilers
inline EnumArray<HydSystem, bool> g_SpoilerLost{};
inline bool g_SpeedbrakeInop = false;
inline bool g_SpeedbrakeArmInhibit = false; // lights DO NOT ARM
inline bool g_SpeedbrakeLampsPowered = false;
inline bool g_SpeedbrakesExtendedLampUnpowered = false;

// Flaps and slats
inline bool g_AltnFlapsUnavailable = false; // the drive stays hydraulic with ALTERNATE FLAPS armed
inline bool g_TeFlapDriveInhibit = false;
inline bool g_LeDriveInhibit = false;
inline bool g_AltnLeDriveEnabled = false;
inline PerSide<bool> g_AutoSlatLost{}; // channels A and B
inline bool g_LoadReliefInop = false;
inline bool g_LePosUnpowered = false; // flap position sensing is lost, and the flaps are held where they were
inline PerSide<bool> g_FlapNeedleUnpowered{};
inline bool g_LeTransitFault = false;
inline bool g_FullExtThreshold95 = false;     // the annunciator takes 95 percent for fully extended
inline bool g_FlapsNotInTakeoffRange = false; // outside flaps 1 to 25
