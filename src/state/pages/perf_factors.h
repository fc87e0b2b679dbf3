#pragma once

// PERF FACTORS, a maintenance page. The entries last until the module is unloaded.

inline double g_DragFactor = 0;       // fraction
inline double g_FuelFlowFactor = 0;   // fraction
inline double g_ManeuverMargin = 1.2; // g
inline int g_MinCruiseTime = 1;       // minutes

// Least rates of climb, ft/min.
inline double g_MinClimbRateClimb = 300;
inline double g_MinClimbRateCruise = 100;
inline double g_MinClimbRateEngineOut = 100;
