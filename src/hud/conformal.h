#pragma once

#include "canvas/geometry.h"

// Where the symbols stand that overlay the world outside.
//
// Each place is a view offset in gauge pixels, as a sprite takes it: the view moves, so a positive x puts the symbol
// left of the boresight and a positive y above it.

inline constexpr double kHudPixelsPerHeadingDeg = 23.8;

// True to the outside world from 20 degrees down to 25 up, and compressed beyond.
double HudPitchPixels(double upDeg);

// The horizon, or a line that many degrees below it. These two turn with the bank.
double HudHorizonOffset(double belowDeg);
double HudPitchLadderOffset();

// What the two offsets above give for the line of the boresight's own elevation.
inline constexpr double kHudHorizonRestOffset = 11;
inline constexpr double kHudLadderRestOffset = 63;

// Along the horizon: the heading scale, whose middle is south, and a mark for a direction.
double HudHeadingScaleOffset();
double HudDirectionOffset(double directionDeg);

// These stay upright, so the bank is worked into their offsets.
Point HudFlightPathOffset();
Point HudGuidanceOffset();
double HudFlareCueOffset();
double HudAccelerationOffset();
