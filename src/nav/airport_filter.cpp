#include "nav/airport_filter.h"

#include <algorithm>
#include <optional>
#include <span>

#include "nav/geodesy.h"
#include "state/core/nearby.h"
#include "state/nav/database.h"
#include "state/perf/alternates.h"
#include "state/persistence/options.h"
#include "state/systems/position.h"

namespace {

std::optional<int> g_FilteredRunwayLengthFt;

void MarkAirportsWithRunwayOver(int lengthFt) {
    for (const RunwayEntry& runway : g_RunwayDatabase) {
        if (runway.length <= lengthFt) continue;
        if (AirportRecord* airport = g_AirportDatabase.Find(runway.airport)) airport->shown = true;
    }
}

void MoveNearestShownToFront(std::span<AirportRecord> airports) {
    const auto distance = [](const AirportRecord& airport) {
        return airport.shown ? GreatCircleDistanceNm(g_PresentPosition, airport.position) : HUGE_VAL;
    };
    const auto nearest = std::ranges::min_element(airports, {}, distance);
    if (nearest->shown) std::iter_swap(airports.begin(), nearest);
}

} // namespace

// With the index a run takes a few milliseconds, so it needs no thread, and two runs can never overlap.
void UpdateAirportRunwayFilter() {
    if (g_FilteredRunwayLengthFt == g_Options.airportFilterRunwayFt) return;
    g_FilteredRunwayLengthFt = g_Options.airportFilterRunwayFt;

    const bool filtered = g_Options.airportFilter == 1;
    for (AirportRecord& airport : g_AirportDatabase) airport.shown = !filtered;
    if (filtered) MarkAirportsWithRunwayOver(g_Options.airportFilterRunwayFt);
    g_NdAirportListStale = true;
}

void LoadNearestAirportsAsAlternates() {
    for (std::size_t i = 0; i < std::min(g_NearestAirports.size(), g_NdAirports.size()); ++i) {
        if (IsValidPosition(g_PresentPosition)) MoveNearestShownToFront(std::span(g_NdAirports).subspan(i));
        g_NearestAirports[i] = {.ident = g_NdAirports[i].ident, .position = g_NdAirports[i].position};
    }
}
