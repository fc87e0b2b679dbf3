#pragma once

#include "common/countdown.h"

// The autothrottle and the speed protections.

enum class TakeoffThrustState { None, N1, ThrottleHold, Arm, GoAround };
enum class LvlChgRetardState { None, Climb, Retarding, Idle };
enum class RetardState { None, Retarding, Idle };
enum class SpeedLimitState { Within, AboveMaximum, BelowMinimum };

inline bool g_AutothrottleArmed = false; // the switch is at ARM and the system works

inline TakeoffThrustState g_TakeoffThrustState = TakeoffThrustState::None;
inline LvlChgRetardState g_LvlChgRetardState = LvlChgRetardState::None;
inline constexpr double kRetardHeightFt = 27;
inline RetardState g_RetardState = RetardState::None; // in the landing flare
inline bool g_ManualRetardFlare = false;              // a landing outside the approach modes

inline Countdown g_AtWakeupTicks; // the levers move faster after a low-speed wake-up

inline SpeedLimitState g_SpeedLimitState = SpeedLimitState::Within; // of the MCP speed
inline Countdown g_SpeedLimitFlashCounter;
