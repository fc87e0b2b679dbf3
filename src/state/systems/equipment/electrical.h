#pragma once

#include "common/side.h"

// Sources
inline PerSide<bool> g_AcSourceLost{};  // nothing feeds that transfer bus
inline PerSide<bool> g_GenFailedEcho{}; // a tick behind the failure, which lets the meter see the generator recover
inline PerSide<bool> g_IdgFailedEcho{};
inline PerSide<bool> g_GenUnavailable{}; // drive disconnected, engine stopped or generator failed
inline PerSide<bool> g_IdgDisconnectInhibit{};
inline bool g_ApuGensFailed = false;     // both of them
inline bool g_ApuGenUnavailable = false; // the APU is not running
inline bool g_GroundPowerInhibited = false;
inline bool g_BusTransferFailedEcho = false;

// DC system
inline bool g_Tr1Unavailable = false;
inline bool g_Tr2Unavailable = false;
inline bool g_Tr3Unavailable = false;        // from transfer bus 2
inline bool g_Tr3AltFeedUnavailable = false; // from transfer bus 1
inline bool g_DcTieInhibit = false;
inline bool g_BatteryBusLost = false;

// Standby system
inline bool g_AcStandbyLost = false;
inline bool g_AcStandbyNodeLost = false; // the normal feed of the AC standby bus
inline bool g_DcStandbyLost = false;
inline bool g_StandbyFeedLost = false;
inline bool g_StandbyAuxFeed = false; // connects the battery although the standby system does not ask for it
inline bool g_InverterUnavailable = false;

// Panel
inline bool g_BatteryMeterLost = false;
inline bool g_Tr1MeterLost = false;
inline bool g_Tr2MeterLost = false;
inline bool g_Tr3MeterLost = false;
inline PerSide<bool> g_DriveLightInhibit{};
