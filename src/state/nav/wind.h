#pragma once

#include <array>

#include "state/act_mod_pair.h"
#include "state/markers.h"

inline double g_TailwindComponent = 0;  // kt along the track
inline double g_CrosswindComponent = 0; // kt; negative for a wind from the right
inline double g_DriftAngle = 0;         // degrees, track minus heading

struct ForecastLevel {
    int altitude = kNoAltitude; // ft
    int direction = kNoValue;   // degrees, where the wind blows from
    int speed = kNoValue;       // kt
};

// In ascending order of altitude, the empty levels last.
using DescentForecastTable = std::array<ForecastLevel, 3>;

inline ActModPair<DescentForecastTable> g_DescentForecasts; // part of the DES modification
