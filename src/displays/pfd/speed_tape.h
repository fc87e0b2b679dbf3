#pragma once

#include "displays/common/flight_display.h"

// Where a speed stands on the tape, which shows `airspeedKt` at its middle.
double PfdSpeedTapeY(double speedKt, double airspeedKt);

// The tape with its scale, limits and bugs.
void DrawPfdSpeedTape(const FlightDisplay& pfd);

// Its readout then stands in for the bug.
bool V1IsAboveTape(const FlightDisplay& pfd);
