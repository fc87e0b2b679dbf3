/*
 * Puts holds into the shown route, either at once or in two steps. EnterHoldAt inserts the hold
 * directly when the entry means a waypoint of the route. Otherwise it looks the fix up and
 * OfferHoldAt keeps its position and text in the g_HoldAt variables, with the route still
 * unchanged, until InsertHold is called with a place for it. InsertHold ends both ways: it adds
 * the legs, clears that pending state and sets the HOLD page to the new hold.
 */
#include "fmc/route/holds.h"

#include <algorithm>

#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/place_lookup.h"
#include "fmc/route/route_lists.h"
#include "fmc/route/shown_winds.h"
#include "nav/geodesy.h"
#include "state/cdu/page.h"
#include "state/cdu/scratchpad.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

// Up to and including that leg.
int CountHoldsTo(const RouteLeg* leg) {
    int count = 0;
    for (; leg; leg = leg->prev) count += leg->kind == LegKind::Hold;
    return count;
}

// Without a course to the fix, the hold is aligned with the aircraft.
RouteLeg NewHoldLeg(RouteLeg leg, double inboundCourse, double altitudeFt) {
    // The leg is a copy of the one at the fix and so keeps its name, position and altitudes. What
    // belongs to the way it was reached is reset below, and a hold record that came with the copy
    // is replaced.
    ChangeKind(leg, LegKind::Hold, kDirectVia);
    leg.segment = SegmentSource::ByHand;
    leg.flyOver = true;
    leg.speedUnit = SpeedUnit::Knots;
    leg.radial = kNoValue;
    leg.offsetFix = kNoPosition;
    leg.hold = HoldRecord{.inboundCourse = inboundCourse > 0 ? inboundCourse : WrapCourse(MagneticHeadingDeg()),
                          .legTime = StandardHoldMinutes(altitudeFt)};
    return leg;
}

RouteLeg& HoldAtWaypoint(RouteList& route, const RouteLeg& waypoint) {
    // The waypoint stays in the route and the hold follows it as a second leg at the same fix,
    // with the waypoint's course as its inbound course.
    RouteLeg& hold = route.InsertAfter(&waypoint, NewHoldLeg(waypoint, waypoint.course, waypoint.altUpper));
    UpdateLegCourses();
    return hold;
}

RouteLeg& HoldAtNewFix(RouteList& route, const RouteLeg* next, std::string_view name, LatLon position) {
    // The course is measured from the leg before the insertion point, which is about to become the
    // one before the new fix. At the end of the route, or before its first leg, there is none and
    // NewHoldLeg takes the heading.
    const bool onRouteCourse = next && next->prev && next->course > 0;
    const double inboundCourse = onRouteCourse ? CourseBetween(next->prev->fix, position) : kNoValue;
    // The higher of the two altitudes sets the leg time: with the next leg at 12000 and the
    // aircraft at 16000, it is 1.5 minutes.
    const double altitudeFt = std::max<double>(next ? next->altUpper : kNoAltitude, BaroAltitudeFt());

    const RouteLeg& fix = route.InsertBefore(next, NewNamedWaypointLeg(name, position));
    RouteLeg& hold = route.InsertBefore(next, NewHoldLeg(fix, inboundCourse, altitudeFt));
    // Each insertion goes directly before next, so the order becomes fix, hold, discontinuity,
    // next. No second discontinuity is added where one already follows.
    if (next && !IsDiscontinuity(next)) route.InsertBefore(next, NewDiscontinuity());
    UpdateLegCourses();
    // Only now does the fix have its own course in the route, which replaces the estimate made
    // before it was inserted.
    if (fix.prev && fix.course > 0) hold.hold->inboundCourse = fix.course;
    return hold;
}

// A name that was copied from a LEGS line means that line's waypoint, and no other of the same name. A leg without a
// position, such as a climb to an altitude, has no place for a hold, which there would be flown and drawn nowhere: its
// name is then looked up like any other entry.
RouteLeg* RouteWaypointMeant(Side cdu, std::string_view name) {
    const ScratchpadSource& source = g_ScratchpadSource[cdu];
    if (source.line < 0 || source.page < 1) return FindNamedLeg(ShownRoute(), name);
    // Pages count from 1 and lines from 0. The name is compared as well, because the text or the
    // route may have changed since it was copied.
    RouteLeg* leg = ShownRoute().Listed(kLegsPerPage * (source.page - 1) + source.line);
    return leg && leg->HasFix() && leg->name == name ? leg : nullptr;
}

