#pragma once

#include "common/countdown.h"

enum class HudMode { Pri = 1, Aiii, Imc, Vmc };

inline HudMode g_HudActiveMode = HudMode::Pri;   // TO/GA puts it back to PRI
inline HudMode g_HudStandbyMode = HudMode::Aiii; // the MODE key swaps the two
inline bool g_HudAiiiArmed = false;
inline bool g_HudClear = false; // decluttered with CLR
inline Countdown g_HudTestCountdown;

// The mode as the display itself names it. The enumerators are picture numbers.
enum class HudModeAnnunciation { None, NoAiii, Aiii, Imc, Vmc };

inline HudModeAnnunciation g_HudSymbologyModeCode = HudModeAnnunciation::None;

inline double g_HudGlideslopeAngle = 3.0; // degrees, as entered on the control panel

inline bool g_HudCombinerStowed = false;
