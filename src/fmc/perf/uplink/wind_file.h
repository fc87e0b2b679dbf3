#pragma once

#include <string_view>

#include "fmc/perf/uplink/wind_records.h"

// A flight plan's weather file: after the header, two lines for each waypoint, with its name and ten or twelve groups
// like "270@35(-40)". A waypoint with any other number of them is left out.
WindUplinkList ParseWindFile(std::string_view text, int headerLines);
