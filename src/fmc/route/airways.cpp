/*
 * Enters airways into a route and expands them into legs. JoinAirway places an open leg, which
 * knows its airway but has no exit yet, behind a fix; naming an exit through EndAirwayAt, or a
 * second airway that crosses the first, replaces that leg by the fixes in between. FlyAirway does
 * this replacement for both cases and expects the entry and the exit to come from the same airway
 * record. Whatever follows a newly opened airway is unsettled, since the route no longer says how
 * to get there.
 */
#include "fmc/route/airways.h"

#include <algorithm>
#include <cmath>

#include "fmc/route/editing.h"
#include "fmc/route/leg_geometry.h"
#include "state/nav/database.h"

namespace {

// About 110 m of latitude. The position is compared as well because different waypoints can share
// an identifier.
constexpr double kSameFixDeg = 0.001;

using AirwayFix = std::vector<FixRecord>::const_iterator;

AirwayFix FindFix(const AirwayRecord& airway, std::string_view ident) {
    return std::ranges::find(airway.fixes, ident, &FixRecord::ident);
}

bool HasFix(const AirwayRecord& airway, std::string_view ident) { return FindFix(airway, ident) != airway.fixes.end(); }

bool LiesOnAirway(const RouteLeg& leg, std::string_view name) {
    const auto isTheLeg = [&](const FixRecord& fix) {
        return fix.ident == leg.ident && std::abs(fix.position.lat - leg.fix.lat) < kSameFixDeg &&
               std::abs(fix.position.lon - leg.fix.lon) < kSameFixDeg;
    };
    return std::ranges::any_of(g_AirwayDatabase.FindAll(name), [&](const AirwayRecord* airway) {
        return std::ranges::any_of(airway->fixes, isTheLeg);
    });
}

RouteLeg NewAirwayLeg(std::string_view airway, const FixRecord& fix) {
    RouteLeg leg = NewWaypointLeg(fix.ident, fix.position);
    ChangeKind(leg, LegKind::Airway, airway);
    return leg;
}

// The empty fix record is what makes the leg open: it names the airway but no waypoint.
void OpenAirway(RouteList& route, const RouteLeg& after, std::string_view name, LegPath pathAfter) {
    RouteLeg& open = route.InsertAfter(&after, NewAirwayLeg(name, {}));
    open.pathType = PathType::Unset;
    UnsettleLegAfter(route, open, pathAfter);
}

// Replaces the open leg by the fixes after the entry up to the exit, in either direction. Gives the last leg.
RouteLeg& FlyAirway(RouteList& route, RouteLeg& open, AirwayFix entry, AirwayFix exit) {
    // The open leg must have a predecessor, the entry fix. New legs go in behind it, and so ahead
    // of the open leg.
    RouteLeg* last = open.prev;
    for (AirwayFix fix = entry; fix != exit;) {
        // Stepping before inserting leaves out the entry, which is in the route already, and
        // includes the exit. On an airway A B C D, flying from D to B inserts C and then B.
        fix += exit > entry ? 1 : -1;
        last = &route.InsertAfter(last, NewAirwayLeg(open.via, *fix));
        last->course = CourseBetween(last->prev->fix, last->fix);
    }
    // Erased last, since the loop still reads the airway's name from it. Callers must not use the
    // open leg afterwards.
    route.Erase(open);
    return *last;
}

RouteEntryResult ChangeAirways(RouteList& route, RouteLeg& open, const AirwayRecord& second) {
    const AirwayRecord* first = g_AirwayDatabase.Find(open.via);
    if (!first) return RouteEntryResult::InvalidEntry;
    const AirwayFix entry = FindFix(*first, open.prev->ident);
    // The search follows the order of the first airway's record, so with several common fixes the
    // earliest in that order is taken, wherever the entry lies.
    const AirwayFix crossing =
        std::ranges::find_if(first->fixes, [&](const FixRecord& fix) { return HasFix(second, fix.ident); });
    if (entry == first->fixes.end() || crossing == first->fixes.end()) return RouteEntryResult::InvalidEntry;

    if (crossing != entry) OpenAirway(route, FlyAirway(route, open, entry, crossing), second.name, LegPath::Unset);
    UpdateLegCourses();
    return RouteEntryResult::Accepted;
}

} // namespace

RouteEntryResult JoinAirway(RouteList& route, RouteLeg& after, std::string_view name) {
    if (LiesOnAirway(after, name)) {
        // The leg after the entry fix keeps the shape of its path; only what it follows is new.
        OpenAirway(route, after, name, LegPath::Kept);
        UpdateLegCourses();
        return RouteEntryResult::Accepted;
    }
    const AirwayRecord* airway = g_AirwayDatabase.Find(name);
    // A leg that is neither a fix on this airway nor an open airway gives the same result as an
    // unknown name.
    if (!airway || !after.IsOpenAirway() || !after.prev) return RouteEntryResult::NotInDatabase;
    return ChangeAirways(route, after, *airway);
}

bool EndAirwayAt(RouteList& route, RouteLeg& open, std::string_view exitIdent) {
    // Several records can share a name, so the exit picks the one to fly. The route is untouched
    // whenever the result is false.
    for (const AirwayRecord* airway : g_AirwayDatabase.FindAll(open.via)) {
        if (!HasFix(*airway, exitIdent)) continue;
        if (!open.prev || !HasFix(*airway, open.prev->ident)) return false;
        const AirwayFix entry = FindFix(*airway, open.prev->ident);
        const AirwayFix exit = FindFix(*airway, exitIdent);
        if (exit != entry) FlyAirway(route, open, entry, exit);
        return true;
    }
    return false;
}

// An open airway already standing there goes first: left unsettled, it would be a leg with neither a name nor a
// position, which no TO entry could settle.
void UnsettleLegAfter(RouteList& route, const RouteLeg& inserted, LegPath path) {
    RouteLeg* leg = inserted.next;
    while (leg && leg->IsOpenAirway()) leg = route.Erase(*leg);
    if (!leg || IsDiscontinuity(leg)) return;
    // The end of an approach keeps its kind, but it too loses its airway and its course.
    ChangeKind(*leg, leg->kind == LegKind::ApproachEnd ? LegKind::ApproachEnd : LegKind::Unsettled, "");
    leg->course = kNoValue;
    if (path == LegPath::Unset) leg->pathType = PathType::Unset;
}
