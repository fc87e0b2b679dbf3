#include "nav/airport_filter.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "nav/geodesy.h"
#include "state/core/nearby.h"
#include "state/nav/database.h"
#include "state/perf/alternates.h"
#include "state/persistence/options.h"
#include "state/systems/position.h"

namespace {

// Below every length, so that an airport without a runway is never marked.
constexpr int kNoRunwayFt = std::numeric_limits<int>::min();

std::optional<int> g_FilteredRunwayLengthFt;

// The longest runway that names each airport, by the airport's row, with the table sizes it was worked out for. A
// runway counts for the first airport of its identifier only. So the filter is one pass over the airports, which a tick
// can afford on a database of the world's size, and the runways are gone through once, at load.
std::vector<int> g_LongestRunwayFt;
std::size_t g_IndexedRunwayCount = 0;

bool RunwayIndexCurrent() {
    return g_LongestRunwayFt.size() == g_AirportDatabase.size() && g_IndexedRunwayCount == g_RunwayDatabase.size();
}

void MoveNearestShownToFront(std::span<AirportRecord> airports) {
    const auto distance = [](const AirportRecord& airport) {
        return airport.shown ? GreatCircleDistanceNm(g_PresentPosition, airport.position) : HUGE_VAL;
    };
    const auto nearest = std::ranges::min_element(airports, {}, distance);
    if (nearest->shown) std::iter_swap(airports.begin(), nearest);
}

} // namespace

// A runway table lists an airport's runways one after another, so the last airport found usually serves again.
void IndexRunwayLengths() {
    g_LongestRunwayFt.assign(g_AirportDatabase.size(), kNoRunwayFt);
    g_IndexedRunwayCount = g_RunwayDatabase.size();
    const AirportRecord* airport = nullptr;
    for (const RunwayEntry& runway : g_RunwayDatabase) {
        if (!airport || airport->ident != runway.airport) airport = g_AirportDatabase.Find(runway.airport);
        if (!airport) continue;
        int& longestFt = g_LongestRunwayFt[airport - &g_AirportDatabase[0]];
        longestFt = std::max(longestFt, runway.length);
    }
}

// With the runway index a run is one pass over the airports, so it needs no thread, and two runs can never overlap.
void UpdateAirportRunwayFilter() {
    const int lengthFt = g_Options.airportFilterRunwayFt;
    if (g_FilteredRunwayLengthFt == lengthFt) return;
    g_FilteredRunwayLengthFt = lengthFt;

    const bool filtered = g_Options.airportFilter == 1;
    if (!RunwayIndexCurrent()) IndexRunwayLengths();
    for (std::size_t row = 0; row < g_AirportDatabase.size(); ++row) {
        (g_AirportDatabase.begin() + row)->shown = !filtered || g_LongestRunwayFt[row] > lengthFt;
    }
    g_NdAirportListStale = true;
}

void LoadNearestAirportsAsAlternates() {
    for (std::size_t i = 0; i < std::min(g_NearestAirports.size(), g_NdAirports.size()); ++i) {
        if (IsValidPosition(g_PresentPosition)) MoveNearestShownToFront(std::span(g_NdAirports).subspan(i));
        g_NearestAirports[i] = {.ident = g_NdAirports[i].ident, .position = g_NdAirports[i].position};
    }
}
