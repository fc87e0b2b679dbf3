#pragma once

#include "common/countdown.h"
#include "common/side.h"

// The electronic engine controls, their limit on the thrust levers, and the reversers.

enum class EecMode { Unpowered = -1, Normal = 0, SoftAlternate = 1, Alternate = 2 };

inline constexpr double kNoLeverLimit = -1;
inline constexpr double kFullReverseLever = -0.418;

inline PerSide<EecMode> g_EecMode{EecMode::Normal, EecMode::Normal};
inline PerSide<double> g_N1MaxLimit{98, 98};                             // percent
inline PerSide<double> g_ThrottleLeverMax{kNoLeverLimit, kNoLeverLimit}; // lever fraction

// The lever value, 0 to 16383, that the autothrottle or the N1 protection last sent.
inline PerSide<int> g_ProtectedThrottleCommand{};

inline PerSide<double> g_ReverseLever{};    // 0 stowed to -0.418 full reverse
inline PerSide<double> g_ReverserCommand{}; // the lever, while the reverser may follow it
inline PerSide<bool> g_ReverserValveOpen{};
inline PerSide<bool> g_ReverserUnlocked{};
inline PerSide<bool> g_ReverserDeployed{};
inline PerSide<bool> g_ReverserFault{};
inline PerSide<Countdown> g_ReverserCautionTimer; // runs during a fault and delays the master caution

inline PerSide<bool> g_ReverserLight{};
inline PerSide<bool> g_EngineControlLight{};
