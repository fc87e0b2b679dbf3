#pragma once

#include <vector>

#include "state/nav/records.h"

// The places around the aircraft, in database order, so that the map never has to search the whole database.
inline constexpr int kMaxNearbyPlaces = 4000;

inline std::vector<NavaidRecord> g_NdHighNavaids;
inline std::vector<NavaidRecord> g_NdLowNavaids;
inline std::vector<AirportRecord> g_NdAirports;
inline std::vector<FixRecord> g_NdWaypoints;

inline bool g_NdAirportListStale = true; // the runway-length filter has run again
