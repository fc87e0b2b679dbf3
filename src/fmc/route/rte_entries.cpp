#include "fmc/route/airways.h"
#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "fmc/route/names.h"
#include "fmc/route/place_lookup.h"
#include "fmc/route/route_lists.h"
#include "fmc/route/rte_rows.h"
#include "fmc/route/shown_winds.h"
#include "state/cdu/scratchpad.h"
#include "state/nav/candidates.h"
#include "state/route/airports.h"
#include "state/route/route.h"
#include "state/systems/position.h"

namespace {

using enum RouteEntryResult;

struct PressedRow {
    RteRow row{};               // without legs when the row is free
    RouteLeg* before = nullptr; // the end of the row above
    bool outOfReach = false;    // below the first free row
};

PressedRow RowOnLine(Side cdu, int line) {
    const std::vector<RteRow> rows = RteRows(ShownRoute());
    const int number = (g_RtePageNumber[cdu] - 2) * kRteRowsPerPage + line;
    if (number < 0 || number > std::ssize(rows)) return {.outOfReach = true};
    return {.row = number < std::ssize(rows) ? rows[number] : RteRow{},
            .before = number > 0 ? rows[number - 1].last : nullptr};
}

// The pressed row's first leg starts the run that goes: every leg after it of the same VIA, unless that VIA is
// DIRECT. So DELETE on an approach's row also takes its rows behind it, the runway and the missed approach, and on an
// airway's first fix behind a discontinuity the rest of the airway. An open airway after the run goes with it, having
// no fix of its own; a discontinuity after it stays one, where turning it into a DIRECT leg would leave a waypoint with
// no position in the route. The end of an approach left behind the run keeps its kind, as it does in every other
// edit: behind an approach transition's row or a runway extension the runway is still the end of the approach whose
// missed approach follows it, where a go-around leads, a runway extension goes, and which another approach chosen
// replaces whole. Made a plain waypoint, it would leave its missed approach in front of the next approach.
void DeleteRow(RouteList& route, RouteLeg& first) {
    const RouteLeg* const before = first.prev;
    RouteLeg* rest = first.next;
    if (first.via != kDirectVia) {
        while (rest && rest->via == first.via && !IsDiscontinuity(rest)) rest = rest->next;
    }
    while (rest && rest->IsOpenAirway()) rest = rest->next;
    route.Erase(&first, rest);
    if (!rest || IsDiscontinuity(rest)) return MergeDiscontinuities(route);

    ChangeKind(*rest, rest->kind == LegKind::ApproachEnd ? LegKind::ApproachEnd : LegKind::Direct, kDirectVia);
    if (g_RouteActivated) rest->marks.insertedWhileActive = true;
    if (before) return InsertDiscontinuity(route, before, rest);
    route.InsertBefore(rest, NewDiscontinuity()).marks.insertedWhileActive = g_RouteActivated;
}

// False when no row from `first` on ends at that fix. The fix before a runway that shares its VIA ends its row, as the
// page shows it, and is flown to like any row's end; a fix inside a row is not one the page shows, and is added anew.
bool ShortenRouteTo(RouteList& route, RouteLeg* first, std::string_view ident) {
    RouteLeg* target = first;
    while (target && (target->ident != ident || ContinuesVia(*target))) target = target->next;
    if (!target) return false;

    route.Erase(first, target);
    if (!target->prev && g_RouteModPending) UpdateFromWaypoint(Copy::Mod);
    if (target->kind != LegKind::ApproachEnd) {
        ChangeKind(*target, LegKind::Direct, kDirectVia);
        if (target->pathType == PathType::Unset) target->pathType = PathType::GreatCircle;
    }
    UpdateLegCourses();
    return true;
}

void InsertFirstWaypoint(RouteList& route, RouteLeg waypoint) {
    if (g_RouteOriginRunway[ShownRouteCopy()].empty()) ChangeKind(waypoint, LegKind::Unsettled, "");
    const RouteLeg& first = route.InsertAfter(nullptr, std::move(waypoint));
    UnsettleLegAfter(route, first, LegPath::Unset);
    if (first.next && !IsDiscontinuity(first.next)) route.InsertAfter(&first, NewDiscontinuity());
    if (g_RouteModPending) UpdateFromWaypoint(Copy::Mod);
}

void InsertWaypointAfter(RouteList& route, const RouteLeg& after, RouteLeg waypoint) {
    waypoint.course = CourseBetween(after.fix, waypoint.fix);
    const RouteLeg& inserted = route.InsertAfter(&after, std::move(waypoint));
    UnsettleLegAfter(route, inserted, LegPath::Unset);
    InsertDiscontinuity(route, &inserted, inserted.next);
}

bool OpensAirwayAfter(const RouteLeg* leg) { return leg && leg->next && leg->next->IsOpenAirway(); }

// After null is the head of the route. The end of an airway needs no position.
bool AddWaypoint(Side cdu, RouteLeg* after, std::string_view ident, LatLon position) {
    RouteList& route = ShownRoute();
    if (OpensAirwayAfter(after)) {
        if (!EndAirwayAt(route, *after->next, ident)) return false;
    } else if (after) {
        InsertWaypointAfter(route, *after, NewWaypointLeg(ident, position));
    } else {
        InsertFirstWaypoint(route, NewWaypointLeg(ident, position));
    }
    PropagateShownCruiseWinds();
    UpdateLegCourses();
    if (after) ShowOnLegsPage(cdu, *after);
    return true;
}

LegPlace PlaceOf(const RouteLeg& leg) {
    LegPlace place{.tag = leg.tag};
    for (const RouteLeg* before = leg.prev; before; before = before->prev) place.rank += before->tag == leg.tag;
    return place;
}

RouteLeg* FindPlace(RouteList& route, LegPlace place) {
    for (RouteLeg& leg : route) {
        if (leg.tag == place.tag && place.rank-- == 0) return &leg;
    }
    return nullptr;
}

LatLon LookupReference(const RouteLeg* before) {
    if (before && before->IsOpenAirway()) before = before->prev;
    return before ? before->fix : g_PresentPosition;
}

RouteEntryResult AddWaypointByPosition(Side cdu, RouteLeg* after, const std::string& entry) {
    const LatLon position = ReadLatLon(entry);
    // The entry's shape says nothing of its range. N95W200 is no place on earth, and a waypoint there would be a leg
    // without a fix, which the route, its courses and its distances take for none: it is refused.
    if (!IsValidPosition(position)) return InvalidEntry;
    AddWaypoint(cdu, after, MakeUniqueWaypointName(entry), position);
    return Accepted;
}

RouteEntryResult AddWaypointByIdent(Side cdu, const PressedRow& pressed, const std::string& ident) {
    g_PendingEntry.referencePosition = LookupReference(pressed.before);
    const PlaceLookup place = LookUpPlace(cdu, ident, SelectPurpose::RteWaypoint);
    if (place.status == LookupStatus::Found) {
        AddWaypoint(cdu, pressed.before, pressed.row.first ? ident : MakeUniqueWaypointName(ident), place.position);
    } else if (place.status == LookupStatus::Ambiguous) {
        g_PendingEntry.text = ident;
        g_PendingEntry.insertAfter = pressed.before ? PlaceOf(*pressed.before) : LegPlace{};
    }
    return AsRouteEntryResult(place.status);
}

} // namespace

