#pragma once

#include <array>

#include "state/markers.h"

inline double g_ApproachRefWeight = 0;         // kg; 0 or less is none
inline bool g_ApproachRefWeightFollows = true; // the gross weight, until one is entered

inline constexpr std::array kVrefRowFlaps{15, 30, 40};

// The FLAP/SPD line.
inline int g_VrefFlaps = kNoValue;              // 15, 30 or 40
inline int g_SelectedVref = kNoValue;           // kt
inline std::array<bool, 3> g_VrefRowSelected{}; // the row of flaps 15, 30 or 40 was entered there

inline constexpr int kDefaultVrefAdditiveKt = 5;
inline int g_VrefAdditive = kDefaultVrefAdditiveKt; // the wind correction
inline bool g_VrefAdditiveIsDefault = true;
