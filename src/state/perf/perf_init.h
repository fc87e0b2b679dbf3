#pragma once

#include "state/act_mod_pair.h"
#include "state/markers.h"

enum class PerfInitTitleState { Incomplete, Active, Modified };

inline bool g_PerfInitModPending = false; // covers PERF LIMITS too
inline PerfInitTitleState g_PerfInitTitleState = PerfInitTitleState::Incomplete;

// Weights are in kg, whatever unit the pages show.
inline ActModPair<double> g_GrossWeight{kNoValue};
inline ActModPair<double> g_ZeroFuelWeight{kNoValue};
inline ActModPair<double> g_Reserves{kNoValue};
inline ActModPair<double> g_FmcFuel{kNoValue};
inline ActModPair<bool> g_FuelFromSensors{true}; // otherwise entered by hand
inline ActModPair<double> g_FuelCorrection;      // added to the sensed fuel
inline double g_PlanFuel = kNoValue;

inline ActModPair<int> g_CostIndex{kNoValue};
inline ActModPair<double> g_CruiseCg; // percent MAC
inline ActModPair<bool> g_CruiseCgFromSensor{true};

// Also part of the CLB and CRZ modifications.
inline ActModPair<int> g_CruiseAltitude{kNoAltitude, kNoValue}; // ft; below 1 is none
inline bool g_CruiseAltitudeEntered = false;                    // in the pending modification

inline ActModPair<int> g_CruiseWindDirection{kNoValue};   // degrees
inline ActModPair<int> g_CruiseWindSpeed{kNoValue};       // kt
inline ActModPair<double> g_IsaDeviation{kNoTemperature}; // deg C
inline ActModPair<double> g_CruiseOat{kNoTemperature};    // deg C at the top of climb

inline constexpr int kDefaultTransitionFt = 18000;
inline ActModPair<int> g_TransitionAltitude{kDefaultTransitionFt};
inline int g_TransitionLevel = kDefaultTransitionFt;

// Enough for the speed schedules.
inline bool HasPerformanceData() {
    return g_GrossWeight.active > 0 && g_CostIndex.active >= 0 && g_CruiseAltitude.active > 0;
}

// Enough for the predictions.
inline bool HasPredictionData() { return HasPerformanceData() && g_Reserves.active >= 0; }
