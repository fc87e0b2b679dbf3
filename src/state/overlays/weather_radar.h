#pragma once

#include <optional>

#include "common/countdown.h"
#include "common/side.h"
#include "platform/weather_connector.h"
#include "state/nav/lat_lon.h"

// Empty unless the weather engine was loaded when the gauges started.
inline std::optional<WeatherConnector> g_WeatherConnector;
inline bool g_WeatherConnectorActive = false; // the engine says that it runs

inline bool g_RadarAvailable = false; // the radar has power and an IRS that navigates
inline int g_RadarGridSize = 0;       // rows of returns; 0 until the first arrive
inline PerSide<bool> g_RadarRedrawRequest{};

// The self-test runs through steps 1 to 5.
inline constexpr int kRadarTestIdle = 0;
inline constexpr int kRadarTestPattern = 1;
inline constexpr int kRadarTestCaution = 2;
inline constexpr int kRadarTestGoAroundWarning = 3;
inline constexpr int kRadarTestTakeoffWarning = 4;
inline constexpr int kRadarTestLastStep = 5;

inline int g_RadarTestState = kRadarTestIdle;
inline Countdown g_RadarTestTimer;
inline bool g_RadarTestOk = false;

enum class WindshearAlert { None, Caution, Warning };

// Predictive windshear.
inline WindshearAlert g_WindshearAlert = WindshearAlert::None;
inline LatLon g_WindshearPosition;
inline double g_WindshearRange = 0; // m, the size of the region
