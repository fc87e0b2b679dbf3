#pragma once

#include "displays/common/approach_source.h"
#include "displays/common/flight_display.h"

// Two lines from `topLeft`, for an ILS or an FMC approach: the station and its course, and then the distance. Drawing
// them also times how long the two receivers have disagreed.
void DrawApproachTexts(const FlightDisplay& display, const ApproachSource& source, Point topLeft);

// The second line alone, for a receiver: its distance, or the DME flag.
void DrawDmeLine(const FlightDisplay& display, Side radio, Point topLeft);
