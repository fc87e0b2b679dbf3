#pragma once

#include "canvas/geometry.h"
#include "common/countdown.h"

// Works out the flight path vector, the readouts and the annunciator lamps.
void UpdateHudSymbology();

inline bool g_HudLowBankLatch = false; // banked close to the ground
inline bool g_HudMachShown = false;
inline bool g_HudRadioAltShown = false;
inline int g_HudTicksOutOfPri = 0;
inline Countdown g_HudMinimumsAlertCountdown; // from the descent through the radio minimums

inline Point g_HudFpv; // the flight path vector, as a view offset (conformal.h)
