#pragma once

#include "common/countdown.h"

// The calls to the cabin and the ground crew, and the lamps that no larger system drives.

// They run briefly after a press, so that outside programs can sound the call.
inline Countdown g_AttendantChimeTimer;
inline Countdown g_GroundCallChimeTimer;

inline bool g_EmergencyLightPanelLight = false; // NOT ARMED
inline bool g_FlightRecorderLight = false;      // OFF
inline bool g_CallPanelLight = false;           // lit by the lights test alone
