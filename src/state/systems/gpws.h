#pragma once

#include "common/countdown.h"

// In order of priority: when several hold, the first wins.
enum class GpwsAlert {
    Windshear,
    SinkRatePullUp,
    TerrainPullUp,
    TerrainAheadPullUp,
    Terrain,
    TooLowTerrain,
    CautionTerrain,
    Callout,
    TooLowGear,
    TooLowFlaps,
    SinkRate,
    DontSink,
    Glideslope,
    BankAngle,
    None,
};

inline GpwsAlert g_EgpwsAlert = GpwsAlert::None;
inline bool g_GpwsInopLight = false;
inline double g_GpwsSensitivity = 1.2; // divides every height envelope

// Sampled about once a second.
inline double g_GpwsTerrainClosureRate = 0; // ft/min
inline double g_WindshearHorizontal = 0;    // from the change of the wind along the aircraft
inline double g_WindshearVertical = 0;      // ft/min

// The threshold of the nearest airport's first runway, from which the look-ahead and the terrain picture measure.
inline constexpr int kNoTerrainRefElevation = -10000;
inline int g_TerrainRefElevation = kNoTerrainRefElevation; // ft

// Self-test
inline constexpr int kGpwsTestIdle = -1;
inline int g_GpwsTestPhase = kGpwsTestIdle;  // 1 to 16, one for each sound
inline Countdown g_GpwsTerrainTestCountdown; // the displays show their test pattern; no real alert starts it
inline int g_GpwsTestSoundPosition = 0;      // bytes played of the first sound, which the test flags follow
