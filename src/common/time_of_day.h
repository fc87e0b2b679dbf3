#pragma once

#include <cmath>

inline constexpr int kSecondsPerHour = 60 * 60;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// From one time of day to another, the shorter way round the clock: negative when `to` has passed.
inline double SecondsBetween(double from, double to) { return std::remainder(to - from, kSecondsPerDay); }
