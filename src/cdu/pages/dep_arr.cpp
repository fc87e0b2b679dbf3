/*
 * Holds what the DEPARTURES and ARRIVALS pages share, and draws the DEP/ARR index. The two pages
 * build their lists with the helpers here, then WritePickLists puts the five lines of the CDU's
 * current page beside the left and right keys. Both columns turn together, as they use the same
 * page number. The procedures come from g_ProcedureLists and the choices from the shown copy of
 * the route, so those must be up to date before a page is built.
 */
#include "cdu/pages/dep_arr.h"

#include <algorithm>
#include <iterator>

#include "cdu/line_keys.h"
#include "cdu/pages/route_fields.h"
#include "cdu/tables/route_pages.h"

using enum CduKey;

namespace {

constexpr int kPickLinesPerPage = 5;

// Pages count from 1, so page 1 starts at position 0 and page 2 at position 5. The number must
// never be below 1, as the result is unsigned.
std::size_t FirstPositionShown(Side cdu) { return kPickLinesPerPage * (g_DepArrPageNumber[cdu] - 1); }

void WritePickList(const PageWriter& page, const PickList& list, CduKey (*keyOf)(int line)) {
    std::size_t position = FirstPositionShown(page.cdu);
    for (int line = 0; line < kPickLinesPerPage && position < list.size(); ++line, ++position) {
        const PickLine& pick = list[position];
        const CduKey key = keyOf(line);
        if (pick.headed && (line == 0 || pick.heading != list[position - 1].heading)) page.Label(key, pick.heading);
        page.Data(key, pick.text);
        page.Left(DataRowOf(key), pick.marker, pick.markerColumn);
        // Lets a key press find the procedure by name where the line shows something else.
        if (!pick.name.empty()) g_CduDataLineText[page.cdu][Index(key)] = pick.name;
    }
}

bool ShowsOtherAirport(DepArrView view) {
    return IsOneOf(view, DepArrView::OtherDepartures, DepArrView::OtherArrivals);
}

const std::string& AirportOf(DepArrView view) {
    // This airport is not part of the route, so its name is taken from its runway table.
    if (ShowsOtherAirport(view)) return FirstRunway(g_OtherAirportRunways).airport;
    return (view == DepArrView::DestinationArrivals ? g_RouteDestination : g_RouteOrigin)[ShownRouteCopy()];
}

} // namespace

const char* ChoiceMarker() { return RouteTitleStatus() == TitleStatus::Active ? kActiveMarker : kSelectedMarker; }

std::vector<ProcedureRef> DistinctProcedures(ProcedureFileType type) {
    std::vector<ProcedureRef> distinct;
    // Only neighbours are compared, so variants with the same name must stand together in the
    // list. The first of them stands for all.
    std::ranges::unique_copy(g_ProcedureLists[type], std::back_inserter(distinct), {}, &Procedure::name);
    return distinct;
}

std::vector<ProcedureRef> ProceduresBelongingTo(ProcedureFileType type, const std::string& runwayOrProcedure) {
    std::vector<ProcedureRef> belonging;
    for (const ProcedureRef& procedure : g_ProcedureLists[type]) {
        if (procedure->runwayOrProcedure == runwayOrProcedure) belonging.push_back(procedure);
    }
    return belonging;
}

PickList ProcedureLines(const std::string& heading, const std::vector<ProcedureRef>& offered, ProcedureFileType type,
                        int markerColumn) {
    if (offered.empty()) return {{heading, kNothingListed}};
    PickList list;
    for (const ProcedureRef& procedure : offered) {
        const bool chosen = procedure->name == ChosenProcedureName(type);
        list.push_back({heading, procedure->name, chosen ? ChoiceMarker() : "", markerColumn});
    }
    return list;
}

void AddTransitions(PickList& list, const std::string& heading, ProcedureFileType procedures,
                    ProcedureFileType transitions) {
    // Adds nothing while no procedure is chosen, and nothing when the chosen one has no
    // transitions. Callers tell by the size of the list.
    if (!ChosenProcedure(procedures)) return;
    for (const ProcedureRef& transition : ProceduresBelongingTo(transitions, ChosenProcedureName(procedures))) {
        list.push_back({heading, transition->name});
    }
}

void AddNoneIfExhausted(PickList& list, Side cdu, const std::string& heading, std::size_t firstPosition) {
    const std::size_t position = std::max(firstPosition, FirstPositionShown(cdu));
    if (position < list.size()) return;
    // Padding brings the -NONE- to the top of the page in view. With 3 lines and page 2 shown, the
    // position is 5: two blank lines are added, which fall on page 1, and the -NONE- becomes the
    // first line of page 2.
    list.resize(position);
    list.push_back({heading, kNothingListed});
}

void WritePickLists(const PageWriter& page, const std::string& title, int titleColumn, const PickList& left,
                    const PickList& right) {
    const DepArrView view = g_DepArrView[page.cdu];
    page.Right(0, AirportOf(view) + " " + title, titleColumn);
    page.PageNumber(g_DepArrPageNumber[page.cdu], g_DepArrPageCount[page.cdu]);
    WritePickList(page, left, LeftKey);
    WritePickList(page, right, RightKey);

    page.Separator();
    page.Data(L6, CanEraseRoute() ? "<ERASE" : "<INDEX");
    // The ROUTE prompt is kept for airports of the route itself.
    if (!ShowsOtherAirport(view)) page.Data(R6, "ROUTE>");
}

void BuildDepArrIndex(const PageWriter& page) {
    constexpr int kAirportColumn = 10;
    page.Title("DEP/ARR INDEX", 6);
    page.PageNumber(1, 1);

    if (!g_RouteOrigin.active.empty()) {
        page.Data(L1, "<DEP");
        page.Left(DataRowOf(L1), g_RouteOrigin.active, kAirportColumn);
        page.Data(R1, "ARR>");
    }
    // A flight back to its origin needs no second line, because the ARR prompt at 1R already leads
    // to those arrivals.
    if (!IsOneOf(g_RouteDestination.active, "", g_RouteOrigin.active)) {
        page.Left(DataRowOf(L2), g_RouteDestination.active, kAirportColumn);
        page.Data(R2, "ARR>");
    }

    page.Left(LabelRowOf(L6), "<DEP     OTHER      ARR>");
    page.Data(L6, Small("<----"));
    page.Data(R6, Small("---->"));
}
