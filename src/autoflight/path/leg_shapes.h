#pragma once

// Which shape a leg and the turn at its end take. LNAV and the map each put these together into a path.

#include <optional>

#include "autoflight/path/leg_chain.h"
#include "autoflight/path/turn_geometry.h"
#include "canvas/geometry.h"

inline constexpr double kSameFixNm = 0.05;

bool TurnBeginsOverFix(const RouteLeg& leg);
// Whether there is no cutting the corner at the fix of `leg`.
bool IsFlownToItsFix(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next);
bool CanTurnOnto(const RouteLeg* next);

// Null unless the map shows the missed approach apart.
const RouteLeg* MissedApproachStart();

// The circle of a turn leg, a radius-to-fix leg or a DME arc.
struct OwnArcs {
    std::optional<PathArc> join;
    Turn turn;
};
std::optional<OwnArcs> OwnArcsOf(const LegChain& legs, const RouteLeg& before, const RouteLeg& leg);

// The arc of a turn leg that is long enough for a fly-by at its end.
std::optional<Turn> TurnBeforeFlyBy(const RouteLeg& before, const RouteLeg& leg);

struct FlyByRoom {
    double anticipationNm;
    bool nextTurns;                    // the next leg ends in a turn too
    std::optional<double> nextShareNm; // what is left for that turn, where the leg is too short for both
};
// `shareNm` is what the turn before has left for this one.
FlyByRoom RoomForFlyBy(const LegChain& legs, const RouteLeg& leg, const RouteLeg& next, double sweepDeg,
                       LatLon pathStart, std::optional<double> shareNm);

// From where a fly-by leaves the line from `pathStart` to where it joins the next leg.
Straight FlyByChord(const RouteLeg& leg, const RouteLeg& next, LatLon pathStart, double anticipationNm);

// The circle that touches both sides of a corner on the map, the first of them at `entry`.
struct MapCircle {
    Point centre;
    double radius;
};
MapCircle CircleInCorner(Point entry, Point corner, Point exit, TurnDirection side);

CourseLine VectorFrom(LatLon start, const RouteLeg& vector);

// The course on which a vector ends, into the fix of `leg`, and the turn there. None where it has no such course.
struct VectorIntercept {
    CourseLine inbound;
    std::optional<Turn> turn;
};
std::optional<VectorIntercept> InterceptAfter(const LegChain& legs, const RouteLeg& vector, const RouteLeg& leg);
