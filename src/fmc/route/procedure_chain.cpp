/*
 * Builds a procedure into the shown route. InsertChain converts its legs one by one, skipping
 * those without a position, and returns the first and last leg it placed, both null when there was
 * none. The other functions erase, relabel or set off legs around such a stretch, and
 * FinishProcedureChoice cleans up the list and brings the courses, page entries and winds up to
 * date once the edits are done.
 */
#include "fmc/route/procedure_chain.h"

#include <algorithm>

#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/editing.h"
#include "fmc/route/holds.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "fmc/route/procedure_checks.h"
#include "fmc/route/procedure_selection.h"
#include "fmc/route/route_lists.h"
#include "fmc/route/shown_winds.h"
#include "fmc/route/turns.h"
#include "state/cdu/screen.h"
#include "state/route/route.h"

namespace {

// The files give the length of a hold's legs as miles, or from this value on as ten-thousandths of a minute.
constexpr double kFirstTimeCode = 1000;
constexpr double kTimeCodesPerMinute = 10000;

bool GivesCourse(const ProcedureLeg& leg, ChainRule rule) {
    // These legs do not run straight between two fixes, so their course cannot be worked out from
    // the neighbours.
    if (leg.conditional || IsOneOf(leg.pathType, PathType::TurnArc, PathType::DmeArc, PathType::RadiusArc)) return true;
    return rule == ChainRule::Approach ? leg.course > 0 : leg.course != 0;
}

// A given direction wins. Otherwise only arcs may take one from their coding, and any coded value
// but left or right counts as unset.
TurnDirection CodedTurnDirection(const ProcedureLeg& leg) {
    if (IsGiven(leg.turnDirection)) return leg.turnDirection;
    const bool isArc = !leg.conditional && IsOneOf(leg.pathType, PathType::DmeArc, PathType::RadiusArc);
    const TurnDirection coded = leg.CodedArcDirection();
    return isArc && IsOneOf(coded, TurnDirection::Left, TurnDirection::Right) ? coded : TurnDirection::Unset;
}

RouteLeg ConvertProcedureLeg(const ProcedureLeg& source, const RouteLeg* previous, const ChainStyle& style) {
    RouteLeg leg = NewNamedWaypointLeg(source.fixText, source.position);
    // Copies just the part that both kinds of leg share, so it stands ahead of the lines that set
    // single fields.
    static_cast<LegCoding&>(leg) = source;
    ChangeKind(leg, style.kind, style.via);
    leg.segment = style.segment;
    leg.turnDirection = leg.procTurnDirection = CodedTurnDirection(source);
    if (GivesCourse(source, style.rule)) {
        leg.procCourse = source.course;
    } else {
        leg.course =
            previous && style.rule != ChainRule::RunwayChange ? CourseBetween(previous->fix, leg.fix) : kNoValue;
    }
    return leg;
}

HoldRecord CodedHold(const RouteLeg& fix, double inboundCourse) {
    HoldRecord hold{.inboundCourse = inboundCourse};
    if (fix.turnDirection == TurnDirection::Left) hold.turnDirection = TurnDirection::Left;
    if (fix.distance == 0) {
        hold.legTime = StandardHoldMinutes(fix.altUpper);
    } else if (fix.distance >= kFirstTimeCode) {
        // A distance of 15000 means 1.5 minutes, while 5 means 5 nm and 0 the standard time for
        // the fix's altitude.
        hold.legTime = fix.distance / kTimeCodesPerMinute;
    } else {
        hold.legTime = kNoValue;
        hold.legDistance = std::max(fix.distance, 0.0);
    }
    return hold;
}

// The coded course is that of the hold, not the one to its fix.
RouteLeg& ExpandProcedureHold(RouteLeg& fix, const ProcedureLeg& source) {
    fix.course = kNoValue;
    fix.pathType = fix.flyOver ? PathType::FixedCourse : PathType::GreatCircle;

    // One coded leg becomes two: the fix to fly to and a copy of it that carries the hold. The
    // copy is made after the fix's course is cleared and gets the coded course back.
    RouteLeg& hold = ShownRoute().InsertAfter(&fix, fix);
    hold.kind = LegKind::Hold;
    hold.flyOver = true;
    hold.course = source.course;
    hold.hold = CodedHold(fix, source.course);
    return hold;
}

} // namespace

Chain InsertChain(const RouteLeg* before, std::span<const ProcedureLeg> legs, const ChainStyle& style) {
    Chain chain;
    for (const ProcedureLeg& source : legs) {
        if (!IsValidPosition(source.position)) continue;
        // Every leg goes in ahead of the same `before`, which keeps the flying order.
        chain.last = &ShownRoute().InsertBefore(before, ConvertProcedureLeg(source, chain.last, style));
        if (!chain.first) chain.first = chain.last;
        if (source.pathType == PathType::ProcedureHold && style.rule != ChainRule::RunwayChange) {
            chain.last = &ExpandProcedureHold(*chain.last, source);
        }
    }
    return chain;
}

void RestartRouteIfFirst(const RouteLeg* leg) {
    if (leg && !leg->prev) UpdateFromWaypoint(ShownRouteCopy());
}

void SetOffFromRouteBefore(RouteLeg& leg) {
    RestartRouteIfFirst(&leg);
    InsertDiscontinuity(ShownRoute(), leg.prev, &leg);
}

RouteLeg* EraseWhile(RouteLeg* leg, bool (*matches)(const RouteLeg&)) {
    while (leg && matches(*leg)) leg = ShownRoute().Erase(*leg);
    return leg;
}

// Legs that stood between two discontinuities leave them neighbours, which no route may hold: one stays.
void EraseAll(bool (*matches)(const RouteLeg&)) {
    // An erased leg has no next to read, so Erase supplies the one to go on with.
    for (RouteLeg* leg = ShownRoute().First(); leg;) leg = matches(*leg) ? ShownRoute().Erase(*leg) : leg->next;
    MergeDiscontinuities(ShownRoute());
}

std::string OfferedText(Side cdu, int row) {
    const std::string& text = g_CduDataLineText[cdu][row];
    return text == "-NONE-" ? "" : text;
}

bool OffersTransition(Side cdu, int row) {
    return !OfferedText(cdu, row).empty() && !(g_DepArrPageNumber[cdu] == 1 && row == 0);
}

void FinishProcedureChoice(Side cdu) {
    MergeDiscontinuities(ShownRoute());
    RemoveDuplicateProcedureWaypoints();
    // Courses depend on the neighbouring fixes, so they wait until both clean-ups above have
    // settled the list.
    UpdateLegCourses();
    CountDepArrEntries(cdu);
    PropagateShownCruiseWinds();
}

ProcedureRef ChooseTransition(ProcedureFileType transitions, ProcedureFileType procedures, std::string_view name) {
    const std::string procedure = ChosenProcedureName(procedures);
    // Without a chosen procedure this also clears an earlier choice of transition.
    return ChosenProcedure(transitions) = procedure.empty() ? nullptr : FindProcedure(transitions, name, procedure);
}

void Relabel(RouteLeg& leg, LegKind kind, std::string_view via) {
    if (IsDiscontinuity(&leg)) return;
    // A hold must stay a hold whatever section it joins, so only its via changes.
    ChangeKind(leg, leg.kind == LegKind::Hold ? leg.kind : kind, via);
}

bool HasApproachKind(const RouteLeg& leg) {
    using enum LegKind;
    return IsOneOf(leg.kind, ApproachTransition, Approach, MissedApproach, RunwayExtension, ApproachEnd);
}
