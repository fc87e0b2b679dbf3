#pragma once

#include "common/countdown.h"

enum class ApuState { Stopped = 0, Starting = 1, Running = 2, Cooling = 3 };

inline ApuState g_ApuState = ApuState::Running;
inline double g_ApuSpeed = 96.7;      // percent
inline double g_ApuEgt = 450;         // degrees C
inline bool g_ApuEgtTransient = true; // set by every stop, until the next start's peak has passed

inline Countdown g_ApuStartDelay;        // a cold APU waits for its inlet door
inline Countdown g_ApuCooldownTimer;     // it runs on unloaded after OFF
inline Countdown g_ApuFireShutdownTimer; // keeps FAULT lit after a stop by the fire switch

inline bool g_ApuMaintLight = false;
inline bool g_ApuLowOilPressureLight = false;
inline bool g_ApuFaultLight = false;
inline bool g_ApuOverspeedLight = false;
