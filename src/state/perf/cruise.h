#pragma once

#include "state/act_mod_pair.h"
#include "state/markers.h"
#include "state/perf/climb.h"
#include "state/perf/descent.h"

// The numbers are those of the state files.
enum class CruisePageMode { Unset = -1, Level, Climb, Descent };
enum class CruiseSpeedMode {
    Unset = -1,
    None,
    Econ,
    SelectedCas,
    SelectedMach,
    Lrc,
    Rta,
    EngOut,
    EngOutCas,
    EngOutMach
};

constexpr bool IsEngineOut(CruiseSpeedMode mode) {
    return mode >= CruiseSpeedMode::EngOut && mode <= CruiseSpeedMode::EngOutMach;
}

inline bool g_CrzModPending = false;

// CRZ, CRZ CLB and CRZ DES have a speed mode each and share the speeds.
inline ActModPair<CruisePageMode> g_CruisePageMode{CruisePageMode::Level, CruisePageMode::Unset};
inline ActModPair<CruiseSpeedMode> g_CruiseSpeedMode{CruiseSpeedMode::Econ, CruiseSpeedMode::Unset};
inline ActModPair<ClimbSpeedMode> g_CruiseClimbSpeedMode{ClimbSpeedMode::Econ, ClimbSpeedMode::Unset};
inline ActModPair<DescentSpeedMode> g_CruiseDescentSpeedMode{DescentSpeedMode::Econ, DescentSpeedMode::Unset};

inline ActModPair<int> g_CruiseSelectedCas{260, kNoValue}; // kt
inline ActModPair<double> g_CruiseSelectedMach{0.7, kNoValue};
inline ActModPair<int> g_CruiseEngOutCas{262, kNoValue}; // kt, as selected
inline ActModPair<double> g_CruiseEngOutMach{0.72, kNoValue};
inline ActModPair<int> g_StepToAltitude{kNoAltitude}; // ft
