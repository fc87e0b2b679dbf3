#pragma once

#include "state/nav/lat_lon.h"
#include "state/route/leg_coding.h"

constexpr bool IsGiven(TurnDirection direction) { return direction > TurnDirection::None; }

// Clockwise is positive. A turn that is not to the left is flown to the right.
constexpr int TurnSign(TurnDirection direction) { return direction == TurnDirection::Left ? -1 : 1; }
constexpr TurnDirection TurnDirectionOf(double clockwise) {
    return clockwise > 0 ? TurnDirection::Right : TurnDirection::Left;
}

// What to add to a course to look at the centre of a turn.
constexpr double TowardsCentreDeg(TurnDirection direction) { return 90 * TurnSign(direction); }

// The size of the turn from one course or radial to another; a whole circle when they are the same.
constexpr double TurnAngleDeg(double from, double to, TurnDirection direction) {
    const double angle = (to - from) * TurnSign(direction);
    return angle > 0 ? angle : angle + 360;
}

// Whether a turn from one radial to another passes over a third.
bool TurnSweeps(double radial, double from, double to, TurnDirection direction);

// From one point to another, around a centre.
TurnDirection ShorterWayRound(LatLon centre, LatLon from, LatLon to);

// Radii are in nm.
double TurnBankAngle(double courseChangeDeg, double casKt, double altitudeFt); // radians
double TurnRadius(double courseChangeDeg, double tasKt);
double TurnRadiusAtCurrentSpeed(double courseChangeDeg);
