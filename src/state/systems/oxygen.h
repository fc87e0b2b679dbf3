#pragma once

inline constexpr double kOxygenFullPsi = 1850;

inline bool g_PassengerOxygenDeployed = false; // only the ground crew stows the masks again
inline double g_OxygenPressure = kOxygenFullPsi;
inline double g_OxygenPressureIndication = kOxygenFullPsi;
inline bool g_PassOxyOnLight = false;
