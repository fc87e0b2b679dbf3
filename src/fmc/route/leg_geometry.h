#pragma once

#include "state/nav/lat_lon.h"
#include "state/route/route_leg.h"

// These two work on the active, the modified and the guidance route.
void UpdateLegCourses();
void ComputeLegGeometry();

// The point, as far from the target as the aircraft is, from which that magnetic course leads to the target.
LatLon PointOnCourseLineTo(LatLon target, double course);

// While a DIRECT TO is pending, its leg keeps starting at the aircraft.
void UpdateDirectToFromPoint();

// Moves the ends of the active route's conditional legs to where the aircraft will meet their conditions.
void UpdateConditionalLegPositions();

inline constexpr double kNoActiveLegCrossTrack = -10000;

// From the guidance route's active leg, positive to the right.
double ActiveLegCrossTrackNm(LatLon position);

// Where the map draws a leg: at its fix, or on the preview of a lateral offset.
inline LatLon LegDrawPosition(const RouteLeg* leg, bool offsetPreview) {
    if (!leg) return kNoPosition;
    return offsetPreview ? leg->offsetFix : leg->fix;
}
