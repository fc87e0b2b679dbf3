/*
 * Turns a LEGS entry that is no identifier into a named position and hands it to DirectTo, which
 * inserts it into the shown route. CreateWaypoint tries the possible readings one after another,
 * and the first that fits decides. A place of the route comes first, and failing there changes
 * nothing, so the later readings start from the same state. The remaining readings end in
 * InsertFound, which inserts a point that was found and passes any other lookup status back as the
 * result.
 */
#include "fmc/route/created_waypoints.h"

#include <algorithm>
#include <optional>

#include "common/text.h"
#include "fmc/route/editing.h"
#include "fmc/route/names.h"
#include "fmc/route/place_lookup.h"
#include "nav/geodesy.h"
#include "state/route/route.h"

namespace {

using enum RouteEntryResult;

constexpr std::size_t kLongestRoutePlaceWithBearing = 12;
constexpr std::size_t kLongestCreatedName = 7;
constexpr std::size_t kRunwayDigits = 2;

// "ALDER/-5" or "ALDER090/5".
struct RouteOffset {
    // A view into the text it was read from, so it must not outlive that text.
    std::string_view place;
    std::optional<int> bearing; // without one, the distance is along the route
    double distanceNm = 0;
};

bool HasSign(std::string_view text) { return text.starts_with('+') || text.starts_with('-'); }

// A waypoint's own name may end in what looks like a bearing.
bool EndsInBearing(std::string_view text) {
    // Something must remain in front of the digits, so three digits alone are no place with a
    // bearing.
    if (text.size() <= kBearingDigits || FindNamedLeg(ShownRoute(), text)) return false;
    const std::string_view digits = text.substr(text.size() - kBearingDigits);
    return IsAllDigits(digits) && LeadingInt(digits) <= kHighestBearingDeg;
}

std::optional<RouteOffset> ReadRouteOffset(const SlashParts& parts) {
    const bool isSigned = HasSign(parts.right);
    // The sign is left out of the shape test but kept for the value, so "-5" is tested as "5" and
    // read as -5.
    if (parts.left.size() > kLongestRoutePlaceWithBearing || !HasDistanceShape(Slice(parts.right, isSigned ? 1 : 0))) {
        return std::nullopt;
    }
    RouteOffset offset{.place = parts.left, .distanceNm = LeadingDouble(parts.right)};
    // "ALDER090/5" gives place ALDER, bearing 90 and 5 NM, unless the route has a leg named
    // ALDER090. With a signed distance the digits are still cut off the place, but no bearing is
    // set, so the distance runs along the route.
    if (EndsInBearing(parts.left)) {
        offset.place.remove_suffix(kBearingDigits);
        if (!isSigned) offset.bearing = LeadingInt(Slice(parts.left, offset.place.size()));
    }
    return offset;
}

// -5 lies 5 NM back along the place's own inbound course, while +5 lies towards the next leg that
// has a fix. Without such a leg a positive distance has no direction to go, and the result is no
// position.
LatLon OffsetPosition(const RouteLeg& place, const RouteOffset& offset) {
    if (!place.HasFix()) return kNoPosition;
    if (offset.bearing) return PointOnMagneticCourse(place.fix, *offset.bearing, offset.distanceNm);
    if (offset.distanceNm <= 0) return PointOnMagneticCourse(place.fix, place.course - 180, -offset.distanceNm);
    const RouteLeg* onward = FirstWithFix(place.next);
    return onward ? DestinationPoint(place.fix, InitialCourse(place.fix, onward->fix), offset.distanceNm) : kNoPosition;
}

// Those made from RW25 are RW201, RW202 and so on.
std::string NameAfterRunway(const RouteLeg& runway) {
    return NextWaypointName("RW" + std::string(Slice(runway.name, 2, 1)));
}

std::string OffsetName(const RouteLeg& place, const RouteOffset& offset, const std::string& entry) {
    if (place.kind == LegKind::ApproachEnd) return NameAfterRunway(place);
    // With a bearing the entry itself is the base of the name; along the route it is built from
    // the leg's name, so the name does not depend on how the distance was typed.
    return MakeUniqueWaypointName(offset.bearing ? entry : place.name + "000/00").substr(0, kLongestCreatedName);
}

// Such a waypoint lies on or beside the route, so no discontinuity follows it.
bool CreateFromRoutePlace(Side cdu, int line, const std::string& entry, const SlashParts& parts) {
    const std::optional<RouteOffset> offset = ReadRouteOffset(parts);
    const RouteLeg* place = offset ? FindNamedLeg(ShownRoute(), offset->place) : nullptr;
    const LatLon position = place ? OffsetPosition(*place, *offset) : kNoPosition;
    // Up to here nothing has been changed, so a false return lets the caller read the same entry
    // in another way.
    if (!IsValidPosition(position)) return false;
    // Set before the call because DirectTo reads it to decide whether to turn the LEGS page to the
    // new leg.
    g_PendingEntry.createsWaypoint = true;
    DirectTo(cdu, OffsetName(*place, *offset, entry), position, line, false);
    return true;
}

RouteEntryResult InsertFound(Side cdu, int line, std::string_view name, const PlaceLookup& point) {
    if (point.status == LookupStatus::Found) DirectTo(cdu, name, point.position, line, true);
    return AsRouteEntryResult(point.status);
}

bool HasBearingShape(std::string_view text) { return HasAnyShape(text, {"ddd", "ddd.d"}); }

PlaceLookup FromDatabasePlace(Side cdu, std::string_view ident, double bearing, double distanceNm) {
    const PlaceLookup point =
        LookUpBearingDistance(cdu, ident, bearing, distanceNm, SelectPurpose::LegsBearingDistance);
    // The range is checked after the lookup: a status other than Found passes through unchanged,
    // and a point found with too large a bearing is replaced by an empty result.
    return point.status == LookupStatus::Found && bearing > kHighestBearingDeg ? PlaceLookup{} : point;
}

PlaceLookup FromNumberedRoutePlace(std::string_view name, double bearing, double distanceNm) {
    const RouteLeg* place = FindNamedLeg(ShownRoute(), name);
    if (!place || !place->HasFix() || bearing > kHighestBearingDeg) return {};
    return FoundAt(PointOnMagneticCourse(place->fix, bearing, distanceNm));
}

// "SEA090.5/12.3" from the database, or "RW25090.5/5.5" from a waypoint of the route.
RouteEntryResult CreateAtBearingAndDistance(Side cdu, int line, const std::string& entry, const SlashParts& parts) {
    // The leading letters are the place and the rest must be its bearing: "SEA090.5/12.3" splits
    // into SEA, 90.5 degrees and 12.3 NM.
    const std::string letters(parts.left.begin(), std::ranges::find_if_not(parts.left, IsLetter));
    const std::string_view digits = Slice(parts.left, letters.size());
    if (letters.empty() || letters.size() > kLongestPlace || !HasDistanceShape(parts.right)) return InvalidEntry;
    const double distanceNm = LeadingDouble(parts.right);

    g_PendingEntry.createsWaypoint = true;
    if (HasBearingShape(digits)) {
        return InsertFound(cdu, line, entry, FromDatabasePlace(cdu, letters, LeadingDouble(digits), distanceNm));
    }

    // The digits did not read as a bearing, so the first two are taken as part of the place.
    // "RW25090.5" has the digits "25090.5", which leave "090.5" as the bearing and RW25 as the
    // place.
    const std::string_view bearing = Slice(digits, kRunwayDigits);
    if (!IsAllDigits(Slice(digits, 0, kRunwayDigits)) || !HasBearingShape(bearing)) return InvalidEntry;
    const std::string_view place = Slice(parts.left, 0, letters.size() + kRunwayDigits);
    // The two digits are dropped from the name: "RW25090.5/5.5" asks for a unique name from
    // "RW090.5/5.5".
    const std::string name = MakeUniqueWaypointName(letters + entry.substr(place.size()));
    return InsertFound(cdu, line, name, FromNumberedRoutePlace(place, LeadingDouble(bearing), distanceNm));
}

} // namespace

// The route goes first, so a place that is in the shown route is measured from its fix there, and
// the database is asked only if that reading fails. "SEA090.5/12.3" falls through unless a leg has
// the name SEA090.5, because its last three characters are not all digits.
RouteEntryResult CreateWaypoint(Side cdu, int line, const std::string& entry) {
    const SlashParts parts = SplitAtSlash(entry, Side::Left);
    if (CreateFromRoutePlace(cdu, line, entry, parts)) return Accepted;
    if (HasLatLonShape(entry)) return InsertFound(cdu, line, entry, FoundAt(ReadLatLon(entry)));
    if (const auto bearings = ReadTwoPlaceBearings(entry)) {
        if (!bearings->InRange()) return InvalidEntry;
        return InsertFound(cdu, line, entry, LookUpCrossing(cdu, *bearings, SelectPurpose::LegsFirstPlace));
    }
    return CreateAtBearingAndDistance(cdu, line, entry, parts);
}
