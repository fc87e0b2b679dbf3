#pragma once

#include <optional>

#include "autoflight/path/path_elements.h"
#include "state/route/route_leg.h"

// The turns from one leg onto the next, as LNAV flies them and the map draws them. A course change is clockwise, from 0
// to 360 degrees; a sweep has the sign of its side.

// An arc, and the points at which the path joins and leaves it.
struct Turn {
    LatLon start;
    PathArc arc;
    LatLon end;
};

inline constexpr double kSmallestTurnDeg = 12;

// A corner sharper than this is flown over, not cut: at cruising speed a fly-by would begin the turn twenty miles and
// more before the fix and pass that far inside it, and a reversal could not be flown by at all. Its turn begins at the
// fix, which the path reaches by a straight line, so it takes no room on the leg before it.
inline constexpr double kSharpestFlyByDeg = 135;

// Either way round.
bool IsTooSharpToFlyBy(double courseChangeDeg);

// At the leg's entered or predicted speed, and its predicted altitude.
double TurnTasKt(const RouteLeg& leg);

// From the corner to either end of a turn that cuts it.
double AnticipationNm(double radiusNm, double turnDeg);

// The same for the turn at the end of a leg; none for one too sharp to fly by.
double AnticipationNm(const RouteLeg& leg, const RouteLeg& next);

// At the fix of `leg`, which the path has left `pathStart` for.
double CourseChangeDeg(const RouteLeg& before, const RouteLeg& leg, const RouteLeg& next, LatLon pathStart);

Turn TurnFrom(LatLon start, double trueCourse, double sweepDeg, double radiusNm);

// None for a slight turn and for one too sharp to fly by. Only a turn to the right can be asked for the long way round.
std::optional<double> FlyBySweepDeg(double courseChangeDeg, TurnDirection asked);

// Cuts the corner at the fix of `leg`. The centre lies on the bisector of the corner.
Turn FlyByTurn(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, double anticipationNm, double fixToCentreNm);

// Begins over the fix of `leg` and rolls out towards that of `next`, on its course. None for a slight turn.
std::optional<Turn> TurnOntoCourse(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg, double tasKt);

// Overshoots the next leg, and turns back onto it.
struct FlyOverTurn {
    PathArc away;
    std::optional<Straight> intercept; // after a turn of 90 degrees or more
    PathArc back;
};

// None for a slight turn and before a short leg.
std::optional<double> FlyOverSweepDeg(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg);

// None unless it is over before the turn from `next` onto `afterNext`, which may be null, begins.
std::optional<FlyOverTurn> FlyOverTurnAt(const RouteLeg& leg, const RouteLeg& next, const RouteLeg* afterNext,
                                         double sweepDeg);

// From the course of `leg` onto that of a vector, beginning at `start`. None for a slight turn.
std::optional<Turn> TurnOntoVector(const RouteLeg& leg, const RouteLeg& vector, LatLon start, double courseChangeDeg);
