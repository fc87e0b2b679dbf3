#include <vector>

#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/entries.h"
#include "fmc/route/names.h"
#include "nav/geodesy.h"
#include "state/persistence/options.h"
#include "state/route/route.h"

namespace {

constexpr double kClearOfPathEndsNm = 10;
constexpr double kFarthestFromPathNm = 700;

// The waypoints of the active route that the pending DIRECT TO leaves out.
std::vector<const RouteLeg*> BypassedWaypoints() {
    if (!g_RouteModPending || g_ActiveRoute.Empty() || g_ModRoute.Empty() || !g_ModRoute.from) return {};
    const RouteLeg& target = *g_ModRoute.First();
    if (!g_ActiveRoute.First()->HasFix() || !target.HasFix() || !g_ModRoute.from->HasFix()) return {};

    std::vector<const RouteLeg*> bypassed;
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (leg.ident == target.ident && leg.name == target.name) return bypassed;
        // A leg without a position, a discontinuity above all, lies abeam nothing; measured all the same, it would
        // make a waypoint out of a gap and move the start of the path for the legs after it to no place.
        if (!leg.conditional && leg.HasFix()) bypassed.push_back(&leg);
    }
    return {};
}

struct DirectPath {
    LatLon start;
    LatLon end;

    double TrueCourse() const { return InitialCourse(start, end); }
    double LengthNm() const { return GreatCircleDistanceNm(start, end); }
    LatLon Abeam(LatLon fix) const {
        return DestinationPoint(start, TrueCourse(), AlongTrackDistanceNm(start, end, fix));
    }
};

DirectPath PendingPath() { return {g_ModRoute.from->fix, g_ModRoute.First()->fix}; }

bool IsUsable(LatLon point, const DirectPath& path, const RouteLeg& bypassed) {
    const auto distanceNm = [point](LatLon other) { return GreatCircleDistanceNm(point, other); };
    const bool onPath =
        IsValidPosition(point) && distanceNm(path.start) <= path.LengthNm() && distanceNm(path.end) <= path.LengthNm();
    return onPath && distanceNm(path.end) >= kClearOfPathEndsNm &&
           distanceNm(g_ModRoute.from->fix) >= kClearOfPathEndsNm && distanceNm(bypassed.fix) <= kFarthestFromPathNm;
}

// It keeps the constraints and winds of the waypoint that it stands for.
RouteLeg AbeamLeg(RouteLeg leg, LatLon point, const DirectPath& path) {
    leg.fix = point;
    leg.offsetFix = kNoPosition;
    leg.predDescentCas = 0;
    leg.ident += Format("%03d/%d", ToInt(path.TrueCourse()), ToInt(path.LengthNm()));
    leg.name = MakeUniqueWaypointName(leg.ident);
    leg.tag = NewLegTag();
    return leg;
}

} // namespace

bool CanCreateAbeamPoints() {
    const std::vector<const RouteLeg*> bypassed = BypassedWaypoints();
    if (!g_Options.abeamPoint || bypassed.empty() || g_ModRoute.First()->conditional) return false;

    DirectPath path = PendingPath();
    for (const RouteLeg* leg : bypassed) {
        const LatLon point = path.Abeam(leg->fix);
        if (IsUsable(point, path, *leg)) return true;
        path.start = point;
    }
    return false;
}

void CreateAbeamPoints() {
    const std::vector<const RouteLeg*> bypassed = BypassedWaypoints();
    if (bypassed.empty()) return;

    const DirectPath path = PendingPath();
    const RouteLeg* const target = g_ModRoute.First();
    // Each point joins the modified route as soon as it is made, so that the next one is numbered past it: two
    // waypoints whose identifiers begin alike would otherwise both give an abeam point named, say, ABC01.
    for (const RouteLeg* leg : bypassed) {
        const LatLon point = path.Abeam(leg->fix);
        if (IsUsable(point, path, *leg)) g_ModRoute.InsertBefore(target, AbeamLeg(*leg, point, path));
    }
}
