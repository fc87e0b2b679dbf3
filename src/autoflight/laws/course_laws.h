#pragma once

#include <optional>

#include "common/side.h"
#include "state/nav/lat_lon.h"
#include "state/route/leg_coding.h"

// The laws that work out a heading for the aileron laws. Courses and radials are magnetic.

// Flies a course to a fix from so far right of it, and passes the active waypoint once the fix lies behind. False when
// the aircraft is far from the active leg and not heading for it.
bool SteerToCourse(LatLon to, double crossTrackNm, double courseDeg, double bankLimitDeg);

// The heading on which SteerToCourse flies that course from so far right of it.
double CourseHeadingDeg(double crossTrackNm, double courseDeg);

// True once the aircraft has reached the exit radial.
bool SteerAlongArc(LatLon centre, double radiusNm, TurnDirection direction, std::optional<double> exitRadialDeg);

void SteerVorCourse(Side receiver);
void SteerLocalizer(Side receiver);
void SteerIanCourse();
