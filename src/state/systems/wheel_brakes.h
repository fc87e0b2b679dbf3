#pragma once

#include <array>

#include "common/countdown.h"
#include "common/side.h"

// Brake commands are simulator axis values.
inline constexpr int kBrakesReleased = -16383;

// The two brakes of each main gear, on the display's scale of 0 to 9.9.
inline PerSide<std::array<double, 2>> g_BrakeTemperature{};

// A brake key builds up pressure with each press, which leaks away when the presses stop.
inline PerSide<int> g_BrakeCommand{};
inline PerSide<Countdown> g_BrakeReleaseTimer;

inline PerSide<int> g_BrakePedalHold{}; // the last toe brake value, decaying to -1; the brake key waits for it

// The next brake event of that side is the module's own, not the pilot's.
inline PerSide<bool> g_OwnBrakeEvent{};

inline bool g_BrakeFaultLight = false; // ANTISKID INOP
