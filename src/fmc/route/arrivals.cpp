/*
 * Turns a pick on the arrivals page into a STAR, or into the transition that leads to it, and
 * builds its legs in the shown route. SelectArrival takes the first pick as the STAR and a later
 * one as the transition; either way a route edit begins first, the choice is recorded next, and
 * the legs are changed last, because they are built from the recorded procedure. The remaining
 * public functions serve the choice of an approach too, which can call for another variant of a
 * STAR that is already in the route.
 */
#include "fmc/route/arrivals.h"

#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/editing.h"
#include "fmc/route/procedure_chain.h"
#include "fmc/route/procedure_checks.h"
#include "fmc/route/procedure_selection.h"
#include "fmc/route/route_airports.h"
#include "fmc/route/route_lists.h"
#include "outputs/fmc_messages.h"
#include "state/cdu/scratchpad.h"
#include "state/nav/database.h"
#include "state/route/route.h"

namespace {

// One of the two labels is enough: InsertStar gives a STAR's first leg the kind Direct, so that
// leg is known by its segment instead.
bool BelongsToStarOrTransition(const RouteLeg& leg) {
    return IsOneOf(leg.segment, SegmentSource::Star, SegmentSource::StarTransition) ||
           IsOneOf(leg.kind, LegKind::Star, LegKind::StarTransition);
}

bool BelongsToApproach(const RouteLeg& leg) {
    return IsOneOf(leg.segment, SegmentSource::Approach, SegmentSource::ApproachTransition) || HasApproachKind(leg);
}

// Gives the leg before which the new STAR goes; null is the end of the route.
RouteLeg* EraseOldStar(RouteList& route) {
    RouteLeg* leg = route.First();
    if (leg && (BelongsToStarOrTransition(*leg) || BelongsToApproach(*leg))) {
        // A route that opens with arrival legs has no en-route part in front to hang the new STAR
        // on. If something other than an approach is left at the head, the STAR goes behind that
        // one leg.
        leg = EraseWhile(leg, BelongsToStarOrTransition);
        RestartRouteIfFirst(leg);
        return !leg || BelongsToApproach(*leg) ? leg : leg->next;
    }

    while (leg && !BelongsToStarOrTransition(*leg) && !HasApproachKind(*leg)) leg = leg->next;
    // Taken before anything is erased, while the leg in front of the old STAR can still be
    // reached.
    RouteLeg* const anchor = leg ? leg->prev : route.Last();
    leg = EraseWhile(leg, [](const RouteLeg& old) { return BelongsToStarOrTransition(old) || IsDiscontinuity(&old); });
    // The search above stops at an approach kind, so it walks past an approach leg that is marked
    // by its segment alone. That leg is then the anchor, and the STAR has to go in front of it to
    // stay ahead of the whole approach.
    return anchor && BelongsToApproach(*anchor) ? anchor : leg;
}

void InsertStar(Side cdu, const Procedure& star, RouteLeg* before) {
    const Chain chain = InsertChain(before, star.legs, {star.name, LegKind::Star, SegmentSource::Star});
    if (!chain.first) return;
    SetOffFromRouteBefore(*chain.first);
    // LeadsInto later finds this leg by the kind of the one behind it.
    ChangeKind(*chain.first, LegKind::Direct, kDirectVia);
    // A STAR whose last leg has no position of its own gets no discontinuity behind it.
    if (IsValidPosition(star.legs.back().position)) InsertDiscontinuity(ShownRoute(), chain.last, before);
    ShowOnLegsPage(cdu, *chain.last);
}

void ChooseStar(Side cdu, RouteEnd end, const std::string& name) {
    g_DepArrPageNumber[cdu] = 1;
    g_DepArrPageState[cdu].procedureChosen = true;
    RouteList& route = BeginRouteEdit(cdu);

    const ProcedureFileType stars = ArrivalListsOf(end).stars;
    // A runway picked on this page narrows the search to the STAR's variant for that runway;
    // otherwise the name alone decides.
    const std::string runway = g_DepArrPageState[cdu].runwayChosen ? ChosenLandingRunway(g_DepArrView[cdu]) : "";
    ChosenProcedure(stars) = runway.empty() ? FindProcedure(stars, name) : FindProcedure(stars, name, runway);
    ClearOtherArrival(end);
    CheckStarFitsRunway(cdu);

    RouteLeg* const before = EraseOldStar(route);
    // If no procedure was found, the old STAR is gone all the same and nothing takes its place.
    if (ChosenProcedure(stars)) InsertStar(cdu, *ChosenProcedure(stars), before);
    if (end == RouteEnd::Origin) ReturnToOrigin(cdu);
}

bool IsStarLeg(const RouteLeg* leg) {
    return leg && (leg->segment == SegmentSource::Star || leg->kind == LegKind::Star);
}

// A STAR's first waypoint is flown direct.
bool LeadsInto(const RouteLeg& leg, LegKind kind) {
    return leg.kind == LegKind::Direct && leg.next && leg.next->kind == kind;
}

// Gives the leg before which the transition goes: in a route without a STAR, the last one.
RouteLeg* RelabelStar(RouteList& route, const std::string& via) {
    RouteLeg* first = route.First();
    while (first && !IsStarLeg(first) && !LeadsInto(*first, LegKind::Star)) first = first->next;
    if (!first) return route.Last();

    // The first leg is relabelled even if it is the direct one in front of the STAR, which
    // IsStarLeg may not recognise. The loop ends at the first leg after it that is not the STAR's,
    // or at the end of the route.
    for (RouteLeg* leg = first; leg == first || IsStarLeg(leg); leg = leg->next) {
        Relabel(*leg, LegKind::StarTransition, via);
    }
    // Steps back over transition legs that already stand here, so that the new ones go in front of
    // them and not between them and the STAR.
    while (first->prev &&
           (first->prev->kind == LegKind::StarTransition || LeadsInto(*first->prev, LegKind::StarTransition))) {
        first = first->prev;
    }
    return first;
}

void ChooseStarTransition(Side cdu, RouteEnd end, const std::string& name) {
    g_DepArrPageNumber[cdu] = 1;
    g_DepArrPageState[cdu].transitionChosen = true;
    RouteList& route = BeginRouteEdit(cdu);

    const ArrivalLists lists = ArrivalListsOf(end);
    const ProcedureRef transition = ChooseTransition(lists.starTransitions, lists.stars, name);
    if (!transition) return;
    const std::string via = transition->runwayOrProcedure + "." + name;
    const ChainStyle style{via, LegKind::StarTransition, SegmentSource::StarTransition};
    RestartRouteIfFirst(InsertChain(RelabelStar(route, via), transition->legs, style).first);
}

} // namespace

