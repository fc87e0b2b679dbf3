/*
 * Enters a lateral offset: its distance, and the waypoints where it starts and ends. The values
 * are stored per route copy, and CopyForEntry chooses the copy, beginning a modification first
 * when the active route needs one. The waypoints need a distance other than zero, and the end
 * needs a start.
 */
#include "cdu/entries.h"
#include "cdu/route_entry.h"
#include "cdu/tables/preflight_pages.h"
#include "fmc/route/modification.h"
#include "outputs/fmc_messages.h"
#include "state/route/route.h"

using enum CduKey;

namespace {

// The shown copy is asked for after the modification has begun, since beginning one can change
// which copy that is.
Copy CopyForEntry(const LineSelect& select) {
    if (g_RouteActivated && !g_RouteModPending) BeginModification(select.cdu);
    return ShownRouteCopy();
}

// "L2.5" or "2.5L"; right is positive.
std::optional<double> ParseOffsetNm(std::string_view text) {
    // The letter may stand at either end, but not at both: "L2.5" gives -2.5 and "2.5R" gives 2.5,
    // while "L2.5R" leaves "2.5R" as the number and is refused.
    const auto isSide = [](char letter) { return letter == 'L' || letter == 'R'; };
    if (text.empty()) return std::nullopt;
    const bool sideFirst = isSide(text.front());
    const char side = sideFirst ? text.front() : text.back();
    const auto distanceNm = ParseNumber(text.substr(sideFirst ? 1 : 0, text.size() - 1), "d|dd|d.d|dd.d");
    if (!isSide(side) || !distanceNm) return std::nullopt;
    return side == 'L' ? -*distanceNm : *distanceNm;
}

void EnterDistance(const LineSelect& select) {
    if (select.TakeDelete()) {
        // Deleting the distance clears both waypoints too, as they bound nothing without it.
        const Copy copy = CopyForEntry(select);
        g_LateralOffset[copy] = 0;
        g_OffsetStartWaypoint[copy].clear();
        g_OffsetEndWaypoint[copy].clear();
    } else if (const auto offsetNm = select.Take(ParseOffsetNm(select.Entry()))) {
        // The copy is chosen only once the distance has been taken, so a refused entry begins no
        // modification.
        g_LateralOffset[CopyForEntry(select)] = *offsetNm;
    }
}

// The search starts with `leg` itself.
const RouteLeg* FindNamed(const RouteLeg* leg, const std::string& name) {
    while (leg && leg->name != name && leg->ident != name) leg = leg->next;
    // Null when the name is not found or when the search began with null. FollowsStart relies on
    // the second when the start has left the route.
    return leg;
}

bool CanBoundOffset(const LineSelect& select) {
    const RouteLeg* leg = FindNamed(ShownRoute().First(), select.Entry());
    if (leg && IsOneOf(leg->kind, LegKind::Airway, LegKind::Direct)) return true;
    select.Reject(leg ? "NO OFFSET AT LEG " + select.Entry() : "NOT IN FLIGHT PLAN");
    return false;
}

// The end may be the start waypoint itself. Without a start it fails with no message.
bool FollowsStart(const LineSelect& select) {
    const std::string& start = g_OffsetStartWaypoint[ShownRouteCopy()];
    if (start.empty()) return false;
    if (FindNamed(FindNamed(ShownRoute().First(), start), select.Entry())) return true;
    PostFmcMessage(select.cdu, MessageClass::Advisory, "INVALID OFFSET");
    return false;
}

// The returns after the guard is made skip Accept and leave the clean-up to the guard. DELETE
// needs no check against the route.
void EnterWaypoint(const LineSelect& select, ActModPair<std::string>& waypoint) {
    if (select.IsEmpty() || g_LateralOffset[ShownRouteCopy()] == 0) return;
    RouteEntryGuard guard(select);
    const Copy copy = CopyForEntry(select);
    if (select.IsDelete()) {
        waypoint[copy].clear();
    } else {
        if (!CanBoundOffset(select) || (select.key == L4 && !FollowsStart(select))) return;
        waypoint[copy] = select.Entry();
    }
    guard.Accept();
}

} // namespace

void OnLateralOffsetKey(const LineSelect& select) {
    if (select.key == L2) EnterDistance(select);
    if (select.key == L3) EnterWaypoint(select, g_OffsetStartWaypoint);
    if (select.key == L4) EnterWaypoint(select, g_OffsetEndWaypoint);
    if (select.key == L6 && select.Offers("<ERASE")) ExecuteOrEraseModification(ModEnd::Erase);
}
