#pragma once

#include <span>
#include <string>

#include "common/side.h"
#include "state/route/procedures.h"
#include "state/route/route_leg.h"

// What the choices of DEPARTURES and ARRIVALS share. All of it works on the shown route.

enum class ChainRule {
    Standard,
    Approach,     // also computes the courses that the file's reader could not work out
    RunwayChange, // computes no course and adds no hold
};

struct ChainStyle {
    std::string via;
    LegKind kind;
    SegmentSource segment;
    ChainRule rule = ChainRule::Standard;
};

// The route legs that a procedure became. There may be none.
struct Chain {
    RouteLeg* first = nullptr;
    RouteLeg* last = nullptr;
};

// Before null is the end of the route. Legs without a position are left out, and a hold becomes its fix and a hold leg.
Chain InsertChain(const RouteLeg* before, std::span<const ProcedureLeg> legs, const ChainStyle& style);

// For a new leg: at the head of the route, it needs a new FROM record.
void RestartRouteIfFirst(const RouteLeg* leg);

// The same, and anywhere else a discontinuity before it, behind which the leg is flown direct to its fix.
void SetOffFromRouteBefore(RouteLeg& leg);

// Erases the run of legs that starts at `leg`, and gives the leg after it.
RouteLeg* EraseWhile(RouteLeg* leg, bool (*matches)(const RouteLeg&));

// Erases them wherever they stand.
void EraseAll(bool (*matches)(const RouteLeg&));

// What the page shows beside the key; empty where it offers nothing.
std::string OfferedText(Side cdu, int row);

// Under the chosen SID or STAR, which has the first line of the first page.
bool OffersTransition(Side cdu, int row);

void FinishProcedureChoice(Side cdu);

// Chooses the transition of that name that belongs to the chosen procedure. When there is none, none is chosen.
ProcedureRef ChooseTransition(ProcedureFileType transitions, ProcedureFileType procedures, std::string_view name);

// A procedure's own leg takes the kind and the name of its transition. A hold keeps its kind, and a discontinuity
// stays as it is.
void Relabel(RouteLeg& leg, LegKind kind, std::string_view via);

// From the approach's transition to the missed approach.
bool HasApproachKind(const RouteLeg& leg);
