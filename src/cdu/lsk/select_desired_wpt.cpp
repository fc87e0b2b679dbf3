/*
 * Settles idents that match more than one place. TakePlace searches and returns a single match at
 * once; with several it notes purpose and line in g_PendingEntry and opens the selection page.
 * OnSelectDesiredWptKey then takes the chosen candidate and resumes the entry that the purpose
 * names. The candidates and the pending entry are not kept per CDU, and have to last from the
 * search until the choice.
 */
#include "cdu/lsk/select_desired_wpt.h"

#include "cdu/lsk/fix_entry.h"
#include "cdu/pages/select_desired_wpt.h"
#include "cdu/tables/route_pages.h"
#include "fmc/perf/alternates.h"
#include "fmc/route/place_lookup.h"
#include "state/pages/ref_nav_data.h"
#include "state/perf/alternates.h"
#include "state/perf/nav_tuning.h"
#include "state/route/route.h"
#include "state/systems/position.h"

namespace {

// The LEGS page comes back, unless a second place is ambiguous in turn. None unless the entry has its point now.
std::optional<LatLon> ResumeOnLegsPage(const LineSelect& select, LatLon chosen) {
    // Shown before the lookup resumes, because an ambiguous second place opens the selection page
    // again, and the LEGS page would otherwise cover it.
    select.Show(LegsPage::Legs);
    const PlaceLookup point = ResumePlaceLookup(select.cdu, chosen);
    if (point.status == LookupStatus::NotInDatabase) select.Reject(kNotInDatabase);
    if (point.status == LookupStatus::Invalid) select.Reject();
    // A second ambiguous place also gives none, but without a rejection, since the crew is to
    // choose again.
    return point.status == LookupStatus::Found ? std::optional(point.position) : std::nullopt;
}

void ResumeLegsEntry(const LineSelect& select, LatLon chosen) {
    // Read before resuming, which can change the pending purpose when a second place is ambiguous.
    const SelectPurpose purpose = g_PendingEntry.purpose;
    if (purpose == SelectPurpose::LegsSecondPlace) select.Accept();
    if (const auto point = ResumeOnLegsPage(select, chosen)) {
        // Text and line come from the entry as first made, not from the key that chose the
        // candidate.
        DirectTo(select.cdu, g_PendingEntry.text, *point, g_PendingEntry.line, true);
        // After a first place the entry is accepted only once the point is found; for a second
        // place that was done above.
        if (purpose == SelectPurpose::LegsFirstPlace) select.Accept();
    }
}

// The second place of a hold's crossing is looked up from where the route ends when the first is chosen: the other
// CDU may have changed the route since the entry was made.
void ReferToRouteEnd() {
    const RouteList& route = ShownRoute();
    if (route.Empty()) {
        g_PendingEntry.referencePosition = g_PresentPosition;
    } else if (const RouteLeg* end = LastWithFix(route.Last())) {
        // If no leg has a fix, the reference position stays as it was.
        g_PendingEntry.referencePosition = end->fix;
    }
}

void ResumeHoldEntry(const LineSelect& select, LatLon chosen) {
    // Has to precede the resumed lookup, which searches for the second place from this reference.
    if (g_PendingEntry.purpose == SelectPurpose::HoldFirstPlace) ReferToRouteEnd();
    if (const auto point = ResumeOnLegsPage(select, chosen)) OfferHoldAt(select.cdu, *point);
    // If the selection page is up again, the second place is ambiguous and its choice is still to
    // come.
    if (ShownPage(select.cdu) == InitRefPage::SelectDesiredWpt) select.Accept();
}

} // namespace

// The result points into g_Candidates, so it holds only until the next search replaces the list.
const CandidateEntry* TakePlace(const LineSelect& select, SearchType type, SelectPurpose purpose) {
    if (!FindByIdentAll(select.cdu, select.Entry(), g_PresentPosition, type)) {
        select.Reject(kNotInDatabase);
        return nullptr;
    }
    // Accepted even if the crew still has to choose; from then on the entry lives in
    // g_PendingEntry.
    select.Accept();
    if (g_Candidates.size() == 1) return &g_Candidates.front();
    g_PendingEntry.purpose = purpose;
    g_PendingEntry.line = select.Line();
    select.Show(InitRefPage::SelectDesiredWpt);
    return nullptr;
}