RouteEntryResult SelectRteViaLine(Side cdu, int line) {
    RouteList& route = BeginRouteEdit(cdu);
    const std::string entry = g_Scratchpad[cdu];
    const PressedRow pressed = RowOnLine(cdu, line);
    if (entry.empty()) {
        if (pressed.row.first) CopyToScratchpad(cdu, pressed.row.first->ident);
        return Copied;
    }
    if (entry == kDeleteEntry) {
        if (!pressed.row.first) return NothingToDo;
        DeleteRow(route, *pressed.row.first);
        return Accepted;
    }
    return pressed.before ? JoinAirway(route, *pressed.before, entry) : InvalidEntry;
}

RouteEntryResult EditRouteDeleteDirect(Side cdu, int line) {
    const std::string entry = g_Scratchpad[cdu];
    if (entry == kDeleteEntry) return InvalidDelete;

    RouteList& route = BeginRouteEdit(cdu);
    const PressedRow pressed = RowOnLine(cdu, line);
    // A row below the first free one takes nothing and says nothing. An empty route is the exception: its one free row
    // is the first, where its first waypoint goes, and an entry on any other row is refused.
    if (pressed.outOfReach) return route.Empty() && !entry.empty() ? InvalidEntry : NothingToDo;
    if (entry.empty()) {
        if (pressed.row.last) CopyToScratchpad(cdu, pressed.row.last->ident);
        return Copied;
    }

    if (ShortenRouteTo(route, pressed.row.first, entry)) return Accepted;
    if (OpensAirwayAfter(pressed.before)) {
        return AddWaypoint(cdu, pressed.before, entry, kNoPosition) ? Accepted : NotInDatabase;
    }
    if (HasLatLonShape(entry)) return AddWaypointByPosition(cdu, pressed.before, entry);
    return AddWaypointByIdent(cdu, pressed, entry);
}

bool InsertSelectedWaypoint(Side cdu, int candidate, LegPlace after) {
    const bool atHead = after.tag == LegTag::None;
    const bool placeRemains = atHead || FindPlace(ShownRoute(), after);
    if (!placeRemains || candidate < 0 || candidate >= std::ssize(g_Candidates)) return false;

    RouteList& route = BeginRouteEdit(cdu);
    RouteLeg* const leg = atHead ? nullptr : FindPlace(route, after);
    return AddWaypoint(cdu, leg, g_PendingEntry.text, g_Candidates[candidate].position);
}
