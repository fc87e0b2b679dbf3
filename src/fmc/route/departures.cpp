/*
 * Applies the line selections of the DEPARTURES page to the front of the shown route.
 * SelectDeparture takes a SID and then its transition, SelectDepartureRunway the runway, and SID
 * and runway may come in either order. While no runway is chosen, the route gets just the legs at
 * the end of the SID that CommonLegs finds; ChooseRunway later has the departure rebuilt from that
 * runway's variant. The chosen procedures, the runway and the page state are shared with the
 * page's line counting, which runs again after a selection.
 */
#include <algorithm>
#include <cmath>

#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/editing.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/procedure_chain.h"
#include "fmc/route/procedure_selection.h"
#include "fmc/route/route_airports.h"
#include "fmc/route/route_lists.h"
#include "state/route/route.h"

namespace {

constexpr ProcedureFileType kSids = ProcedureFileType::OriginSid;
constexpr ProcedureFileType kTransitions = ProcedureFileType::OriginSidTransition;
// About one metre of latitude, so rounding in the stored positions does not make one fix look like
// two.
constexpr double kSameFixDeg = 1e-5;

bool HasSidKind(const RouteLeg* leg) { return leg && IsOneOf(leg->kind, LegKind::Sid, LegKind::SidTransition); }

// A direct, conditional or other non-great-circle leg counts when a SID leg follows it, as it then
// leads into the SID. The same leg in front of an ordinary waypoint is the crew's and stays.
bool BelongsToOldDeparture(const RouteLeg& leg) {
    const bool mayLeadIn = leg.kind == LegKind::Direct || leg.pathType != PathType::GreatCircle || leg.conditional;
    return leg.IsDeparture() || HasSidKind(&leg) || (mayLeadIn && HasSidKind(leg.next));
}

bool EndsAtSameFix(const ProcedureLeg& a, const ProcedureLeg& b) {
    return a.fixText == b.fixText && std::abs(a.position.lat - b.position.lat) < kSameFixDeg &&
           std::abs(a.position.lon - b.position.lon) < kSameFixDeg;
}

// While the runway is open, only the end that the SID shares with its next variant is known.
std::span<const ProcedureLeg> CommonLegs(const Procedure& sid) {
    for (const ProcedureRef& other : g_ProcedureLists[kSids]) {
        if (other.get() == &sid || other->name != sid.name) continue;
        // Compared from the last leg backwards: variants A B X Y and C X Y agree on Y and X, then
        // differ. base() turns the reverse position back into a forward one, which is X, so the
        // result is X Y. It is empty if even the last fixes differ.
        const auto differing =
            std::mismatch(sid.legs.rbegin(), sid.legs.rend(), other->legs.rbegin(), other->legs.rend(), EndsAtSameFix);
        return {differing.first.base(), sid.legs.end()};
    }
    // With no other variant there is nothing left open by the runway. Either way the result refers
    // to the SID's own legs and is valid only as long as they are.
    return sid.legs;
}

void ShowStartOfRoute(Side cdu) {
    g_LegsStepLine[cdu] = 0;
    g_LegsPageNumber[cdu] = g_DepArrPageNumber[cdu] = 1;
}

void StartRouteWith(std::span<const ProcedureLeg> legs, const std::string& name) {
    // Taken before the insertion, since the first leg is a different one afterwards; the new legs
    // go in front of it and the discontinuity between the two.
    RouteLeg* const rest = ShownRoute().First();
    const Chain chain = InsertChain(rest, legs, {name, LegKind::Sid, SegmentSource::Sid});
    RestartRouteIfFirst(chain.first);
    InsertDiscontinuity(ShownRoute(), chain.last, rest);
}

void ChooseSid(Side cdu, const std::string& name) {
    RouteList& route = BeginRouteEdit(cdu);
    // A reference to the slot, so assigning to it further down replaces the choice itself.
    ProcedureRef& sid = ChosenProcedure(kSids) = FindProcedure(kSids, name);
    if (!sid) return;

    g_DepArrPageState[cdu].procedureChosen = true;
    // The old departure must be gone before the new legs are inserted in front, or it would stay
    // in the route behind them. Its transition goes too, as it was chosen for that SID.
    EraseWhile(route.First(), BelongsToOldDeparture);
    ChosenProcedure(kTransitions) = nullptr;

    std::string& runway = g_RouteOriginRunway[ShownRouteCopy()];
    if (g_DepArrPageState[cdu].runwayChosen) {
        // The lookup above went by name alone and may have found another runway's variant.
        sid = FindProcedure(kSids, name, runway);
        if (sid) StartRouteWith(sid->legs, name);
    } else {
        runway.clear();
        StartRouteWith(CommonLegs(*sid), name);
    }
    ShowStartOfRoute(cdu);
}

void ChooseSidTransition(Side cdu, const std::string& name) {
    RouteList& route = BeginRouteEdit(cdu);
    // Legs that already carry a transition are no longer of kind Sid, so a second one is not added
    // on top.
    if (!ChosenProcedure(kSids) || route.Empty() || route.First()->kind != LegKind::Sid) return;
    const ProcedureRef transition = ChooseTransition(kTransitions, kSids, name);
    if (!transition) return;

    g_DepArrPageState[cdu].transitionChosen = true;
    std::string via;
    RouteLeg* leg = route.First();
    for (; leg && leg->kind == LegKind::Sid; leg = leg->next) {
        // A leg via "ALDER2" becomes "ALDER2.BIRCH" with transition BIRCH. After the loop, leg is
        // the first one past the SID, and the transition is inserted before it with the same via.
        via = leg->via + "." + name;
        ChangeKind(*leg, LegKind::SidTransition, via);
    }
    InsertChain(leg, transition->legs, {via, LegKind::SidTransition, SegmentSource::SidTransition});
    ShowStartOfRoute(cdu);
}

// The chosen SID and transition as they are flown from that runway; neither stays chosen if it has no such SID.
void RebuildDeparture(const std::string& runway) {
    ProcedureRef& sid = ChosenProcedure(kSids);
    ProcedureRef& transition = ChosenProcedure(kTransitions);
    // The same SID in the variant for the new runway.
    if (sid) sid = FindProcedure(kSids, sid->name, runway);
    if (!sid) {
        transition = nullptr;
        return;
    }

    const RouteLeg* const rest = ShownRoute().First();
    ChainStyle style{.via = transition ? sid->name + "." + transition->name : sid->name,
                     .kind = transition ? LegKind::SidTransition : LegKind::Sid,
                     .segment = SegmentSource::Sid,
                     .rule = ChainRule::RunwayChange};
    // Both chains are inserted before the same leg, SID first, so the transition ends up between
    // the SID and the rest of the route.
    InsertChain(rest, sid->legs, style);
    if (const ProcedureRef listed = transition ? FindProcedure(kTransitions, transition->name, sid->name) : nullptr) {
        style.segment = SegmentSource::SidTransition;
        InsertChain(rest, listed->legs, style);
    }
}

void ChooseRunway(Side cdu, const RunwayEntry& runway) {
    g_DepArrPageState[cdu].runwayChosen = true;
    RouteList& route = BeginRouteEdit(cdu);
    g_RouteOriginRunway[ShownRouteCopy()] = runway.runway;
    // Erased before the rebuild, so that this cannot reach the new legs.
    EraseAll([](const RouteLeg& leg) { return leg.IsDeparture(); });
    // The route now starts at the threshold; the record before it belonged to the old start and is
    // dropped.
    route.from = NewFromRecord(runway.threshold, runway.heading);
    route.prevFrom.reset();
    RebuildDeparture(runway.runway);
}

} // namespace

void SelectDeparture(Side cdu, int row) {
    const std::string name = OfferedText(cdu, row);
    if (!name.empty() && g_DepArrView[cdu] == DepArrView::OriginDepartures) {
        if (!g_DepArrPageState[cdu].procedureChosen) {
            ChooseSid(cdu, name);
        } else if (OffersTransition(cdu, row)) {
            ChooseSidTransition(cdu, name);
        }
    }
    // Runs even when nothing was chosen, for example on an empty row.
    FinishProcedureChoice(cdu);
}

void SelectDepartureRunway(Side cdu, int row) {
    const RunwayTable& runways = g_OriginRunways[ShownRouteCopy()];
    if (const int index = RunwayIndex(runways, OfferedText(cdu, row)); index >= 0) ChooseRunway(cdu, runways[index]);
    UpdateLegCourses();
    CountDepArrEntries(cdu);
}
