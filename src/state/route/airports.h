#pragma once

#include <string>
#include <vector>

#include "state/act_mod_pair.h"
#include "state/nav/records.h"

// The airport that an arrival is flown to: a flight may return to its origin.
enum class RouteEnd { Origin, Destination };

inline ActModPair<std::string> g_RouteOrigin;
inline ActModPair<std::string> g_RouteDestination;
inline ActModPair<std::string> g_RouteOriginRunway;

using RunwayTable = std::vector<RunwayEntry>;
inline constexpr int kMaxAirportRunways = 30;

inline ActModPair<RunwayTable> g_OriginRunways;
inline ActModPair<RunwayTable> g_DestinationRunways;
inline RunwayTable g_OtherAirportRunways; // of the airport entered on DEP/ARR INDEX

inline ActModPair<RunwayTable>& RunwaysOf(RouteEnd end) {
    return end == RouteEnd::Origin ? g_OriginRunways : g_DestinationRunways;
}

// An index outside the table gives an entry that holds the empty markers.
inline const RunwayEntry& RunwayAt(const RunwayTable& table, int index) {
    static const RunwayEntry none;
    return index >= 0 && index < std::ssize(table) ? table[index] : none;
}

// The first runway stands for its airport wherever a position or an elevation is needed.
inline const RunwayEntry& FirstRunway(const RunwayTable& table) { return RunwayAt(table, 0); }
