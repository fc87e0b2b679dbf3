#pragma once

#include <span>

#include "displays/common/attitude_sphere.h"
#include "displays/common/figures.h"

// What an attitude indicator draws over its sphere.

void DrawFlightPathVector(const FlightDisplay& display, const AttitudeSphere& sphere);

// Drawn with flaps, or when slow. The lines start from the sphere's middle, at the height of the limit.
struct PitchLimitSymbol {
    std::span<const StraightLine> rightWing; // with the split-axis flight director
    double caretWhiskerLength;               // with the integrated cue
};
void DrawPitchLimit(const FlightDisplay& display, const AttitudeSphere& sphere, const PitchLimitSymbol& symbol);

// The attitudes that a resolution advisory forbids.
void DrawTcasPitchCues(const FlightDisplay& display, const AttitudeSphere& sphere);
