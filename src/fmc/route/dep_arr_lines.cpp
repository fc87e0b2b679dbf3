#include <algorithm>

#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/procedure_selection.h"
#include "state/cdu/page_numbers.h"
#include "state/route/route_status.h"

namespace {

constexpr int kLinesPerPage = 5;
constexpr int kInvalidLine = -1;
constexpr int kNoRunwayOnLine = -2;

int CountBelongingTo(ProcedureFileType type, std::string_view runwayOrProcedure) {
    return static_cast<int>(
        std::ranges::count(g_ProcedureLists[type], runwayOrProcedure, &Procedure::runwayOrProcedure));
}

int CountRunways(DepArrView view) { return static_cast<int>(RunwayTableOf(view).size()); }

// The runway variants of a procedure follow each other and share a line.
int CountNames(ProcedureFileType type, bool runwaylessStandAlone = false) {
    int count = 0;
    const Procedure* previous = nullptr;
    for (const ProcedureRef& procedure : g_ProcedureLists[type]) {
        const bool alone = runwaylessStandAlone && procedure->runwayOrProcedure.empty();
        if (alone || !previous || previous->name != procedure->name) ++count;
        previous = alone ? nullptr : procedure.get();
    }
    return count;
}

int CountTransitions(ProcedureFileType transitions, ProcedureFileType procedures) {
    return ChosenProcedure(procedures) ? CountBelongingTo(transitions, ChosenProcedureName(procedures)) : 0;
}

int CountLeftTransitions(const DepArrPageState& state, ProcedureFileType transitions, ProcedureFileType procedures) {
    if (!state.procedureChosen) return 0;
    return state.transitionChosen ? 1 : CountTransitions(transitions, procedures);
}

int CountSids(DepArrView view, const DepArrPageState& state) {
    const ProcedureFileType sids = DepartureListsOf(view).sids;
    if (state.procedureChosen) return 1;
    if (!state.runwayChosen) return CountNames(sids);
    return CountBelongingTo(sids, view == DepArrView::OriginDepartures ? g_RouteOriginRunway[ShownRouteCopy()] : "");
}

int CountDepartureRunways(DepArrView view, const DepArrPageState& state) {
    if (state.runwayChosen) return 1;
    if (!state.procedureChosen) return CountRunways(view);

    // The page draws a line for every variant of the SID, and one for a runway that the airport's table lacks stays
    // blank. These are counted, not only the runways found: with fewer, a real runway drawn on line 6 or later would
    // fall on a page that the count leaves out, and could not be chosen.
    const ProcedureFileType sids = DepartureListsOf(view).sids;
    const ProcedureRef& chosen = ChosenProcedure(sids);
    return chosen ? static_cast<int>(std::ranges::count(g_ProcedureLists[sids], chosen->name, &Procedure::name)) : 0;
}

DepArrLineCounts CountDepartures(DepArrView view, const DepArrPageState& state) {
    const DepartureLists lists = DepartureListsOf(view);
    return {.leftProcedures = CountSids(view, state),
            .leftTransitions = CountLeftTransitions(state, lists.sidTransitions, lists.sids),
            .rightEntries = CountDepartureRunways(view, state)};
}

int CountStars(DepArrView view, const DepArrPageState& state) {
    const ProcedureFileType stars = ArrivalListsOf(view).stars;
    if (state.procedureChosen) return 1;
    if (!state.runwayChosen) return CountNames(stars, true);
    const std::string runway = ChosenLandingRunway(view);
    return CountBelongingTo(stars, "") + (runway.empty() ? 0 : CountBelongingTo(stars, runway));
}

// Those for the runway of the chosen STAR, and of each of its variants that is listed after it.
int CountApproachesFromStar(const ArrivalLists& lists, const Procedure& chosen) {
    int count = 0;
    bool reached = false;
    for (const ProcedureRef& star : g_ProcedureLists[lists.stars]) {
        if (star->name != chosen.name) continue;
        reached = reached || star->runwayOrProcedure == chosen.runwayOrProcedure;
        if (reached) count += CountBelongingTo(lists.approaches, star->runwayOrProcedure);
    }
    return count;
}

// Every runway for which the STAR has a variant, as the page lists them, and not only the runway of the variant that
// was chosen: the page draws a line for each, and with the shorter count the title would leave out the last page and
// the runways drawn there could not be reached.
int CountRunwaysServed(DepArrView view, const Procedure& star) {
    const ProcedureFileType stars = ArrivalListsOf(view).stars;
    return static_cast<int>(std::ranges::count_if(RunwayTableOf(view), [&](const RunwayEntry& runway) {
        return FindProcedure(stars, star.name, runway.runway) != nullptr;
    }));
}

int CountApproachesAndRunways(DepArrView view, const DepArrPageState& state) {
    const ArrivalLists lists = ArrivalListsOf(view);
    if (state.runwayChosen) return 1;
    if (!state.procedureChosen) return CountNames(lists.approaches) + CountRunways(view);
    if (view == DepArrView::OtherArrivals) return CountRunways(view);
    const ProcedureRef& star = ChosenProcedure(lists.stars);
    return star ? CountApproachesFromStar(lists, *star) + CountRunwaysServed(view, *star) : 0;
}

int CountApproachTransitions(const ArrivalLists& lists, const DepArrPageState& state) {
    if (!state.runwayChosen) return 0;
    return state.approachTransitionChosen ? 1 : 1 + CountTransitions(lists.approachTransitions, lists.approaches);
}

DepArrLineCounts CountArrivals(DepArrView view, const DepArrPageState& state) {
    const ArrivalLists lists = ArrivalListsOf(view);
    return {.leftProcedures = CountStars(view, state),
            .leftTransitions = CountLeftTransitions(state, lists.starTransitions, lists.stars),
            .rightEntries = CountApproachesAndRunways(view, state),
            .rightTransitions = CountApproachTransitions(lists, state)};
}

} // namespace

void CountDepArrEntries(Side cdu) {
    const DepArrView view = g_DepArrView[cdu];
    DepArrLineCounts& counts = g_DepArrLineCounts[cdu];
    counts = (ShowsDepartures(view) ? CountDepartures : CountArrivals)(view, g_DepArrPageState[cdu]);
    const int lines =
        std::max(counts.leftProcedures + counts.leftTransitions, counts.rightEntries + counts.rightTransitions);
    g_DepArrPageCount[cdu] = std::max(1, (lines + kLinesPerPage - 1) / kLinesPerPage);
}

int DepArrLineToIndex(Side cdu, int n) {
    if (n < 1 || n >= kMaxAirportRunways) return kInvalidLine;
    const DepArrView view = g_DepArrView[cdu];
    const RunwayTable& runways = RunwayTableOf(view);
    if (!g_DepArrPageState[cdu].procedureChosen) {
        return !ShowsDepartures(view) && n <= std::ssize(runways) ? n - 1 : kInvalidLine;
    }

    const ProcedureFileType stars = ArrivalListsOf(view).stars;
    const ProcedureRef& star = ChosenProcedure(stars);
    for (int index = 0; star && index < std::ssize(runways); ++index) {
        if (FindProcedure(stars, star->name, runways[index].runway) && --n == 0) return index;
    }
    return kNoRunwayOnLine;
}
