/*
 * Runs the reference navigation data page, which keeps one record per CDU. An ident with a single
 * match is stored at once; with several, the selection page opens and the choice is stored from
 * there. The kind in the record decides what L1 expects: a fix while nothing is shown, otherwise a
 * runway of the shown airport.
 */
#include "state/pages/ref_nav_data.h"

#include "cdu/entries.h"
#include "cdu/lsk/select_desired_wpt.h"
#include "cdu/tables/route_pages.h"
#include "nav/lookup.h"
#include "nav/runway_names.h"

using enum CduKey;

namespace {

void LookUp(const LineSelect& select, SearchType type) {
    // Null means either that the ident was rejected or that the crew must choose first; in both
    // cases TakePlace has done the rest.
    if (const CandidateEntry* place = TakePlace(select, type, SelectPurpose::RefNavData))
        SetRefNavPlace(select.cdu, *place);
}

// "09L" for "RW9L".
std::string RunwayDesignator(std::string_view entry) {
    if (entry.starts_with("RW")) entry.remove_prefix(2);
    // Only a single digit gets the zero: 9 becomes 09, while 27 passes unchanged.
    return (HasForm(entry, "d|dL|dC|dR|dT") ? "0" : "") + std::string(entry);
}

void EnterRunway(const LineSelect& select, RefNavData& shown) {
    const std::string designator = RunwayDesignator(select.Entry());
    const RunwayEntry* runway = IsRunwayDesignator(designator) ? FindRunway(shown.airportIdent, designator) : nullptr;
    if (!runway) return select.Reject(kNotInDatabase);
    shown.runwayIdent = designator;
    // The runway's own elevation and length replace those shown for the airport.
    shown.elevationFt = runway->elevation;
    shown.runwayLengthFt = runway->length;
    select.Accept();
}

void EnterWaypointOrRunway(const LineSelect& select, RefNavData& shown) {
    using enum RefNavKind;
    if (!select.IsDelete()) {
        // Another fix can be looked up only after the shown place has been cleared.
        return shown.kind == None ? LookUp(select, SearchType::Fixes) : EnterRunway(select, shown);
    }
    if (shown.kind == Waypoint) {
        shown.waypointIdent.clear();
        shown.kind = None;
        select.Accept();
    } else if (shown.kind == Airport) {
        // Only the runway goes; the airport stays shown.
        shown.runwayIdent.clear();
        select.Accept();
    }
}

void EnterAirport(const LineSelect& select, RefNavData& shown) {
    if (!select.TakeDelete()) return LookUp(select, SearchType::Airports);
    shown.airportIdent.clear();
    shown.runwayIdent.clear();
    shown.kind = RefNavKind::None;
}

void EnterNavaid(const LineSelect& select, RefNavData& shown) {
    if (!select.TakeDelete()) return LookUp(select, SearchType::Navaids);
    shown.navaidIdent.clear();
    shown.kind = RefNavKind::None;
}

} // namespace

void OnRefNavDataKey(const LineSelect& select) {
    if (select.key == L6) return select.Show(InitRefPage::Index);
    if (select.key == R6) return select.Show(InitRefPage::NavOptions);
    // L6 and R6 are handled above because they work with an empty scratchpad too.
    if (select.IsEmpty()) return;
    RefNavData& shown = g_RefNavData[select.cdu];
    if (select.key == L1) EnterWaypointOrRunway(select, shown);
    if (select.key == L2) EnterAirport(select, shown);
    if (select.key == R1) EnterNavaid(select, shown);
}
