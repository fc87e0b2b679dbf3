/*
 * Draws the RTE pages: the first has the airports, the company route and the flight number, the
 * later ones the route as rows of VIA and TO. WriteFrame gives both kinds the same title, page
 * number and bottom prompts. The data comes from the copy of the route that is being shown, and
 * reverse video marks what differs from the active copy or was inserted while the route was
 * active.
 */
#include <vector>

#include "cdu/line_keys.h"
#include "cdu/pages/route_fields.h"
#include "cdu/tables/route_pages.h"
#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "fmc/route/rte_rows.h"
#include "state/pages/flight_ident.h"
#include "state/perf/perf_init.h"
#include "state/route/airports.h"
#include "state/sim/flight.h"

using enum CduKey;

namespace {

constexpr int kFirstWaypointsPage = 2;

// Zero is a valid entry for the reserves and the cost index, so those two are tested with >= 0.
// The weights and the cruise altitude must be above zero.
bool PerfInitComplete() {
    return g_GrossWeight.active > 0 && g_ZeroFuelWeight.active > 0 && g_Reserves.active >= 0 &&
           g_CostIndex.active >= 0 && g_CruiseAltitude.active > 0;
}

// Follows the order of the preflight: activate the route, complete PERF INIT, then takeoff. In
// flight OFFSET takes over. The prompt is empty while the route cannot be activated yet.
const char* NextStepPrompt() {
    if (!g_RouteActivated) return CanActivateRoute() ? "ACTIVATE>" : "";
    if (!OnGround()) return "OFFSET>";
    return PerfInitComplete() ? "TAKEOFF>" : "PERF INIT>";
}

void WriteFrame(const PageWriter& page, int pageNumber) {
    WriteRouteTitle(page, "RTE");
    page.PageNumber(pageNumber, CountRteRows());
    page.Separator();
    if (g_RouteActivated) page.Data(L6, CanEraseRoute() ? "<ERASE" : "<ALTN DEST");
    page.Data(R6, NextStepPrompt());
}

// While the active copy is the one shown, the two values are equal and nothing is reversed.
CduText ModifiableText(const ActModPair<std::string>& value, const CduText& missing) {
    const std::string& shown = value[ShownRouteCopy()];
    return shown.empty() ? missing : ReverseIf(shown != value.active, shown);
}

// An airway without an end leaves the route as open as a discontinuity does. The pointer is tested
// before the member call because the first leg of a route may have no predecessor.
bool BreaksRoute(const RouteLeg* leg) { return IsDiscontinuity(leg) || (leg && leg->IsOpenAirway()); }

void WriteRow(const PageWriter& page, int line, const RteRow& row) {
    const CduKey left = LeftKey(line);
    const bool afterBreak = BreaksRoute(row.first->prev);
    if (afterBreak) page.Label(left, kRouteDiscontinuityText);

    // These two kinds of leg have no airway or procedure to name, so the VIA side gets dashes.
    const bool hasVia = !IsOneOf(row.first->kind, LegKind::Discontinuity, LegKind::Unsettled);
    page.Data(left, hasVia ? ReverseIf(row.first->marks.insertedWhileActive, row.first->via) : Dashes(6));

    if (BreaksRoute(row.last)) {
        // A row after a break has the break's label line already; its boxes show that it is open too.
        if (!afterBreak) page.Left(LabelRowOf(left), Small("THEN"), 10);
        page.Data(RightKey(line), Boxes("#####"));
    } else {
        page.Data(RightKey(line), WaypointNameText(*row.last, false));
    }
}

} // namespace

void BuildRteAirports(const PageWriter& page) {
    WriteFrame(page, 1);
    page.Line(L1, " ORIGIN", ModifiableText(g_RouteOrigin, Boxes("#####")));
    page.Line(R1, "DEST", ModifiableText(g_RouteDestination, Boxes("#####")));
    page.Line(L2, " CO ROUTE", g_CompanyRoute.empty() ? Dashes(10) : g_CompanyRoute);
    page.Line(R2, "FLT NO.", g_FlightNumber.empty() ? Dashes(8) : g_FlightNumber);
    // A runway is offered only once the shown copy has an origin.
    if (!g_RouteOrigin[ShownRouteCopy()].empty())
        page.Line(L3, " RUNWAY", ModifiableText(g_RouteOriginRunway, Dashes(5)));
}

void BuildRteWaypoints(const PageWriter& page) {
    WriteFrame(page, g_RtePageNumber[page.cdu]);
    page.Label(L1, " VIA");
    page.Label(R1, "TO");

    const std::vector<RteRow> rows = RteRows(ShownRoute());
    // Waypoint rows begin on page 2, which gives index 0; page 3 starts at kRteRowsPerPage. The
    // page number must be at least 2, as a negative product would wrap round in std::size_t.
    const std::size_t firstRow = kRteRowsPerPage * (g_RtePageNumber[page.cdu] - kFirstWaypointsPage);
    int line = 0;
    for (; line < kRteRowsPerPage && firstRow + line < rows.size(); ++line) WriteRow(page, line, rows[firstRow + line]);
    // After the last row one dashed line is left for the next entry. A page that is already full
    // has no room for it.
    if (line < kRteRowsPerPage) {
        page.Data(LeftKey(line), Dashes(6));
        page.Data(RightKey(line), Dashes(6));
    }
}
