#pragma once

#include "displays/common/flight_display.h"

inline constexpr Point kAirspeedDialCenter{81, 145};
inline constexpr double kAirspeedDialRadius = 76;

// Degrees from straight up. The scale is closer at high speeds.
double AirspeedDialAngle(double speedKt);

// The bug, or its flag.
void DrawDialSelectedSpeed(const FlightDisplay& dial);
// All other bugs, and the readout of the SPD REF knob.
void DrawDialSpeedBugs(const FlightDisplay& dial);

void DrawDialSelectedSpeedFlag(const FlightDisplay& dial);
void FlagDialVSpeedsWithoutFmc(const FlightDisplay& dial);
