#pragma once

#include "common/side.h"
#include "state/perf/alternates.h"

// ALTERNATE DESTS and NEAREST AIRPORTS share their pages; both CDUs show the same one of the two lists.
inline bool g_NearestAirportsShown = false;

inline PerSide<int> g_AlternateDetail{1, 1}; // the entry, 1 to 5, on the detail page

inline AlternateTable& ShownAlternates() {
    return g_NearestAirportsShown ? g_NearestAirports : g_AlternateDestinations;
}
inline AlternateEntry& ShownAlternate(Side cdu) { return ShownAlternates()[g_AlternateDetail[cdu] - 1]; }
