#include "fmc/route/offset.h"

#include <algorithm>

#include "common/numeric.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/route_lists.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "nav/runway_names.h"
#include "state/route/route.h"
#include "state/systems/position.h"

namespace {

constexpr double kSharpestOffsetTurnDeg = 134.4;

struct Offset {
    double rightNm;
    const std::string& startWaypoint;
    const std::string& endWaypoint;
    LatLon RouteLeg::*movedFix; // the field that takes the points of the offset path
};

Offset OffsetOf(Copy copy, LatLon RouteLeg::*movedFix) {
    return {g_LateralOffset[copy], g_OffsetStartWaypoint[copy], g_OffsetEndWaypoint[copy], movedFix};
}

bool CanBeOffset(const RouteLeg& leg) {
    return IsOneOf(leg.kind, LegKind::Airway, LegKind::Direct) && leg.next && leg.HasFix() && !leg.flyOver &&
           CosDeg(leg.course - leg.next->course) >= CosDeg(kSharpestOffsetTurnDeg) && !IsRunwayExtensionName(leg.ident);
}

bool IsCalled(const RouteLeg& leg, const std::string& waypoint) {
    return !waypoint.empty() && (leg.name == waypoint || leg.ident == waypoint);
}

RouteLeg* FirstOffsetLeg(RouteList& route, const Offset& offset) {
    for (RouteLeg& leg : route) {
        if (offset.startWaypoint.empty() ? CanBeOffset(leg) : IsCalled(leg, offset.startWaypoint)) return &leg;
    }
    return nullptr;
}

bool MovesTheFlownPath(const Offset& offset) { return offset.movedFix == &RouteLeg::fix; }

void MoveFix(RouteLeg& leg, const Offset& offset, LatLon to) {
    if (MovesTheFlownPath(offset)) leg.fixBeforeOffset = leg.fix;
    leg.*offset.movedFix = to;
}

// The point that the offset path starts from lies straight beside the route, and the path leaves it at once: a hold
// there is not flown. The preview keeps the hold, since its route is the one the crew edits. A FROM record made here
// has no position to move.
void MoveStartPoint(RouteList& route, RouteLeg* start, const Offset& offset, double sidewaysTrue) {
    if (!start) {
        // The active route never gains a FROM record from a mere preview: the record would become part of the route
        // that is flown, which a preview leaves as it is.
        if (!route.from && &route != &g_ActiveRoute) route.from = RouteLeg();
        if (route.from) {
            start = &*route.from;
            start->kind = LegKind::Direct;
            start->ident = start->name = "";
            start->tag = LegTag::None;
        }
    }
    route.prevFrom.reset();
    if (!start) return;

    start->flyOver = start->conditional = false;
    if (MovesTheFlownPath(offset)) start->hold.reset();
    if (start->HasFix()) MoveFix(*start, offset, DestinationPoint(start->fix, sidewaysTrue, std::abs(offset.rightNm)));
}

// The fix moves along the bisector of its corner, so that the legs on both sides stay parallel to the route.
void MoveLeg(RouteList& route, RouteLeg& leg, const Offset& offset, bool isFirst) {
    const bool followsFix = leg.prev && leg.prev->HasFix();
    const double magVar = MagVarAt(followsFix ? leg.prev->fix : g_PresentPosition);
    const double sidewaysTrue = leg.course + (offset.rightNm > 0 ? 90 : -90) - magVar;
    const double halfTurnDeg = leg.next->HasFix() ? Wrap180(leg.next->course - leg.course) / 2 : 0;

    if (isFirst) MoveStartPoint(route, leg.prev, offset, sidewaysTrue);
    MoveFix(leg, offset,
            DestinationPoint(leg.fix, sidewaysTrue + halfTurnDeg, std::abs(offset.rightNm / CosDeg(halfTurnDeg))));
    if (followsFix && !IsOneOf(leg.pathType, PathType::TurnArc, PathType::DmeArc, PathType::RadiusArc)) {
        leg.course = WrapCourse(InitialCourse(leg.prev->fix, leg.fix) + magVar);
    }
}

// Gives the first leg beyond the end of the offset path, or null.
RouteLeg* MoveLegs(RouteList& route, const Offset& offset) {
    if (route.Empty() || offset.rightNm == 0) return nullptr;

    RouteLeg* const first = FirstOffsetLeg(route, offset);
    const RouteLeg* last = route.First();
    for (RouteLeg* leg = first; leg && CanBeOffset(*leg); leg = leg->next) {
        MoveLeg(route, *leg, offset, leg == first);
        last = leg;
        if (IsCalled(*leg, offset.endWaypoint)) break;
    }
    return last->next;
}

void OffsetGuidanceRoute() {
    if (!g_RouteActivated) return;
    g_GuidanceRoute.Erase(MoveLegs(g_GuidanceRoute, OffsetOf(Copy::Active, &RouteLeg::fix)), nullptr);
}

void PreviewOffset() {
    for (RouteLeg& leg : g_ModRoute) leg.offsetFix = leg.fix;
    RouteLeg* beyond = MoveLegs(ShownRoute(), OffsetOf(ShownRouteCopy(), &RouteLeg::offsetFix));
    for (; beyond; beyond = beyond->next) beyond->offsetFix = kNoPosition;
}

} // namespace

void ComputeOffsetPath(OffsetPath path) {
    if (path == OffsetPath::Flown) {
        OffsetGuidanceRoute();
    } else {
        PreviewOffset();
    }
}

// The offset path stops at its last leg, and nothing behind it would be left to steer by while the route goes on. So
// the offset ends there, as if the crew had deleted it: LNAV turns back onto the route from where the aircraft is, and
// VNAV follows the route's own path down. A modification begun while the offset was flown holds a copy of it, which
// its EXEC would bring back once it is over: that copy ends with it, unless the crew changed the offset there.
bool EndOffsetOncePassed() {
    if (g_LateralOffset.active == 0 || !g_GuidanceRoute.Empty() || g_ActiveRoute.Empty()) return false;
    const bool modKeepsThisOffset = g_RouteModPending && g_LateralOffset.mod == g_LateralOffset.active &&
                                    g_OffsetStartWaypoint.mod == g_OffsetStartWaypoint.active &&
                                    g_OffsetEndWaypoint.mod == g_OffsetEndWaypoint.active;
    if (modKeepsThisOffset) {
        g_LateralOffset.mod = 0;
        g_OffsetStartWaypoint.mod.clear();
        g_OffsetEndWaypoint.mod.clear();
    }
    g_LateralOffset.active = 0;
    g_OffsetStartWaypoint.active.clear();
    g_OffsetEndWaypoint.active.clear();
    g_OffsetChanged = true;
    g_GuidanceRoute = CopyOfRoute(g_ActiveRoute);
    UpdateLegCourses();
    return true;
}

// Passing the START waypoint leaves the offset in force; only its start now lies behind. Its name goes without the
// message that tells the crew of an offset deleted, and an offset executed later, from a modification begun before
// the passage too, starts from the first leg that can be offset.
void PassOffsetStart(const RouteLeg& passed) {
    const auto goneFrom = [&](const RouteList& route, const std::string& start) {
        return IsCalled(passed, start) &&
               std::none_of(route.begin(), route.end(), [&](const RouteLeg& leg) { return IsCalled(leg, start); });
    };
    if (goneFrom(g_ActiveRoute, g_OffsetStartWaypoint.active)) g_OffsetStartWaypoint.active.clear();
    if (g_RouteModPending && goneFrom(g_ModRoute, g_OffsetStartWaypoint.mod)) g_OffsetStartWaypoint.mod.clear();
}
