#pragma once

#include <array>

// The IRS display unit on the aft overhead panel.

// A window cell holds a digit 0 to 9 or one of these.
inline constexpr int kIsduBlank = 10;
inline constexpr int kIsduEast = 11;
inline constexpr int kIsduNorth = 12;
inline constexpr int kIsduSouth = 13;
inline constexpr int kIsduWest = 15;
inline constexpr int kIsduHeading = 17;

// Each window begins with its letter. The marks are the degree sign, decimal point and minute sign.
inline std::array<int, 6> g_IsduLeftDigits{};
inline std::array<int, 7> g_IsduRightDigits{};
inline std::array<bool, 3> g_IsduLeftMarks{};
inline std::array<bool, 3> g_IsduRightMarks{};

inline bool g_IsduEntLight = false;
inline bool g_IsduClrLight = false;
