#include <algorithm>

#include "common/text.h"
#include "fmc/route/arrivals.h"
#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/editing.h"
#include "fmc/route/entry_shapes.h"
#include "fmc/route/procedure_chain.h"
#include "fmc/route/procedure_checks.h"
#include "fmc/route/procedure_selection.h"
#include "fmc/route/route_airports.h"
#include "fmc/route/runway_extension.h"
#include "nav/runway_names.h"
#include "state/cdu/screen.h"
#include "state/persistence/options.h"
#include "state/route/route.h"

namespace {

constexpr int kRow1R = kCduLines;

// A field that ARRIVALS offers under the chosen approach or runway, known by the end of its label.
struct LabelledField {
    int row;
    int labelColumn;
    std::string_view label;
};

constexpr LabelledField kGlideSlopeField{kRow1R + 1, 20, "G/S"};
constexpr LabelledField kExtensionField{kRow1R + 2, 21, "EXT"};
constexpr LabelledField kPathAngleField{kRow1R + 3, 21, "FPA"};

bool IsShown(Side cdu, const LabelledField& field) {
    const auto& cells = g_CduScreen[cdu][2 * (field.row - kRow1R) + 1];
    const auto label = std::span(cells).subspan(field.labelColumn, field.label.size());
    return std::ranges::equal(label, field.label, {}, &CduCell::character);
}

bool HasGlideSlope(const Procedure& approach) {
    return HasAnyShape(Slice(approach.name, 0, 3), {"Idd", "ILS", "Gdd", "IGS", "Jdd", "GLS"});
}

// Without IAN, the aircraft cannot fly a final path of the FMC's own.
void SetGlideSlopeMode(RouteEnd end) {
    const Copy copy = ShownRouteCopy();
    if (!g_Options.withIan) {
        g_ApproachGlideSlopeOn.active = g_ApproachGlideSlopeOn.mod = true;
    } else if (IsLandingChosen(end, copy)) {
        g_ApproachGlideSlopeOn[copy] = ChosenApproach(end, copy) && HasGlideSlope(*ChosenApproach(end, copy));
    }
}

bool BelongsToOldApproach(const RouteLeg& leg) {
    if (leg.segment == SegmentSource::ByHand) return HasApproachKind(leg);
    return IsOneOf(leg.segment, SegmentSource::Approach, SegmentSource::ApproachTransition);
}

RouteLeg* AppendApproach(const Procedure& approach) {
    const ChainStyle style{approach.name, LegKind::Approach, SegmentSource::Approach, ChainRule::Approach};
    const Chain chain = InsertChain(nullptr, approach.legs, style);
    bool runwayPassed = false;
    for (RouteLeg* leg = chain.first; leg; leg = leg->next) {
        if (leg->kind == LegKind::Hold) continue;
        if (runwayPassed) {
            leg->kind = LegKind::MissedApproach;
        } else if (IsRunwayFixName(leg->ident)) {
            leg->kind = LegKind::ApproachEnd;
            runwayPassed = true;
        }
    }
    return chain.first;
}

RouteLeg* AppendRunway(const RunwayEntry& runway) {
    RouteLeg leg = NewWaypointLeg("RW" + runway.runway, runway.threshold);
    leg.kind = LegKind::ApproachEnd;
    leg.segment = SegmentSource::Approach;
    leg.flyOver = true;
    leg.altType = AltType::At;
    leg.altUpper = runway.elevation;
    return &ShownRoute().Append(std::move(leg));
}

// The name is an approach's, or else a runway's.
void NoteLandingChoice(RouteEnd end, const std::string& name) {
    const Copy copy = ShownRouteCopy();
    const ArrivalLists lists = ArrivalListsOf(end);
    const ProcedureRef& approach = ChosenProcedure(lists.approaches) = FindProcedure(lists.approaches, name);
    g_ChosenApproachRunway[copy][end] = approach ? kNoValue : RunwayIndex(RunwaysOf(end)[copy], name);
    g_RunwayExtension[copy][end] = g_FinalPathAngle[copy][end] = kNoValue;
    ChosenProcedure(lists.approachTransitions) = nullptr;
    ClearOtherArrival(end);
}

// Gives the first new leg, or null.
RouteLeg* AppendLanding(RouteEnd end) {
    if (const ProcedureRef& approach = ChosenApproach(end, ShownRouteCopy())) return AppendApproach(*approach);
    const RunwayEntry* runway = RunwayChosenAlone(end);
    return runway ? AppendRunway(*runway) : nullptr;
}

void ChooseLanding(Side cdu, RouteEnd end, const std::string& name) {
    g_DepArrPageNumber[cdu] = 1;
    g_DepArrPageState[cdu].runwayChosen = true;
    RouteList& route = BeginRouteEdit(cdu);
    NoteLandingChoice(end, name);
    SetGlideSlopeMode(end);
    if (!g_DepArrPageState[cdu].procedureChosen) CheckStarFitsRunway(cdu);

    if (route.Find(LegKind::ApproachEnd)) EraseAll(BelongsToOldApproach);
    ClearApproachEndMark();
    if (RouteLeg* first = AppendLanding(end)) {
        SetOffFromRouteBefore(*first);
        ShowOnLegsPage(cdu, *first);
    }
    if (end == RouteEnd::Origin) ReturnToOrigin(cdu);
    RefitStarToApproach(end);
}

bool IsApproachLeg(const RouteLeg& leg) {
    return IsOneOf(leg.kind, LegKind::Approach, LegKind::MissedApproach, LegKind::ApproachEnd) ||
           leg.segment == SegmentSource::Approach;
}

bool IsTransitionLeg(const RouteLeg* leg) {
    return leg && (leg->kind == LegKind::ApproachTransition || leg->segment == SegmentSource::ApproachTransition);
}

// Up to the runway. Gives the leg before which the transition goes; null in a route without an approach, so that the
// transition follows the route's last leg and the route stays: made the route in its place, the transition would throw
// away the crew's flight plan for a few legs that lead nowhere.
RouteLeg* RelabelApproach(RouteList& route, const std::string& via) {
    RouteLeg* first = route.First();
    while (first && !IsApproachLeg(*first)) first = first->next;
    for (RouteLeg* leg = first; leg && (leg == first || leg->kind == LegKind::Approach); leg = leg->next) {
        // An approach that starts at its runway still ends there.
        Relabel(*leg, leg->kind == LegKind::ApproachEnd ? LegKind::ApproachEnd : LegKind::ApproachTransition, via);
    }
    while (first && IsTransitionLeg(first->prev)) first = first->prev;
    return first;
}

void ChooseApproachTransition(Side cdu, RouteEnd end, const std::string& name) {
    g_DepArrPageNumber[cdu] = 1;
    g_DepArrPageState[cdu].approachTransitionChosen = true;
    RouteList& route = BeginRouteEdit(cdu);

    const ArrivalLists lists = ArrivalListsOf(end);
    const ProcedureRef transition = ChooseTransition(lists.approachTransitions, lists.approaches, name);
    if (!transition) return;
    // The approach's own name: its first leg's VIA reads DIRECT behind the discontinuity in front of the approach.
    const std::string via = name + "." + transition->runwayOrProcedure;
    const ChainStyle style{via, LegKind::ApproachTransition, SegmentSource::ApproachTransition, ChainRule::Approach};
    const Chain chain = InsertChain(RelabelApproach(route, via), transition->legs, style);
    RestartRouteIfFirst(chain.first);
    if (chain.first) ShowOnLegsPage(cdu, *chain.first);
}

// The switch and the two entries begin no modification.
void RefineLanding(Side cdu, RouteEnd end, int row) {
    const bool onFirstPage = g_DepArrPageNumber[cdu] == 1;
    const std::string text = g_CduDataLineText[cdu][row];
    if (text.empty() || (onFirstPage && row == kRow1R)) return;

    if (onFirstPage && row == kGlideSlopeField.row && IsShown(cdu, kGlideSlopeField)) {
        bool& glideSlopeOn = g_ApproachGlideSlopeOn[ShownRouteCopy()];
        glideSlopeOn = !glideSlopeOn;
    } else if (!IsShown(cdu, kExtensionField)) {
        ChooseApproachTransition(cdu, end, text);
    } else if (row == kExtensionField.row) {
        EnterRunwayExtension(cdu, end);
    } else if (row == kPathAngleField.row && IsShown(cdu, kPathAngleField)) {
        EnterFinalPathAngle(cdu, end);
    }
}

} // namespace

void SelectApproach(Side cdu, int row) {
    if (const auto end = ArrivalAirportOf(g_DepArrView[cdu])) {
        if (g_DepArrPageState[cdu].runwayChosen) {
            RefineLanding(cdu, *end, row);
        } else if (const std::string name = OfferedText(cdu, row); !name.empty()) {
            ChooseLanding(cdu, *end, name);
        }
    }
    FinishProcedureChoice(cdu);
}
