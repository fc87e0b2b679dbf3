#pragma once

#include <string>
#include <string_view>

#include "state/nav/lat_lon.h"

// The pages put a degree sign into the space after the degrees.
std::string FormatLatitude(LatLon position);      // "N47 27.5"
std::string FormatLongitude(LatLon position);     // "W122 18.5"
std::string FormatLatLonSpaced(LatLon position);  // "N47 27.5 W122 18.5"
std::string FormatLatLonCompact(LatLon position); // "N47 27.5W122 18.5"

// An entry is written "N4727.5W12218.5".
std::string CompactLatLonText(std::string_view spaced);
bool IsValidLatLonEntry(std::string_view text);
LatLon LatLonEntryToPosition(std::string_view entry);
