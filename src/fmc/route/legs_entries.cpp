/*
 * Carries out a line selection on the LEGS page according to the scratchpad: an empty one copies
 * the name of the leg, the delete entry removes the leg, a name found from that line on brings its
 * waypoint up, and other text is looked up or created as a new waypoint. Copying leaves the leg's
 * tag in g_ScratchpadSource, by which a later selection tells waypoints of the same name apart.
 * Deleting a leg and bringing one up both finish with UpdateLegCourses, once the list has its new
 * order.
 */
#include "common/text.h"
#include "fmc/route/created_waypoints.h"
#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/place_lookup.h"
#include "fmc/route/route_lists.h"
#include "state/cdu/page.h"
#include "state/cdu/scratchpad.h"
#include "state/route/route.h"
#include "state/systems/position.h"

namespace {

using enum RouteEntryResult;

RouteLeg* PreviousShownLeg(const RouteLeg& leg) {
    RouteLeg* previous = leg.prev;
    while (previous && previous->IsOpenAirway()) previous = previous->prev;
    return previous;
}

// Takes along the open airways that stand unseen before the line.
void EraseFromLine(RouteList& route, const RouteLeg& selected, const RouteLeg* stop) {
    const RouteLeg* previous = PreviousShownLeg(selected);
    // `stop` itself is kept, and null erases to the end of the route. With nothing shown before
    // the line, erasing starts at the very first leg.
    route.Erase(previous ? previous->next : route.First(), stop);
}

void CopyName(Side cdu, int line, const RouteLeg& leg) {
    CopyToScratchpad(cdu, leg.name);
    ScratchpadSource& source = g_ScratchpadSource[cdu];
    source.leg = leg.tag;
    source.isHold = leg.kind == LegKind::Hold;
    if (g_HoldAtMode) {
        source.line = line;
        source.page = g_LegsPageNumber[cdu];
    }
}

void TurnIntoDiscontinuity(RouteLeg& leg) {
    RouteLeg gap = NewDiscontinuity();
    gap.altUpper = gap.altLower = kNoAltitude;
    gap.marks = leg.marks;
    gap.phase = leg.phase;
    gap.segment = leg.segment;
    // The leg is overwritten where it stands, so ReplaceByDiscontinuity can go on reading its
    // neighbours through the same reference.
    leg = gap;
}

void ReplaceByDiscontinuity(RouteList& route, RouteLeg& leg) {
    TurnIntoDiscontinuity(leg);
    if (!IsDiscontinuity(leg.prev) && !IsDiscontinuity(leg.next)) return;
    // When the next leg is a gap too, the leg to reset is the one behind it.
    if (RouteLeg* afterGap = IsDiscontinuity(leg.next) ? leg.next->next : leg.next) {
        afterGap->course = kNoValue;
        afterGap->pathType = PathType::Unset;
    }
    MergeDiscontinuities(route);
}

RouteEntryResult DeleteLeg(RouteList& route, RouteLeg* leg) {
    if (!leg) return NothingToDo;
    // The first leg cannot be deleted. One in the middle leaves a gap, and the last is erased,
    // together with a lone gap if that is all that remains.
    if (leg == route.First()) return InvalidDelete;
    if (leg->next) {
        ReplaceByDiscontinuity(route, *leg);
    } else {
        EraseFromLine(route, *leg, nullptr);
        if (route.Size() == 1 && IsDiscontinuity(route.First())) route.Erase(*route.First());
    }
    UpdateLegCourses();
    return Accepted;
}

// Of several waypoints with that name, the one that it was copied from; otherwise the nearest.
RouteLeg* WaypointToBringUp(Side cdu, RouteLeg* selected, std::string_view name) {
    const ScratchpadSource& source = g_ScratchpadSource[cdu];
    RouteLeg* nearest = nullptr;
    // Looks only from the selected line down: a waypoint above it is not found, and an empty line
    // finds none.
    for (RouteLeg* leg = selected; leg; leg = leg->next) {
        const bool isSource = leg->tag == source.leg && (leg->kind == LegKind::Hold) == source.isHold;
        if (isSource) return leg->name == name ? leg : nullptr;
        if (!nearest && leg->name == name) nearest = leg;
    }
    return nearest;
}

void MarkAsChanged(RouteLeg& leg) {
    if (g_RouteActivated) leg.marks = {.insertedWhileActive = true};
}

// Vectors lead to the waypoint on the course on which it is left.
double CourseAfter(const RouteLeg& previous, const RouteLeg& leg) {
    if (!previous.IsVector()) return CourseBetween(previous.fix, leg.fix);
    return leg.next && leg.next->HasFix() ? CourseBetween(leg.fix, leg.next->fix) : 0;
}

void BringUp(RouteList& route, const RouteLeg& selected, RouteLeg& target, int line) {
    // When D is brought up to the line of B in A, B, C, D, both B and C go and D follows A. The
    // steps below read the new links, so erasing comes first.
    EraseFromLine(route, selected, &target);
    if (!target.prev) StartDirectTo(target);
    MarkAsChanged(target);
    const bool keepsKind = IsOneOf(target.kind, LegKind::Hold, LegKind::ApproachEnd);
    ChangeKind(target, keepsKind ? target.kind : LegKind::Direct, kDirectVia);

    const bool startKnown = target.prev && target.prev->HasFix();
    // A leg with no known start, selected on the first line while an intercept course is set,
    // keeps the course and path type it has.
    const bool keepsDirectToCourse = !startKnown && line == 0 && g_InterceptCourse != 0;
    if (!keepsDirectToCourse) {
        target.course = startKnown ? CourseAfter(*target.prev, target) : kNoValue;
        target.pathType = PathType::GreatCircle;
    }
    UpdateLegCourses();
}

void ConfirmInPlace(RouteLeg& leg) {
    // Only the first leg of a pending modification becomes a direct-to; otherwise the entry
    // changes nothing and still counts as accepted.
    if (leg.prev || !g_RouteModPending) return;
    StartDirectTo(leg);
    MarkAsChanged(leg);
}

LatLon LookupReference(const RouteLeg* selected) {
    const RouteLeg* before = selected ? selected->prev : nullptr;
    if (before && before->ident.empty()) before = before->prev;
    return before ? before->fix : g_PresentPosition;
}

RouteEntryResult InsertWaypoint(Side cdu, int line, const std::string& entry) {
    if (entry.size() > kLongestPlace || Contains(entry, "/")) return CreateWaypoint(cdu, line, entry);
    const PlaceLookup place = LookUpPlace(cdu, entry, SelectPurpose::LegsWaypoint);
    if (place.status == LookupStatus::Found) DirectTo(cdu, entry, place.position, line, true);
    return AsRouteEntryResult(place.status);
}

} // namespace

