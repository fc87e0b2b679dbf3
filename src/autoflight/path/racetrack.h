#pragma once

#include "autoflight/path/path_elements.h"
#include "state/route/route_leg.h"

// A holding pattern, in flying order from its fix.
struct Racetrack {
    PathArc outboundTurn;
    Straight outbound;
    PathArc inboundTurn;
    Straight inbound;
};

inline bool IsHoldWithPattern(const RouteLeg* leg) { return leg && leg->kind == LegKind::Hold && leg->hold; }

// A hold that is not to the right is flown to the left.
constexpr TurnDirection SideOf(const HoldRecord& hold) {
    return hold.turnDirection == TurnDirection::Right ? TurnDirection::Right : TurnDirection::Left;
}

Racetrack RacetrackAt(LatLon fix, const HoldRecord& hold, double radiusNm, double legNm);

// The pattern that LNAV steers by and sequences: the one that the map draws and the cross-track measures, turned at the
// present ground speed.
Racetrack FlownRacetrack(const RouteLeg& leg);

// The length of the straight legs of a pattern to scale. Those of the timed hold being flown are stretched to the
// shortest length allowed, in the routes too.
double RacetrackLegNm(const RouteLeg& leg, bool beingFlown);

// Gives the hold at the head of the active and the guidance route the leg length for the present speed and wind.
void MeasureHoldLegs(const HoldRecord& hold);
