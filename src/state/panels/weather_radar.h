#pragma once

enum class RadarMode { Test, Weather, WeatherAndTurbulence, Map };

inline constexpr int kRadarGainAuto = 0;
inline constexpr int kRadarGainMax = 9;
inline constexpr int kRadarTiltLevel = 15;

inline RadarMode g_WeatherRadarMode = RadarMode::Weather;
inline int g_WeatherRadarGain = kRadarGainAuto;
inline int g_WeatherRadarTilt = kRadarTiltLevel; // knob position, 0 to 30, a degree each

inline int RadarTiltDeg() { return g_WeatherRadarTilt - kRadarTiltLevel; }
