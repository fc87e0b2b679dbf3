/*
 * Handles the line select keys of the departure and arrival index and of the two list pages behind
 * it. The index sets a view for the CDU whose key was pressed, and the list pages read that view
 * to decide whether a line can be picked. After a change of view, a pick or an erase the entries
 * are counted again, so the count always belongs to the list now shown.
 */
#include "cdu/lsk/rte.h"
#include "cdu/tables/route_pages.h"
#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/modification.h"
#include "fmc/route/procedure_files.h"
#include "fmc/route/procedure_selection.h"
#include "fmc/route/route_airports.h"
#include "state/cdu/page_numbers.h"
#include "state/route/route_status.h"

using enum CduKey;

namespace {

// A list opens on its first page, also another airport's: the page last turned to may lie past its end.
void ShowView(Side cdu, DepArrView view) {
    g_DepArrView[cdu] = view;
    CountDepArrEntries(cdu);
    g_DepArrPageNumber[cdu] = 1;
    ShowPage(cdu, ShowsDepartures(view) ? DepArrPage::Departures : DepArrPage::Arrivals);
}

void ShowOtherAirport(const LineSelect& select, DepArrView view, std::initializer_list<ProcedureFileType> lists) {
    if (select.IsEmpty()) return;
    const std::string airport = select.Entry();
    if (airport.size() != kAirportIdentLength) return select.Reject();
    if (!CheckAirportEntry(select)) return;

    // The files and runways have to be in place before ShowView, which counts the entries at once.
    for (ProcedureFileType list : lists) ReadProcedureFile(list, airport);
    g_OtherAirportRunways = RunwaysInDatabaseOrder(airport);
    g_DepArrPageState[select.cdu] = {};
    ShowView(select.cdu, view);
    select.Accept();
}

void OnPrompt(const LineSelect& select) {
    if (select.Offers("ROUTE>")) return select.Show(RtePage::Airports);
    if (!select.IsLeft()) return;

    g_DepArrPageState[select.cdu] = {};
    if (select.Offers("<INDEX")) return select.Show(DepArrPage::Index);
    // Any left prompt other than <INDEX ends up here and erases the modification. The picks were
    // dropped above, so the lists are counted afresh.
    ExecuteOrEraseModification(ModEnd::Erase);
    CountDepArrEntries(select.cdu);
}

void Pick(const LineSelect& select, void (*selection)(Side cdu, int row)) {
    // The state is compared before and after the pick. Only a pick that changed it goes back to
    // page 1; one that changed nothing leaves the page where it was.
    const DepArrPageState before = g_DepArrPageState[select.cdu];
    selection(select.cdu, Index(select.key));
    CountDepArrEntries(select.cdu);
    if (g_DepArrPageState[select.cdu] != before) g_DepArrPageNumber[select.cdu] = 1;
}

} // namespace

void OnDepArrIndexKey(const LineSelect& select) {
    using enum DepArrView;
    using enum ProcedureFileType;
    if (select.key == L1 && select.Offers("<DEP")) return ShowView(select.cdu, OriginDepartures);
    if (select.key == R1 && select.Offers("ARR>")) return ShowView(select.cdu, OriginArrivals);
    if (select.key == R2 && select.Offers("ARR>")) return ShowView(select.cdu, DestinationArrivals);
    if (select.key == L6) return ShowOtherAirport(select, OtherDepartures, {OtherSid, OtherSidTransition});
    if (select.key == R6) {
        ShowOtherAirport(select, OtherArrivals,
                         {OtherStar, OtherStarTransition, OtherApproach, OtherApproachTransition});
    }
}

void OnDeparturesKey(const LineSelect& select) {
    if (IsOneOf(select.key, L6, R6)) return OnPrompt(select);
    // Only the origin's departures can be picked from; in another view the keys beside the list do
    // nothing.
    if (g_DepArrView[select.cdu] != DepArrView::OriginDepartures) return;
    Pick(select, select.IsLeft() ? SelectDeparture : SelectDepartureRunway);
}

void OnArrivalsKey(const LineSelect& select) {
    if (IsOneOf(select.key, L6, R6)) return OnPrompt(select);
    if (ArrivalAirportOf(g_DepArrView[select.cdu])) Pick(select, select.IsLeft() ? SelectArrival : SelectApproach);
}
