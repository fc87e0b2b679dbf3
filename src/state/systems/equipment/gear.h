#pragma once

inline bool g_GearTransferEnabled = false; // system B may move the gear
inline bool g_SteeringInoperative = false;

inline bool g_AutobrakeSupplyLost = false;
inline bool g_BrakeFaultLightEnable = false;
inline bool g_BrakeFaultLightCause = false;
inline bool g_BrakePressureIndicatorFailed = false;