void SelectArrival(Side cdu, int row) {
    const std::string name = OfferedText(cdu, row);
    if (const auto end = ArrivalAirportOf(g_DepArrView[cdu]); end && !name.empty()) {
        if (!g_DepArrPageState[cdu].procedureChosen) {
            ChooseStar(cdu, *end, name);
        } else if (OffersTransition(cdu, row)) {
            ChooseStarTransition(cdu, *end, name);
        }
    }
    FinishProcedureChoice(cdu);
}

void ClearOtherArrival(RouteEnd end) {
    ClearArrivalChoices(ShownRouteCopy(), end == RouteEnd::Origin ? RouteEnd::Destination : RouteEnd::Origin);
}

void CheckStarFitsRunway(Side cdu) {
    constexpr std::string_view kMessage = "ARR N/A FOR RUNWAY";
    if (MatchStarToApproachRunway(g_DepArrView[cdu])) {
        DeleteFmcMessage(MessageClass::Advisory, kMessage);
    } else {
        PostFmcMessageToBoth(MessageClass::Advisory, kMessage);
    }
}

void ReturnToOrigin(Side cdu) {
    const Copy copy = ShownRouteCopy();
    // Checked before the destination is overwritten: one that the airport database does not hold
    // stays as it is, and so does the scratchpad.
    if (!g_AirportDatabase.Find(g_RouteDestination[copy])) return;
    SetDestination(copy, g_RouteOrigin[copy]);
    g_Scratchpad[cdu].clear();
}

void RefitStarToApproach(RouteEnd end) {
    const ArrivalLists lists = ArrivalListsOf(end);
    const ProcedureRef& star = ChosenProcedure(lists.stars);
    const ProcedureRef& approach = ChosenProcedure(lists.approaches);
    if (!star || !approach || star->runwayOrProcedure == approach->runwayOrProcedure) return;
    const ProcedureRef variant = FindProcedure(lists.stars, star->name, approach->runwayOrProcedure);

    RouteLeg* leg = ShownRoute().First();
    while (leg && leg->segment != SegmentSource::Star) leg = leg->next;
    // Both are needed before the first leg is erased, or the route would lose its STAR without
    // getting the variant.
    if (!variant || !leg) return;

    // The new legs are labelled as the old ones were, with a transition's name or without.
    ChainStyle style{star->name, LegKind::Star, SegmentSource::Star};
    // Removes the unbroken run of STAR legs. Afterwards leg is the one behind the run, or null at
    // the end of the route, which is where the variant goes.
    for (; leg && leg->segment == SegmentSource::Star; leg = ShownRoute().Erase(*leg)) {
        // The last ordinary leg decides the labels, since later ones overwrite earlier ones; this
        // keeps the Direct of the first leg from spreading over a longer STAR. Holds and
        // discontinuities do not count.
        if (leg->kind == LegKind::Hold || IsDiscontinuity(leg)) continue;
        style.via = leg->via;
        style.kind = leg->kind;
    }
    InsertChain(leg, variant->legs, style);
}
