#pragma once

#include "common/countdown.h"
#include "state/panels/gear.h"

enum class AutobrakeState { Off = 0, Armed = 1, Active = 2 };

inline AutobrakeSetting g_AutobrakeMode = AutobrakeSetting::Off; // the setting that is braking now
inline AutobrakeState g_RtoState = AutobrakeState::Off;
inline AutobrakeState g_LandingAutobrakeState = AutobrakeState::Off;
inline int g_AutobrakePressure = 0; // the brake axis value last sent

inline Countdown g_AutobrakeEngageTimer;   // the pedals do not disarm it meanwhile
inline Countdown g_AutobrakeDisarmTimer;   // from a disarm until the light comes on
inline Countdown g_AutobrakeSelfTestTimer; // RTO was selected on the ground

inline bool g_AutobrakeDisarmLatch = false; // keeps the light on until the selector goes to OFF
inline bool g_AutobrakeDisarmLight = false;