PlaceLookup LookUpHoldFix(Side cdu, std::string_view entry) {
    const RouteLeg* routeEnd = LastWithFix(ShownRoute().Last());
    g_PendingEntry.referencePosition = routeEnd ? routeEnd->fix : g_PresentPosition;

    // An entry this short can only be a name: the shortest of the other forms, such as "A090/5",
    // has six characters.
    if (entry.size() <= kLongestPlace) return LookUpPlace(cdu, entry, SelectPurpose::HoldIdent);
    // A position off the earth (N95W200) is refused here too: a hold there would have no fix.
    if (HasStrictLatLonShape(entry)) return FoundAt(ReadLatLon(entry));
    if (const auto point = ReadPlaceBearingDistance(entry)) {
        if (!IsAllLetters(point->place) || point->bearing > kHighestBearingDeg) return {};
        return LookUpBearingDistance(cdu, point->place, point->bearing, point->distanceNm,
                                     SelectPurpose::HoldBearingDistance);
    }
    const auto bearings = ReadTwoPlaceBearings(entry, kLongestPlace);
    if (!bearings || !bearings->InRange()) return {};
    return LookUpCrossing(cdu, *bearings, SelectPurpose::HoldFirstPlace);
}

} // namespace

HoldAtResult EnterHoldAt(Side cdu, std::string_view entry) {
    // The copy is read from here on, since the entry may point into the scratchpad, which is
    // changed below.
    g_HoldAtText = entry;
    if (RouteWaypointMeant(cdu, g_HoldAtText)) {
        BeginRouteEdit(cdu);
        // Looked up again because BeginRouteEdit may have made another list the shown one; the
        // first result only decided whether to begin an edit.
        RouteLeg* const waypoint = RouteWaypointMeant(cdu, g_HoldAtText);
        InsertHold(cdu, waypoint, waypoint->name, waypoint->fix);
        ShowPage(cdu, PageFamily::Hold);
        g_Scratchpad[cdu].clear();
        return HoldAtResult::Done;
    }

    const PlaceLookup fix = LookUpHoldFix(cdu, g_HoldAtText);
    if (fix.status == LookupStatus::Invalid) return HoldAtResult::InvalidEntry;
    if (fix.status == LookupStatus::NotInDatabase) return HoldAtResult::NotInDatabase;
    // The text stays in g_HoldAtText, where OfferHoldAt expects it when it is called with a
    // position.
    if (fix.status == LookupStatus::Ambiguous) return HoldAtResult::Ambiguous;
    OfferHoldAt(cdu, fix.position);
    return HoldAtResult::Done;
}

void OfferHoldAt(Side cdu, LatLon position) {
    g_HoldAtPosition = position;
    g_HoldAtPending = g_HoldAtMode = true;
    ShowPage(cdu, LegsPage::Legs);
    CopyToScratchpad(cdu, "HOLD AT " + g_HoldAtText);
}

void InsertHold(Side cdu, RouteLeg* at, std::string_view fixName, LatLon position) {
    RouteList& route = ShownRoute();
    const bool atWaypoint = at && at->name == fixName;
    const RouteLeg& hold = atWaypoint ? HoldAtWaypoint(route, *at) : HoldAtNewFix(route, at, fixName, position);

    g_HoldAtPending = false;
    g_HoldAtPosition = kNoPosition;
    // Cleared only after the hold is made, as fixName may point into this text.
    g_HoldAtText.clear();
    CountHoldLegs(cdu);
    // A hold's page is its rank among the holds of the route: the third one is on page 3.
    g_HoldPageNumber[cdu] = CountHoldsTo(&hold);
    PropagateShownCruiseWinds();
}

void CountHoldLegs(Side cdu) { g_HoldPageCount[cdu] = CountHoldsTo(ShownRoute().Last()); }
