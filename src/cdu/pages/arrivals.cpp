/*
 * Builds the two columns of the ARRIVALS page, STARs on the left and approaches with runways on
 * the right, and hands them to WritePickLists, which cuts out the page that is shown. What each
 * column holds follows from the flags in g_DepArrPageState: before a choice it lists what is on
 * offer, after it the choice and what can be picked next. The columns affect each other, since a
 * picked runway narrows the STARs and a picked STAR narrows the approaches. State is kept per CDU,
 * so two CDUs can be at different stages of the same route.
 */
#include <algorithm>

#include "cdu/pages/dep_arr.h"
#include "cdu/tables/route_pages.h"
#include "common/text.h"
#include "fmc/route/procedure_selection.h"
#include "nav/approach_names.h"
#include "state/cdu/page_numbers.h"
#include "state/persistence/options.h"
#include "state/route/route_status.h"

namespace {

constexpr char kStars[] = " STARS";
constexpr char kStarTransitions[] = " TRANS";
constexpr char kApproaches[] = "APPROACHES";
constexpr char kApproachTransitions[] = "TRANS";
constexpr char kRunways[] = "RUNWAYS";
constexpr int kLeftMarkerColumn = 7;
constexpr int kRightMarkerColumn = 12;
constexpr int kMarkerLength = 5;
// Positions 0 and 1 belong to the approach and its G/S line, which ChosenApproachLines puts in
// even when it is blank.
constexpr std::size_t kFirstApproachTransitionPosition = 2;

constexpr double kShortestExtensionNm = 1;
constexpr double kShallowestPathDeg = 1;

PickList StarColumn(Side cdu) {
    const DepArrView view = g_DepArrView[cdu];
    const DepArrPageState& state = g_DepArrPageState[cdu];
    const ArrivalLists lists = ArrivalListsOf(view);
    if (!state.procedureChosen) {
        // A STAR can be listed once for each runway it serves. With the runway known, its own
        // variants are offered; otherwise each name is offered once.
        const auto offered = state.runwayChosen ? ProceduresBelongingTo(lists.stars, ChosenLandingRunway(view))
                                                : DistinctProcedures(lists.stars);
        return ProcedureLines(kStars, offered, lists.stars, kLeftMarkerColumn);
    }

    PickList list{{kStars, ChosenProcedureName(lists.stars), ChoiceMarker(), kLeftMarkerColumn}};
    if (state.transitionChosen) {
        list.push_back(
            {kStarTransitions, ChosenProcedureName(lists.starTransitions), ChoiceMarker(), kLeftMarkerColumn});
    } else {
        AddTransitions(list, kStarTransitions, lists.stars, lists.starTransitions);
        // A size of 1 means that AddTransitions found nothing to put under the STAR.
        if (list.size() == 1) list.push_back({kStarTransitions, kNothingListed});
    }
    // The heading also stands on a page that begins just after the last transition.
    list.push_back({kStarTransitions, ""});
    return list;
}

// A long name pushes its marker to the left.
PickLine ApproachLine(const Procedure& approach, const std::string& marker) {
    // The marker has to fit between the name and the end of the line. With 24 columns, a name of 9
    // characters leaves 24 - 9 - 5 = 10, so the marker starts at 10 instead of 12.
    const int room = kCduColumns - static_cast<int>(approach.ident.size()) - kMarkerLength;
    return {kApproaches, approach.ident, marker, std::min(kRightMarkerColumn, room), approach.name};
}

// By the variant that is chosen, or one that is listed after it.
bool ChosenStarServes(ProcedureFileType stars, const std::string& runway) {
    const ProcedureRef& star = ChosenProcedure(stars);
    // The runways are compared as text, which relies on the variants being listed in that order.
    // If 27L is the chosen variant, an approach to 09 is refused even where the STAR has a variant
    // for 09.
    return star && runway >= star->runwayOrProcedure && FindProcedure(stars, star->name, runway);
}

void AddApproaches(PickList& list, Side cdu) {
    const ArrivalLists lists = ArrivalListsOf(g_DepArrView[cdu]);
    // Until it is picked on the page, the approach of a modified route reads as active too.
    const char* marker = g_RouteActivated ? kActiveMarker : kSelectedMarker;
    for (const ProcedureRef& approach : DistinctProcedures(lists.approaches)) {
        if (g_DepArrPageState[cdu].procedureChosen && !ChosenStarServes(lists.stars, approach->runwayOrProcedure))
            continue;
        // The line shows the ident but carries the name as well, because the name is what a key
        // press picks by and what the chosen approach is matched on.
        list.push_back(ApproachLine(*approach, approach->name == ChosenProcedureName(lists.approaches) ? marker : ""));
    }
}

int ChosenRunwayIndex(DepArrView view) {
    const auto end = ArrivalAirportOf(view);
    // An arrival airport that is not an end of the route has no chosen runway. LandingColumn
    // relies on kNoValue being negative.
    return end ? g_ChosenApproachRunway[ShownRouteCopy()][*end] : kNoValue;
}

void AddRunways(PickList& list, Side cdu) {
    const DepArrView view = g_DepArrView[cdu];
    const char* marker = g_RouteModPending ? kSelectedMarker : kActiveMarker;
    // The count starts at 1, and the first negative index ends the list.
    for (int n = 1, index; (index = DepArrLineToIndex(cdu, n)) >= 0; ++n) {
        const bool chosen = index == ChosenRunwayIndex(view);
        list.push_back(
            {kRunways, RunwayAt(RunwayTableOf(view), index).runway, chosen ? marker : "", kRightMarkerColumn});
    }
}

bool HasGlideSlopeChoice(RouteEnd end) {
    const ProcedureRef& approach = ChosenApproach(end, ShownRouteCopy());
    // Of the approaches flown along a beam, those named ILS or LOC are left out, so they bring up
    // no G/S choice.
    return approach && NamesBeamApproach(approach->name) && !IsOneOf(Slice(approach->name, 0, 3), "ILS", "LOC");
}

PickLine GlideSlopeLine() {
    // The blank line still takes its place in the list, which keeps the transitions starting at
    // position 2.
    if (!g_Options.withIan || !std::ranges::any_of(kValuesOf<RouteEnd>, HasGlideSlopeChoice)) return {};
    const bool on = g_ApproachGlideSlopeOn[ShownRouteCopy()];
    // Green marks the setting in force and small type the other one.
    return {"G/S ", (on ? Green("ON") + "/" + Small("OFF") : Small("ON") + "/" + Green("OFF")) + ">"};
}

PickList ChosenApproachLines(Side cdu, const Procedure& approach) {
    const ArrivalLists lists = ArrivalListsOf(g_DepArrView[cdu]);
    PickList list{ApproachLine(approach, ChoiceMarker()), GlideSlopeLine()};
    if (g_DepArrPageState[cdu].approachTransitionChosen) {
        list.push_back(
            {kApproachTransitions, ChosenProcedureName(lists.approachTransitions), ChoiceMarker(), kRightMarkerColumn});
        return list;
    }

    AddTransitions(list, kApproachTransitions, lists.approaches, lists.approachTransitions);
    // On page 1 an approach without transitions gets its -NONE- at position 2. Later pages get one
    // only if the list holds transitions, whether or not they belong to this approach.
    if (g_DepArrPageNumber[cdu] == 1 || !g_ProcedureLists[lists.approachTransitions].empty()) {
        AddNoneIfExhausted(list, cdu, kApproachTransitions, kFirstApproachTransitionPosition);
    }
    return list;
}

PickList ChosenRunwayLines(DepArrView view, RouteEnd end) {
    const double extensionNm = g_RunwayExtension[ShownRouteCopy()][end];
    const double pathDeg = g_FinalPathAngle[ShownRouteCopy()][end];
    // The blank second line puts the extension at 3R and the path angle at 4R. Values below 1 NM
    // or 1 degree count as not entered and show as dashes.
    return {
        {kRunways, ChosenLandingRunway(view), ChoiceMarker(), kRightMarkerColumn},
        {},
        {"RWY EXT", (extensionNm >= kShortestExtensionNm ? Format("%.1f", extensionNm) : "--.-") + Small("NM")},
        {"FPA", pathDeg >= kShallowestPathDeg ? Format("%.2f", pathDeg) : "-.--"},
    };
}

PickList LandingColumn(Side cdu) {
    const DepArrView view = g_DepArrView[cdu];
    PickList list;
    if (!g_DepArrPageState[cdu].runwayChosen) {
        AddApproaches(list, cdu);
        AddRunways(list, cdu);
    } else if (const ProcedureRef& approach = ChosenProcedure(ArrivalListsOf(view).approaches)) {
        list = ChosenApproachLines(cdu, *approach);
    } else if (ChosenRunwayIndex(view) >= 0) {
        // The airport can be dereferenced here because ChosenRunwayIndex gives an index of 0 or
        // more only when there is one.
        list = ChosenRunwayLines(view, *ArrivalAirportOf(view));
    }
    if (list.empty()) list.push_back({kApproaches, kNothingListed});
    return list;
}

} // namespace

void BuildArrivals(const PageWriter& page) {
    // The right column can run to more pages than the STARs. This keeps their heading on a page
    // where the left column has no lines left.
    if (!g_DepArrPageState[page.cdu].procedureChosen) page.Label(CduKey::L1, kStars);
    WritePickLists(page, "ARRIVALS", 15, StarColumn(page.cdu), LandingColumn(page.cdu));
}
