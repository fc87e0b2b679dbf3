#pragma once

#include "common/side.h"
#include "state/systems/digits.h"

struct ClockWindow {
    Digits<4> digits = BlankDigits<4>();
    bool colon = false;
};

inline PerSide<int> g_ChrTicks{};
inline PerSide<int> g_EtTicks{};
inline PerSide<int> g_ClockDateCycle{}; // ticks; the day and month take turns with the year

inline PerSide<ClockWindow> g_ClockUpperWindow{}; // UTC time or date
inline PerSide<ClockWindow> g_ClockLowerWindow{}; // the chronograph once it has started, else the elapsed time
inline PerSide<double> g_ChrSecondHand{};         // degrees
inline PerSide<bool> g_EtHoldLegend{};            // business jets only
inline PerSide<bool> g_EtRunLegend{};
