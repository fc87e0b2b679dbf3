#pragma once

#include "state/autoflight/pitch.h"

// Levelling off.

inline constexpr double kLevelledPathDeg = 0.4;
inline constexpr double kCaptureBandFt = 200;

// True when the altitude is about five seconds away, or has been passed by less than the allowance. Never in level
// flight.
bool IsTimeToLevelOff(double altitudeFt, double overshootFt = kCaptureBandFt);

// ALT ACQ or ALT HOLD, by the flight path. Once ALT HOLD has been reached, a steeper path does not bring ALT ACQ back.
void AnnunciateLevelOff();

// The same whatever came before, and without the annunciation.
AltAcqState RestartLevelOff();

void EnterAltitudeHold(double altitudeFt);

// ALT HOLD takes over from a mode that has failed, wherever the aircraft levels.
void LevelOffAnywhere();
void RevertToAltitudeHold();
