#pragma once

#include "state/nav/lat_lon.h"
#include "state/route/leg_coding.h"

// The pieces that a lateral path is made of. Bearings are true, and clockwise is positive.

struct Straight {
    LatLon start;
    LatLon end;
};

struct PathArc {
    LatLon centre;
    double radiusNm;
    double startBearing; // from the centre
    double sweepDeg;
    TurnDirection direction;

    LatLon PointAt(double bearing) const;
    LatLon End() const { return PointAt(startBearing + sweepDeg); }
};

// A course that is flown away from a point, or towards it. It goes on for ever beyond its open end.
struct CourseLine {
    LatLon closedEnd;
    LatLon openEnd;
    bool inbound;
};

PathArc ArcFrom(LatLon centre, LatLon start, double sweepDeg);

// A clockwise sweep is a hair wider at both ends.
bool HeadingInArc(double start, double sweepDeg, double heading);

// Whether three distances in nm can be the sides of a triangle.
bool CheckTriangle(double a, double b, double c);

// In the direction of flight.
double DistanceRightOfNm(const Straight& line, LatLon point);
double DistanceRightOfNm(const PathArc& arc, LatLon point);
double DistanceRightOfNm(const CourseLine& line, LatLon point);

// The ends of a line are not abeam of it themselves.
bool IsAbeam(const Straight& line, LatLon point);
bool IsAbeam(const PathArc& arc, LatLon point);
bool IsAbeam(const CourseLine& line, LatLon point);

// The foot of the perpendicular from a point that is abeam.
LatLon FootOn(const Straight& line, LatLon point);
LatLon FootOn(const PathArc& arc, LatLon point);
LatLon FootOn(const CourseLine& line, LatLon point);
