#pragma once

#include <string_view>

#include "state/nav/records.h"
#include "state/route/leg_coding.h"

// Legs that end on a radial of a station, or at a distance from it.

// A procedure names its station either so or by a frequency.
bool IsNavaidIdent(std::string_view text);

// The nearest one of that identifier or frequency, or null.
const NavaidRecord* FindReferenceNavaid(std::string_view text, LatLon reference);

// Where the leg's course from `start` reaches its distance from the station, or else its radial.
LatLon StationLegEnd(const LegCoding& leg, LatLon start, LatLon station);
