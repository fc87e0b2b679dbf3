#pragma once

#include "state/nav/lat_lon.h"

// The earth is a sphere on which a nautical mile is a minute of arc. Courses are in degrees. Where there is no such
// point, the result is kNoPosition.

inline constexpr double kNmPerDegree = 60;
inline constexpr double kFeetPerNauticalMile = 6076.11568;
inline constexpr double kMetresPerNm = 1852;

double GreatCircleDistanceNm(LatLon a, LatLon b);

// True; due north is 360.
double InitialCourse(LatLon from, LatLon to);

// The distance and the initial course from one place to many others, each as the two functions above give it. What
// depends on the first place alone is worked out once.
class GreatCirclesFrom {
public:
    struct Way {
        double distanceNm;
        double trueCourse;
    };

    explicit GreatCirclesFrom(LatLon from);
    Way To(LatLon to) const;

private:
    LatLon m_from;
    double m_sinLat;
    double m_cosLat;
};

LatLon DestinationPoint(LatLon start, double trueCourse, double distanceNm);

// The same two with the variation at the start. The course is not brought back into 0 to 360.
double MagneticCourse(LatLon from, LatLon to);
LatLon PointOnMagneticCourse(LatLon start, double magneticCourse, double distanceNm);

// The same direction as a route leg holds it: above 0, which would be no course, and up to 360.
double WrapCourse(double degrees);

// Where two courses cross, if that lies ahead on both.
LatLon CourseIntersection(LatLon fix1, double magneticCourse1, LatLon fix2, double magneticCourse2);

// The first point between start and end that lies on the circle.
LatLon TrackCircleIntersection(LatLon start, LatLon end, LatLon centre, double radiusNm);

// Positive right of the track.
double CrossTrackDistanceNm(LatLon start, LatLon end, LatLon position);

// To the point abeam the position; never negative.
double AlongTrackDistanceNm(LatLon start, LatLon end, LatLon position);
