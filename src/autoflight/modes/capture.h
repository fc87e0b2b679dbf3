#pragma once

#include <optional>

#include "common/side.h"
#include "state/nav/lat_lon.h"

// When a lateral mode may take over.

inline constexpr double kLnavCaptureNm = 3;

// The guidance route's active leg has both its ends.
bool HasGuidanceLeg();

bool IsNearLnavPath();

// Whether LNAV is near its path, or the present heading meets the active leg between its ends.
bool CheckLnavIntercept();

// Whether it is time to turn from a magnetic direction onto the inbound course to a fix. None if they never meet.
std::optional<bool> IsTimeToTurn(double directionDeg, LatLon fix, double courseDeg);

// The same from the present track.
bool IsWithinCourseCaptureDistance(LatLon fix, double courseDeg);

bool CanCaptureVorCourse(Side receiver);
bool CanCaptureLocalizer(Side receiver);
bool CanCaptureIanCourse();