void SetRefNavPlace(Side cdu, const CandidateEntry& place) {
    RefNavData& shown = g_RefNavData[cdu];
    // Common to all sources. Each ident goes to a field of its own kind, and the kind tells which
    // one counts.
    shown.position = place.position;
    shown.magVar = place.magVar;
    switch (place.source) {
        case CandidateSource::Airport:
            shown.kind = RefNavKind::Airport;
            // A runway still shown keeps its own length and elevation when its airport is looked up again; a runway
            // of the last airport would stand beside this one's first runway, and goes.
            if (shown.airportIdent == place.ident && !shown.runwayIdent.empty()) break;
            shown.runwayIdent.clear();
            shown.airportIdent = place.ident;
            shown.elevationFt = place.elevationFt;
            shown.runwayLengthFt = place.runwayLengthFt;
            break;
        case CandidateSource::Navaid:
            shown.kind = RefNavKind::Navaid;
            shown.navaidIdent = place.ident;
            shown.frequency = place.frequency;
            break;
        case CandidateSource::Fix:
            shown.kind = RefNavKind::Waypoint;
            shown.waypointIdent = place.ident;
            break;
    }
}

void InhibitStation(NavInhibitSlot slot, const CandidateEntry& station) {
    g_NavInhibit[slot] = {station.ident, station.position};
    for (Side receiver : kSides) {
        // Only receivers on automatic tuning have their timer zeroed; one tuned by hand keeps its
        // own.
        if (g_NavAutoTune[receiver]) g_NavRetuneTimer[receiver] = 0;
    }
}

void SetAlternate(int index, const CandidateEntry& airport) {
    g_AlternateDestinations[index].ident = airport.ident;
    g_AlternateDestinations[index].position = airport.position;
    // The alternates are computed again, since the new position changes their figures.
    ComputeAlternateDestinations();
}

void OnSelectDesiredWptKey(const LineSelect& select) {
    const int index = CandidateOnLine(select.cdu, select.Line());
    // A key beside an empty line gives an index past the list: with three candidates, 0 to 2 are
    // valid and 3 does nothing.
    if (index >= std::ssize(g_Candidates)) return;
    // A copy, since the lookup of a second place replaces the list.
    const CandidateEntry chosen = g_Candidates[index];

    switch (g_PendingEntry.purpose) {
        using enum SelectPurpose;
        case None: return;
        case RefNavData: SetRefNavPlace(select.cdu, chosen); return select.Show(InitRefPage::RefNavData);
        case NavInhibit:
            // For this purpose the stored line is the inhibit slot itself; for an alternate it is
            // the index in the list.
            InhibitStation(static_cast<NavInhibitSlot>(g_PendingEntry.line), chosen);
            return select.Show(InitRefPage::NavOptions);
        case Alternate: SetAlternate(g_PendingEntry.line, chosen); return select.Show(InitRefPage::AlternateDests);
        case RteWaypoint:
            // Goes by index rather than by the copy, so the candidate list must still be the one
            // shown. The waypoints page returns even if the insertion fails.
            if (!InsertSelectedWaypoint(select.cdu, index, g_PendingEntry.insertAfter)) select.Reject();
            return select.Show(RtePage::Waypoints);
        case LegsWaypoint:
        case LegsBearingDistance:
        case LegsFirstPlace:
        case LegsSecondPlace: return ResumeLegsEntry(select, chosen.position);
        case FixIdent:
        case FixBearingDistance:
        case FixFirstPlace:
        // A fix entry needs the whole candidate, while LEGS and hold entries need only its
        // position.
        case FixSecondPlace: return ResumeFixEntry(select, chosen);
        case HoldIdent:
        case HoldBearingDistance:
        case HoldFirstPlace:
        case HoldSecondPlace: return ResumeHoldEntry(select, chosen.position);
    }
}
