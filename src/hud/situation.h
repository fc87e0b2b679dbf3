#pragma once

#include <optional>

#include "common/side.h"

// What several groups of the head-up display's symbols depend on. It has the captain's sources.

bool HudInPri();
bool HudInPriAloft();

// On the ground, PRI leaves out all that belongs to flight; the other modes always show it.
bool HudShowsFlightSymbols();

// In the last feet of a landing that is flown without the flare guidance of AIII.
bool HudCallsForFlare();

Side HudIrs();
Side HudReceiver();
Side HudFmc();

// Level once it has found the vertical, as in NAV and ATT.
bool HudIrsIsLevel();
bool HudIrsTestShowsFlags();
bool HudAttitudeValid();
bool HudWindValid();

// The selections of the mode control panel come by way of a flight control computer.
bool HudHasSelections();

// The speed and altitude readouts stop at the ends of their tapes, though the speed only at the lower one.
inline constexpr double kHudLowestAltitudeFt = -1000;
inline constexpr double kHudHighestAltitudeFt = 45000;
double HudAirspeedKt();
double HudAltitudeFt();
double HudSelectedSpeedKt();

// While taxiing, the angle of attack reads 0.
bool HudAngleOfAttackAlive();

bool HudUsesRadioMinimums();
int HudMinimumsFt();

std::optional<double> HudWaypointDistanceNm();
