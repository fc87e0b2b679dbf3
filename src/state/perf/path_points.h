#pragma once

#include <array>

#include "state/markers.h"
#include "state/nav/lat_lon.h"

// A place on the route, and the same place moved onto the path as it is drawn, around its turns.
struct PathPosition {
    LatLon position;
    LatLon drawnPosition;
    bool drawn = false; // drawnPosition is set

    LatLon Shown() const { return drawn ? drawnPosition : position; }
};

// Why the descent slows down at a point.
enum class DescentPointKind { None, Approach, Restriction, Constraint };

inline constexpr int kEventPassed = -10000;     // the time of a top of climb or descent that lies behind
inline constexpr double kStepNowDistance = -10; // the distanceFlown of a step point that is reached at once
inline constexpr double kFuelNotPredicted = -10;

// A predicted point of the vertical profile. Distances and times count from the start of the prediction run.
struct VnavPseudoWaypoint : PathPosition {
    double distanceFlown = kNoValue; // nm; this is what the pages show as the distance to the point
    double distanceToGo = kNoValue;  // nm from the point on to the fix of its leg
    int time = kNoValue;             // s; of a step-now point, the time of day
    double fuel = kNoValue;          // kg
    int altitude = kNoValue;         // ft

    DescentPointKind kind = DescentPointKind::None;
    PathPosition second; // of a Restriction point: where its speed is reached
};

inline VnavPseudoWaypoint NoArrivalPoint() {
    VnavPseudoWaypoint point;
    point.fuel = kFuelNotPredicted;
    return point;
}

inline VnavPseudoWaypoint g_TopOfClimbPoint;
inline VnavPseudoWaypoint g_TopOfDescentPoint;
inline VnavPseudoWaypoint g_EndOfDescentPoint;
inline VnavPseudoWaypoint g_DestinationArrivalPoint = NoArrivalPoint();

// A run overwrites its table from the front and empties the rest only when it ends, so the displays never see a gap.
using PathPointTable = std::array<VnavPseudoWaypoint, 20>;

inline PathPointTable g_StepClimbPoints{};
inline PathPointTable g_CruiseClimbPoints{};   // where a climb to another cruise level ends
inline PathPointTable g_CruiseDescentPoints{}; // where a descent to one ends
inline PathPointTable g_DescentPathPoints{};   // the decelerations
inline int g_StepClimbCount = 0;
inline int g_DescentPathPointCount = 0;

inline double g_DistanceToTopOfDescent = kNoValue;  // nm, from the point that the run has reached
inline double g_DisplayedTopOfDescentNm = kNoValue; // from the aircraft; none once passed, 10000 without a route
