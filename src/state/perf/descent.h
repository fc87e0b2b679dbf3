#pragma once

#include "state/act_mod_pair.h"
#include "state/markers.h"

// The numbers are those of the state files.
enum class DescentSpeedMode { Unset = -1, None, Econ, SelectedCas, SelectedMach, Rta, SelectedPair };

inline bool g_DesModPending = false; // covers DES FORECASTS too

inline ActModPair<DescentSpeedMode> g_DescentSpeedMode{DescentSpeedMode::Econ, DescentSpeedMode::Unset};
inline ActModPair<int> g_DescentSelectedCas{260, kNoValue}; // kt
inline ActModPair<double> g_DescentSelectedMach{0.7, kNoValue};
inline ActModPair<bool> g_SpeedDescent; // SPD DES, not PATH DES
inline ActModPair<bool> g_DescentNow;   // DES NOW was selected

// Also part of the CRZ modification.
inline ActModPair<int> g_DescentRestrictionSpeed{240, kNoValue};      // kt
inline ActModPair<int> g_DescentRestrictionAltitude{10000, kNoValue}; // ft; 0 or less is none

inline ActModPair<int> g_TaiOnAltitude{kNoAltitude}; // ft
inline ActModPair<int> g_TaiOffAltitude{kNoAltitude};
inline ActModPair<double> g_DescentIsaDeviation{kNoTemperature}; // deg C
