/*
 * Turns what is typed on the fix line into a fix record with a position, a label and a symbol.
 * EnterFix tries a point along the route, then a waypoint of the route, then a place, and rejects
 * the entry when none of them takes it. An entry that fits several places waits in g_PendingEntry
 * while SELECT DESIRED WPT is shown, and ResumeFixEntry goes on from the choice. A fix that is
 * found passes through SetFix and ends in FinishEntry, which works out the abeam point and asks
 * for predictions.
 */
#include "cdu/lsk/fix_entry.h"

#include <algorithm>

#include "cdu/entries.h"
#include "cdu/pages/fix_info.h"
#include "common/text.h"
#include "fmc/route/editing.h"
#include "fmc/route/fix_info.h"
#include "fmc/route/names.h"
#include "fmc/route/place_lookup.h"
#include "nav/geodesy.h"
#include "nav/lookup.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/systems/position.h"

namespace {

constexpr std::size_t kLongestLabel = 11;
constexpr std::size_t kLongestAlongTrackWaypoint = 8;
constexpr std::size_t kLongestNumberedBase = 6;
constexpr std::size_t kNumberDigits = 2;

void FinishEntry(const LineSelect& select) {
    FixInfoRecord& record = ShownFixInfo(select.cdu);
    // The abeam point is worked out for each new fix but starts hidden; it is shown only when its
    // own key is pressed.
    record.abeamShown = false;
    ComputeFixAbeamPoint(record);
    RequestFixPredictions();
    select.Accept();
}

void SetFix(const LineSelect& select, const std::string& name, const std::string& label, LatLon position,
            SymbolKind symbol) {
    FixInfoRecord& record = ShownFixInfo(select.cdu);
    record.fixName = name;
    record.fixLabel = label.substr(0, kLongestLabel);
    record.position = position;
    record.symbolKind = symbol;
    // These values and the radial lines were measured from the fix before, so none of them may
    // outlive it.
    record.bearingFromFix = record.distanceFromFix = kNoValue;
    std::ranges::for_each(record.entries, ClearRadialLine);
    FinishEntry(select);
}

// The label is numbered among those of the records in use, so this one goes into use first.
void SetDefinedFix(const LineSelect& select, const std::string& entry, std::string_view labelSource, LatLon position,
                   SymbolKind symbol) {
    ShownFixInfo(select.cdu).fixName = entry;
    SetFix(select, entry, ParseLatLonEntry(labelSource), position, symbol);
}

SymbolKind SymbolOf(const CandidateEntry& place) {
    if (place.source == CandidateSource::Airport) return SymbolKind::Airport;
    if (place.source == CandidateSource::Fix) return SymbolKind::Waypoint;
    // The first letter settles it: a navaid type that starts with N gets the NDB symbol, and the
    // others are told apart by NavaidSymbolKind.
    return place.navaidType.starts_with('N') ? SymbolKind::Ndb : NavaidSymbolKind(place.navaidType);
}

void SetDatabaseFix(const LineSelect& select, const CandidateEntry& place) {
    SetFix(select, place.ident, place.ident, place.position, SymbolOf(place));
}

// A number already at the end is dropped first, so that numbers do not pile up: ALDER01 becomes
// ALDER and is then numbered anew. A base of more than six characters gets a plain 01 instead of
// the next number. With at most eight characters typed the result has at most ten, so SetFix never
// cuts the number off.
std::string AlongTrackName(std::string base) {
    if (base.size() > kNumberDigits && IsAllDigits(base.substr(base.size() - kNumberDigits))) {
        base.resize(base.size() - kNumberDigits);
    }
    return base.size() > kLongestNumberedBase ? base + "01" : NextWaypointName(base);
}

bool RefuseUnknownPlace(const LineSelect& select) {
    select.Reject(kNotInDatabase);
    return false;
}

bool TakeLookup(const LineSelect& select, const PlaceLookup& point, SymbolKind symbol) {
    if (point.status == LookupStatus::Ambiguous) return true;
    if (point.status != LookupStatus::Found) return RefuseUnknownPlace(select);
    // The text comes from g_PendingEntry, so that a first lookup and one resumed after a choice
    // can share this step. KeepForLookup must therefore have run before.
    SetDefinedFix(select, g_PendingEntry.text, g_PendingEntry.text, point.position, symbol);
    return true;
}

// The forms of a fix. Each is true when it has set the fix, or has handed the entry to SELECT DESIRED WPT.

// "ALDER/-5" lies before that waypoint and "ALDER/5" after it.
bool EnterAlongTrackPoint(const LineSelect& select) {
    const auto [name, offset] = SplitAtSlash(select.Entry(), Side::Left);
    const bool hasSign = offset.starts_with('+') || offset.starts_with('-');
    // The sign is skipped for the shape test only. LeadingDouble reads the offset with it, as the
    // minus decides on which side of the waypoint the point lies.
    if (name.empty() || name.size() > kLongestAlongTrackWaypoint || !HasDistanceShape(Slice(offset, hasSign)))
        return false;
    const RouteLeg* leg = FindNamedLeg(ShownRoute(), name);
    const double aheadNm = LeadingDouble(offset);
    // A point ahead lies on the next leg's course, so that leg must exist and have a fix. A point
    // behind needs only the named leg.
    if (!leg || !leg->HasFix() || (aheadNm > 0 && !(leg->next && leg->next->HasFix()))) return false;

    // With a course of 270 to ALDER, "ALDER/-5" is laid off 5 NM on course 90, back along the leg.
    // An offset of 0 takes the same branch and gives the waypoint itself.
    const LatLon point = aheadNm > 0 ? PointOnMagneticCourse(leg->fix, leg->next->course, aheadNm)
                                     : PointOnMagneticCourse(leg->fix, leg->course - 180, -aheadNm);
    const std::string label = AlongTrackName(name);
    SetFix(select, label, label, point, SymbolKind::Waypoint);
    return true;
}

bool EnterRouteWaypoint(const LineSelect& select) {
    // The active route is searched here, while the along-track form searches the route being
    // shown.
    const RouteLeg* leg = FindNamedLeg(g_ActiveRoute, select.Entry());
    if (leg) SetFix(select, leg->ident, leg->name, leg->fix, SymbolKind::Waypoint);
    return leg;
}

// Only an entry that looks a place up is kept for SELECT DESIRED WPT: the other CDU may be showing that page for an
// entry of its own, which an entry that needs no lookup must leave as it is.
void KeepForLookup(const std::string& entry) {
    g_PendingEntry.text = entry;
    g_PendingEntry.referencePosition = g_PresentPosition;
}

bool EnterIdentifier(const LineSelect& select) {
    const LookupStatus status = LookUpPlace(select.cdu, select.Entry(), SelectPurpose::FixIdent).status;
    // A single match is the first candidate. With several, the entry is accepted now and the fix
    // is set only once one has been chosen.
    if (status == LookupStatus::Found) SetDatabaseFix(select, g_Candidates.front());
    if (status == LookupStatus::Ambiguous) select.Accept();
    return IsOneOf(status, LookupStatus::Found, LookupStatus::Ambiguous);
}

bool EnterBearingAndDistance(const LineSelect& select, const PlaceBearingDistance& from) {
    // The range is tested before the entry is kept, so a refused bearing leaves g_PendingEntry as
    // it was.
    if (from.bearing > kHighestBearingDeg) return false;
    KeepForLookup(select.Entry());
    const PlaceLookup point =
        LookUpBearingDistance(select.cdu, from.place, from.bearing, from.distanceNm, SelectPurpose::FixBearingDistance);
    if (point.status == LookupStatus::Ambiguous) select.Accept();
    return TakeLookup(select, point, SymbolKind::BearingDistance);
}

// "ALD01330/5" or "ALD01330.7/5", from the route's waypoint ALD01.
bool EnterFromNumberedWaypoint(const LineSelect& select) {
    const std::string entry = select.Entry();
    const auto [left, distance] = SplitAtSlash(entry, Side::Left);
    const std::string letters(left.begin(), std::ranges::find_if_not(left, IsLetter));
    if (letters.empty() || letters.size() > kLongestPlace || !HasDistanceShape(distance)) return false;
    // The five digits are a two-digit waypoint number and a three-digit bearing: "ALD01330/5"
    // gives the waypoint ALD01, bearing 330, distance 5 and "ALD330/5" as the source of the label.
    if (!HasForm(Slice(left, letters.size()), "ddddd|ddddd.d")) return false;

    const std::string name = left.substr(0, letters.size() + kNumberDigits);
    // LeadingInt drops the tenths, so 330.7 gives the same point and label as 330.
    const int bearing = LeadingInt(Slice(left, name.size()));
    if (bearing > kHighestBearingDeg) return false;
    const RouteLeg* leg = FindNamedLeg(g_ActiveRoute, name);
    if (!leg) return RefuseUnknownPlace(select);

    SetDefinedFix(select, entry, letters + Format("%03d/", bearing) + distance,
                  PointOnMagneticCourse(leg->fix, bearing, LeadingDouble(distance)), SymbolKind::BearingDistance);
    return true;
}

bool EnterPlace(const LineSelect& select) {
    const std::string entry = select.Entry();
    // An entry this short is taken as an identifier and nothing else. If the lookup fails, the
    // longer forms below are not tried.
    if (entry.size() <= kLongestPlace) {
        KeepForLookup(entry);
        return EnterIdentifier(select);
    }
    if (g_Options.fixPage == FixPageStyle::Standard) return false;

    if (HasStrictLatLonShape(entry)) {
        SetDefinedFix(select, entry, entry, ReadLatLon(entry), SymbolKind::Coordinates);
        return true;
    }
    // A place with a digit in it is left to the forms further down, the last of which reads a
    // numbered waypoint of the route.
    if (const auto from = ReadPlaceBearingDistance(entry); from && IsAllLetters(from->place)) {
        return EnterBearingAndDistance(select, *from);
    }
    if (const auto bearings = ReadTwoPlaceBearings(entry, kLongestPlace)) {
        KeepForLookup(entry);
        return TakeLookup(select, LookUpCrossing(select.cdu, *bearings, SelectPurpose::FixFirstPlace),
                          SymbolKind::Intersection);
    }
    return EnterFromNumberedWaypoint(select);
}

} // namespace

