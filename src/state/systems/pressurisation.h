#pragma once

#include <array>

inline double g_CabinAltitude = 0;             // ft
inline double g_CabinRate = 0;                 // ft/min
inline double g_CabinDifferentialPressure = 0; // psi
inline double g_OutflowValvePosition = 0;      // percent open

// The landing altitude that the controller works from on this tick (the LAND ALT, or without one the field below),
// and the cabin altitude that it aims for, in ft.
inline double g_ScheduleLandingAltitude = 0;
inline double g_CabinTargetAltitude = 0;

inline double g_OffSchedMaxAltitude = 0; // ft; the highest since takeoff, until the planned altitude is reached

inline bool g_HighAltitudeLandingActive = false; // switched on, and a controller works
inline bool g_HighAltitudeLandingMode = false;   // outlasts that until the cabin is below 8500 ft

inline bool g_AutoFailLight = false;
inline bool g_OffSchedDescentLight = false;
inline bool g_PressAltnLight = false;
inline bool g_PressManualLight = false;

// The FLT ALT and LAND ALT windows, in the digit codes of indicators.h.
inline std::array<int, 5> g_FlightAltitudeDigits{};
inline std::array<int, 5> g_LandingAltitudeDigits{};
