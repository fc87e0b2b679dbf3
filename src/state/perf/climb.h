#pragma once

#include "state/act_mod_pair.h"
#include "state/markers.h"

// The numbers are those of the state files.
enum class ClimbSpeedMode {
    Unset = -1,
    None,
    Econ,
    SelectedCas,
    SelectedMach,
    MaxRate,
    MaxAngle,
    EngOut,
    EngOutCas,
    EngOutMach,
    SelectedPair,
    Rta,
};

constexpr bool IsEngineOut(ClimbSpeedMode mode) {
    return mode >= ClimbSpeedMode::EngOut && mode <= ClimbSpeedMode::EngOutMach;
}

inline bool g_ClbModPending = false;

inline ActModPair<ClimbSpeedMode> g_ClimbSpeedMode{ClimbSpeedMode::Econ, ClimbSpeedMode::Unset};
inline ActModPair<int> g_ClimbSelectedCas{280, kNoValue}; // kt
inline ActModPair<double> g_ClimbSelectedMach{0.65, kNoValue};
inline ActModPair<int> g_ClimbEngOutCas{215, kNoValue}; // kt, as selected
inline ActModPair<double> g_ClimbEngOutMach{0.65, kNoValue};

// Also part of the CRZ modification.
inline ActModPair<int> g_ClimbRestrictionSpeed{250, kNoValue};      // kt
inline ActModPair<int> g_ClimbRestrictionAltitude{10000, kNoValue}; // ft; 0 or less is none

enum class EngineOutSide { None, Left, Right };
inline EngineOutSide g_EngineOutSide = EngineOutSide::None;
