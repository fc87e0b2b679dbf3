/*
 * Resolves an entry to a single position through the places in the database, in one pass when each
 * identifier has one match and in stages when the crew has to choose. The stages put the values
 * that later ones need into g_PendingEntry before they search, so the same helpers finish the work
 * with a place from the search or with the chosen one. The purpose saved for an ambiguous place
 * marks the stage, and ResumePlaceLookup goes on from there.
 */
#include "fmc/route/place_lookup.h"

#include "nav/lookup.h"
#include "state/cdu/page.h"
#include "state/nav/candidates.h"

namespace {

PlaceLookup AtPendingBearingAndDistance(LatLon place) {
    return FoundAt(PointOnMagneticCourse(place, g_PendingEntry.bearing, g_PendingEntry.distance));
}

PlaceLookup CrossingWithSecondPlace(LatLon place) {
    const PendingEntry& entry = g_PendingEntry;
    return FoundAt(CourseIntersection(entry.firstPlace, entry.bearing, place, entry.secondBearing));
}

// LEGS and FIX are told apart by name and everything else becomes HOLD, so this takes first-place
// purposes only.
SelectPurpose SecondPlacePurpose(SelectPurpose firstPlace) {
    using enum SelectPurpose;
    if (firstPlace == LegsFirstPlace) return LegsSecondPlace;
    return firstPlace == FixFirstPlace ? FixSecondPlace : HoldSecondPlace;
}

PlaceLookup CrossingFromFirstPlace(Side cdu, LatLon place, SelectPurpose purpose) {
    // Saved before the search, because an ambiguous second place ends this call, and the crossing
    // is then worked out from g_PendingEntry once the crew has chosen.
    g_PendingEntry.firstPlace = place;
    const PlaceLookup second = LookUpPlace(cdu, g_PendingEntry.secondIdent, SecondPlacePurpose(purpose));
    return second.status == LookupStatus::Found ? CrossingWithSecondPlace(second.position) : second;
}

} // namespace

RouteEntryResult AsRouteEntryResult(LookupStatus status) {
    if (status == LookupStatus::Invalid) return RouteEntryResult::InvalidEntry;
    return status == LookupStatus::NotInDatabase ? RouteEntryResult::NotInDatabase : RouteEntryResult::Accepted;
}

PlaceLookup FoundAt(LatLon position) {
    return {IsValidPosition(position) ? LookupStatus::Found : LookupStatus::Invalid, position};
}

PlaceLookup LookUpPlace(Side cdu, std::string_view ident, SelectPurpose purpose) {
    if (!FindByIdent(cdu, ident, g_PendingEntry.referencePosition)) return {LookupStatus::NotInDatabase};
    if (g_Candidates.size() == 1) return FoundAt(g_Candidates.front().position);
    // Only an ambiguous place gets this far; a single match returns above and leaves the saved
    // purpose and the page alone.
    g_PendingEntry.purpose = purpose;
    ShowPage(cdu, InitRefPage::SelectDesiredWpt);
    return {LookupStatus::Ambiguous};
}

PlaceLookup LookUpBearingDistance(Side cdu, std::string_view ident, double bearing, double distanceNm,
                                  SelectPurpose purpose) {
    g_PendingEntry.bearing = bearing;
    g_PendingEntry.distance = distanceNm;
    const PlaceLookup place = LookUpPlace(cdu, ident, purpose);
    return place.status == LookupStatus::Found ? AtPendingBearingAndDistance(place.position) : place;
}

PlaceLookup LookUpCrossing(Side cdu, const TwoPlaceBearings& bearings, SelectPurpose purpose) {
    g_PendingEntry.bearing = bearings.first.bearing;
    g_PendingEntry.secondIdent = bearings.second.place;
    g_PendingEntry.secondBearing = bearings.second.bearing;
    const PlaceLookup first = LookUpPlace(cdu, bearings.first.place, purpose);
    return first.status == LookupStatus::Found ? CrossingFromFirstPlace(cdu, first.position, purpose) : first;
}

PlaceLookup ResumePlaceLookup(Side cdu, LatLon chosen) {
    switch (g_PendingEntry.purpose) {
        using enum SelectPurpose;
        case LegsBearingDistance:
        case FixBearingDistance:
        case HoldBearingDistance: return AtPendingBearingAndDistance(chosen);
        case LegsFirstPlace:
        case FixFirstPlace:
        case HoldFirstPlace: return CrossingFromFirstPlace(cdu, chosen, g_PendingEntry.purpose);
        case LegsSecondPlace:
        case FixSecondPlace:
        case HoldSecondPlace: return CrossingWithSecondPlace(chosen);
        // A place without bearings is itself the answer.
        default: return FoundAt(chosen);
    }
}
