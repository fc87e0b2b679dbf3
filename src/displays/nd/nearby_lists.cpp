/*
 * Keeps four lists of places around the aircraft: high navaids and airports within a far reach,
 * low navaids and waypoints within a near one. A list is rebuilt from its database when marked
 * stale, and trimmed to a smaller circle a tick later if it came out crowded. Movement is checked
 * after the lists are handled, so a refresh that falls due takes effect on the next tick.
 */
#include "displays/nd/nearby_lists.h"

#include <utility>

#include "common/enum_array.h"
#include "nav/lookup.h"
#include "state/core/nearby.h"
#include "state/nav/database.h"
#include "state/systems/position.h"

namespace {

// So many places would slow the map down: on the next tick the list is cut to a smaller circle.
constexpr std::size_t kCrowdedListSize = 800;

struct Reach {
    double radiusNm;
    double crowdedRadiusNm;
    // Must stay well below both radii, as the circle does not follow the aircraft between
    // refreshes. After 30 nm the far list still covers 670 - 30 = 640 nm ahead, or 290 nm if
    // trimmed.
    double refreshAfterNm;
    LatLon refreshedAt{0, 0};

    // Records the new position when it answers true, so a second call in the same tick would
    // answer false. Lists that share a reach must be marked from one call.
    bool RefreshDue() {
        if (GreatCircleDistanceNm(g_PresentPosition, refreshedAt) <= refreshAfterNm) return false;
        refreshedAt = g_PresentPosition;
        return true;
    }
};

Reach g_FarReach{670, 320, 30};
Reach g_NearReach{55, 40, 15};

struct ListState {
    bool stale = true;
    bool crowded = false;
};

ListState g_HighNavaidState;
ListState g_LowNavaidState;
ListState g_AirportState;
ListState g_WaypointState;

bool IsHighNavaid(const NavaidRecord& navaid) {
    return IsOneOf(navaid.classCode, 'H', 'U') && IsOneOf(navaid.type[0], 'V', 'D');
}

// Shares no class code with the high navaids, so no record lands in both lists.
bool IsLowNavaid(const NavaidRecord& navaid) {
    return IsOneOf(navaid.classCode, 'L', 'N', 'T') && IsOneOf(navaid.type[0], 'V', 'D', 'N');
}

template <typename Record>
void KeepUp(std::vector<Record>& list, ListState& state, const Reach& reach, const auto& table, auto wanted) {
    // Stale is tested first: a rebuild replaces a pending trim and judges the crowding afresh.
    // Each exchange clears its flag, so the work is done once.
    if (std::exchange(state.stale, false)) {
        list.clear();
        for (const Record* place : PlacesWithin(table, g_PresentPosition, reach.radiusNm, wanted)) {
            // Places beyond the limit are dropped in the order the lookup returns them.
            if (list.size() < kMaxNearbyPlaces) list.push_back(*place);
        }
        state.crowded = list.size() >= kCrowdedListSize;
    } else if (std::exchange(state.crowded, false)) {
        const Vicinity vicinity(g_PresentPosition, reach.crowdedRadiusNm);
        std::erase_if(list, [&](const Record& place) { return !vicinity.Holds(place.position); });
    }
}

} // namespace

void UpdateNearbyLists() {
    // Without a valid position the old lists stay and pending flags are kept, including
    // g_NdAirportListStale, which is only consumed below.
    if (!IsValidPosition(g_PresentPosition)) return;
    if (std::exchange(g_NdAirportListStale, false)) g_AirportState.stale = true;

    KeepUp(g_NdHighNavaids, g_HighNavaidState, g_FarReach, g_NavaidDatabase, IsHighNavaid);
    KeepUp(g_NdLowNavaids, g_LowNavaidState, g_NearReach, g_NavaidDatabase, IsLowNavaid);
    KeepUp(g_NdAirports, g_AirportState, g_FarReach, g_AirportDatabase,
           [](const auto& airport) { return airport.shown; });
    KeepUp(g_NdWaypoints, g_WaypointState, g_NearReach, g_FixDatabase, [](const auto&) { return true; });

    if (g_FarReach.RefreshDue()) g_HighNavaidState.stale = g_AirportState.stale = true;
    if (g_NearReach.RefreshDue()) g_LowNavaidState.stale = g_WaypointState.stale = true;
}
