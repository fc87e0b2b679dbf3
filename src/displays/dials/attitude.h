#pragma once

#include "displays/common/approach_source.h"
#include "displays/common/attitude_sphere.h"

// The attitude director indicator, and what stands around it.

inline constexpr AttitudeSphere kDialSphere{.center = {291, 150}, .unitsPerDeg = 4.1};

// A circle with its sides cut off.
Path DialSphereOutline();

void DrawDialDeviations(const FlightDisplay& dial, const ApproachSource& source, double screenLeftX);
void DrawDialRadioAltitude(const FlightDisplay& dial);
void DrawDialMinimums(const FlightDisplay& dial);
