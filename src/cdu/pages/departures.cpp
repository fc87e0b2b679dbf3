/*
 * Builds the DEPARTURES page, with SIDs and their transitions on the left and runways on the
 * right. Runway and SID can be picked in either order, and each pick narrows the other column: a
 * runway leaves the SIDs that belong to it, a SID the runways it is listed for. The flags in
 * g_DepArrPageState say how far the CDU has got, and WritePickLists draws the result.
 */
#include "cdu/pages/dep_arr.h"
#include "cdu/tables/route_pages.h"
#include "fmc/route/route_airports.h"
#include "state/route/route_status.h"

namespace {

constexpr char kSids[] = " SIDS";
constexpr char kTransitions[] = " TRANS";
constexpr int kSidMarkerColumn = 9;
constexpr int kRunwayMarkerColumn = 15;

std::string ChosenRunway(DepArrView view) {
    // The route holds a departure runway for its origin only, so in other views nothing counts as
    // chosen.
    return view == DepArrView::OriginDepartures ? g_RouteOriginRunway[ShownRouteCopy()] : "";
}

PickList SidColumn(Side cdu) {
    const DepArrPageState& state = g_DepArrPageState[cdu];
    const auto [sids, transitions] = DepartureListsOf(g_DepArrView[cdu]);
    if (!state.procedureChosen) {
        const auto offered = state.runwayChosen ? ProceduresBelongingTo(sids, ChosenRunway(g_DepArrView[cdu]))
                                                : DistinctProcedures(sids);
        return ProcedureLines(kSids, offered, sids, kSidMarkerColumn);
    }

    PickList list{{kSids, ChosenProcedureName(sids), ChoiceMarker(), kSidMarkerColumn}};
    if (state.transitionChosen) {
        list.push_back({kTransitions, ChosenProcedureName(transitions), ChoiceMarker(), kSidMarkerColumn});
    } else {
        AddTransitions(list, kTransitions, sids, transitions);
        // The SID itself is at position 0, so its transitions, or the -NONE- in their place, start
        // at position 1.
        AddNoneIfExhausted(list, cdu, kTransitions, 1);
    }
    return list;
}

// A runway that the airport lacks keeps its line, which is blank.
std::vector<std::string> RunwaysOfChosenSid(DepArrView view) {
    const ProcedureFileType sids = DepartureListsOf(view).sids;
    const RunwayTable& table = RunwayTableOf(view);
    std::vector<std::string> runways;
    // A SID has one entry for each runway it serves. Going through them all by name gives the
    // runways in the order of the SID list, not of the runway table.
    for (const ProcedureRef& sid : g_ProcedureLists[sids]) {
        if (sid->name != ChosenProcedureName(sids)) continue;
        runways.push_back(RunwayAt(table, RunwayIndex(table, sid->runwayOrProcedure)).runway);
    }
    return runways;
}

std::vector<std::string> OfferedRunways(DepArrView view, const DepArrPageState& state) {
    // Tested first: once the runway is picked it stands alone, whether or not a SID is picked too.
    if (state.runwayChosen) return {ChosenRunway(view)};
    if (state.procedureChosen) return RunwaysOfChosenSid(view);
    std::vector<std::string> runways;
    for (const RunwayEntry& entry : RunwayTableOf(view)) runways.push_back(entry.runway);
    return runways;
}

PickList RunwayColumn(Side cdu) {
    const DepArrView view = g_DepArrView[cdu];
    PickList list;
    for (const std::string& runway : OfferedRunways(view, g_DepArrPageState[cdu])) {
        // Without the test for a blank name, a blank line would match a route with no runway and
        // get a marker.
        const bool chosen = !runway.empty() && runway == ChosenRunway(view);
        list.push_back({"RUNWAYS", runway, chosen ? ChoiceMarker() : "", kRunwayMarkerColumn});
        list.back().headed = !runway.empty();
    }
    return list;
}

} // namespace

void BuildDepartures(const PageWriter& page) {
    WritePickLists(page, "DEPARTURES", 17, SidColumn(page.cdu), RunwayColumn(page.cdu));
}