RouteEntryResult SelectLegsLine(Side cdu, int line) {
    const std::string entry = g_Scratchpad[cdu];
    RouteList& route = BeginRouteEdit(cdu);
    // Looked up after BeginRouteEdit, so that the leg belongs to the route about to be edited.
    RouteLeg* const selected = LegOnLegsLine(cdu, line);

    if (entry.empty()) {
        if (!selected) return NothingToDo;
        CopyName(cdu, line, *selected);
        return Copied;
    }
    if (entry == kDeleteEntry) return DeleteLeg(route, selected);

    if (RouteLeg* target = WaypointToBringUp(cdu, selected, entry)) {
        if (target == selected) {
            ConfirmInPlace(*target);
        } else {
            BringUp(route, *selected, *target, line);
        }
        return Accepted;
    }

    // Only an entry that goes on to SELECT DESIRED WPT is kept for it: the other CDU may be showing that page for an
    // entry of its own, which a copy, a deletion or an entry that needs no choice here must leave as it is.
    const PendingEntry waiting = g_PendingEntry;
    g_PendingEntry.text = entry;
    g_PendingEntry.createsWaypoint = false;
    g_PendingEntry.line = line;
    g_PendingEntry.referencePosition = LookupReference(selected);
    const RouteEntryResult result = InsertWaypoint(cdu, line, entry);
    if (ShownPage(cdu) != InitRefPage::SelectDesiredWpt) g_PendingEntry = waiting;
    return result;
}
