/*
 * Measures legs and what remains to be flown, along the arc where a leg has one and along the
 * great circle otherwise. ArcOf decides which applies, and the public functions fall back to the
 * straight distance when it finds no usable arc. The distance to the active waypoint comes from
 * the guidance route and the present position, while the distance to the runway adds up the legs
 * of the active route.
 */
#include "fmc/route/distances.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "state/route/route.h"
#include "state/systems/position.h"

namespace {

// The circle on which a leg, or the first part of it, is flown.
struct Arc {
    LatLon centre;
    double radiusNm;
    TurnDirection direction;

    double Radial(LatLon position) const { return MagneticCourse(centre, position); }
    // A quarter turn on a radius of 10 NM is 10 times 1.571, or 15.7 NM.
    double LengthNm(double fromDeg, double toDeg) const {
        return radiusNm * Radians(TurnAngleDeg(fromDeg, toDeg, direction));
    }
    double LengthNm(LatLon from, LatLon to) const { return LengthNm(Radial(from), Radial(to)); }
    LatLon PointAt(double trueBearing) const { return DestinationPoint(centre, trueBearing, radiusNm); }
};

std::optional<Arc> ArcOf(const RouteLeg& leg) {
    if (!MayFollowAnArc(leg)) return std::nullopt;
    // A DME arc has its radius in the distance field, the other arcs in turnRadius.
    const double radiusNm = leg.pathType == PathType::DmeArc ? leg.distance : leg.turnRadius;
    if (leg.turnDirection == TurnDirection::None || radiusNm <= 0 || !IsValidPosition(leg.turnCentre)) {
        return std::nullopt;
    }
    return Arc{leg.turnCentre, radiusNm, leg.turnDirection};
}

// From fix to fix. The predictions measure every leg of the route again at every run, and a leg's fixes seldom move,
// so the distances are kept, each in the slot that its two fixes hash to.
double FixToFixNm(LatLon from, LatLon to) {
    struct Kept {
        LatLon from;
        LatLon to;
        double distanceNm;
        // Tells an unused slot from one that holds a distance between fixes at zero latitude and
        // longitude.
        bool kept = false;
    };
    static_assert(std::is_trivially_destructible_v<Kept>);
    constexpr std::size_t kSlots = 1024;
    // One table per thread, so no lock is needed.
    thread_local std::array<Kept, kSlots> kept{};
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    // The different factors keep the four values from being interchangeable; with a plain
    // exclusive or, A to B and B to A would share a slot.
    const std::uint64_t hash =
        std::hash<std::uint64_t>{}(bits(from.lat) ^ (bits(from.lon) * 3) ^ (bits(to.lat) * 5) ^ (bits(to.lon) * 7));
    // The upper bits are folded in because std::hash may return an integer unchanged, and the low
    // bits of many coordinates are alike. Two pairs in one slot merely replace each other, as both
    // fixes are compared in full before a distance is reused.
    Kept& slot = kept[(hash ^ (hash >> 29)) % kSlots];
    const bool same = slot.kept && slot.from.lat == from.lat && slot.from.lon == from.lon && slot.to.lat == to.lat &&
                      slot.to.lon == to.lon;
    if (!same) slot = {from, to, GreatCircleDistanceNm(from, to), true};
    return slot.distanceNm;
}

// On a circle the course is at right angles to the radial: leaving on course 180 with the centre
// 90 degrees to the right means being on radial 090.
double EndRadial(const RouteLeg& leg) { return leg.course - TowardsCentreDeg(leg.turnDirection); }

// Onto the arc, along the rest of it, and on to the fix. None unless the aircraft is beside the arc.
std::optional<double> DistanceThroughTurnNm(const RouteLeg& from, const RouteLeg& to, const Arc& arc) {
    const double radial = Wrap360(arc.Radial(g_PresentPosition));
    const double endRadial = Wrap360(EndRadial(to));
    if (!TurnSweeps(radial, arc.Radial(from.fix), endRadial, arc.direction)) return std::nullopt;

    // The turn moves the aircraft round the centre by as much as its course changes, so from
    // course 090 to 180 the end lies 90 degrees round from the first fix.
    const LatLon arcEnd = arc.PointAt(InitialCourse(arc.centre, from.fix) + to.course - from.course);
    // The first term is the distance to the circle from inside or outside: 12 NM from the centre
    // of a 10 NM arc adds 2 NM.
    return std::abs(GreatCircleDistanceNm(g_PresentPosition, arc.centre) - arc.radiusNm) +
           arc.LengthNm(radial, endRadial) + GreatCircleDistanceNm(arcEnd, to.fix);
}

} // namespace

double LegDistanceNm(const RouteLeg* from, const RouteLeg* to) {
    if (!from || !to) return 0;
    const std::optional<Arc> arc = ArcOf(*to);
    if (!arc) return FixToFixNm(from->fix, to->fix);
    if (to->pathType == PathType::DmeArc) return arc->LengthNm(from->fix, to->fix);

    // Radials turn by the same angle as courses, so the courses can stand in for them here.
    const double turnNm = arc->LengthNm(from->course, to->course);
    if (to->pathType == PathType::RadiusArc) return turnNm;
    // A turn that is not a radius arc ends before the fix, and the straight part after it is
    // added.
    return turnNm + GreatCircleDistanceNm(arc->PointAt(EndRadial(*to)), to->fix);
}

const RouteLeg* ActiveWaypointLeg() {
    const RouteLeg* to = g_GuidanceRoute.First();
    // One leg without a fix is passed over; if the next has none either, there is no active
    // waypoint.
    if (to && !to->HasFix()) to = to->next;
    return to && to->HasFix() ? to : nullptr;
}

double DistanceToActiveWaypointNm() {
    const RouteLeg* const to = ActiveWaypointLeg();
    if (!to || !IsValidPosition(g_PresentPosition)) return 0;

    const double directNm = GreatCircleDistanceNm(g_PresentPosition, to->fix);
    const std::optional<Arc> arc = ArcOf(*to);
    if (!arc) return directNm;
    if (to->pathType != PathType::TurnArc) return arc->LengthNm(g_PresentPosition, to->fix);

    const std::optional<RouteLeg>& from = g_GuidanceRoute.from;
    return from && from->HasFix() ? DistanceThroughTurnNm(*from, *to, *arc).value_or(directNm) : directNm;
}

double RouteDistanceToRunwayNm(double distanceToFirstLegNm) {
    double totalNm = distanceToFirstLegNm;
    const RouteLeg* leg = FirstWithFix(g_ActiveRoute.First());
    while (leg && leg->kind != LegKind::ApproachEnd) {
        const RouteLeg* next = FirstWithFix(leg->next);
        // The leg onto the runway is still added before the loop ends. Legs without a fix are
        // bridged by measuring between their neighbours, and a vector adds nothing.
        if (next && !next->IsVector()) totalNm += LegDistanceNm(leg, next);
        leg = next;
    }
    return totalNm;
}