void EnterFix(const LineSelect& select) {
    if (select.IsEmpty()) return;
    if (select.IsDelete()) {
        ShownFixInfo(select.cdu) = {};
        return select.Accept();
    }
    // The order matters: a waypoint of the active route is taken before the database is asked, so
    // its name never leads to a choice between places of the same name.
    if (!EnterAlongTrackPoint(select) && !EnterRouteWaypoint(select) && !EnterPlace(select)) select.Reject();
}

void ResumeFixEntry(const LineSelect& select, const CandidateEntry& chosen) {
    // Read once at the start, so that the tests below all see the purpose for which the choice was
    // made.
    const SelectPurpose purpose = g_PendingEntry.purpose;
    select.Show(PageFamily::Fix);
    // The choice settles an identifier. The other purposes still need a point computed from the
    // chosen position.
    if (purpose == SelectPurpose::FixIdent) return SetDatabaseFix(select, chosen);

    // The second place of a crossing is listed nearest where the aircraft is when the first is chosen, which the page
    // may have waited for a long way.
    if (purpose == SelectPurpose::FixFirstPlace) g_PendingEntry.referencePosition = g_PresentPosition;
    const PlaceLookup point = ResumePlaceLookup(select.cdu, chosen.position);
    if (point.status == LookupStatus::Invalid) {
        if (purpose == SelectPurpose::FixSecondPlace) FinishEntry(select);
        return select.Reject();
    }
    const bool byDistance = purpose == SelectPurpose::FixBearingDistance;
    // A lookup that is ambiguous again sets nothing here; the entry goes on waiting for the next
    // choice.
    TakeLookup(select, point, byDistance ? SymbolKind::BearingDistance : SymbolKind::Intersection);
}
