/*
 * Finds the station a procedure leg refers to, by identifier or frequency, and the point where the
 * leg's course meets its radial or distance.
 */
#include "fmc/route/station_legs.h"

#include "nav/geodesy.h"
#include "nav/lookup.h"

bool IsNavaidIdent(std::string_view text) {
    return !text.empty() && text.size() <= 4 && text.front() >= 'A' && text.front() <= 'Z';
}

const NavaidRecord* FindReferenceNavaid(std::string_view text, LatLon reference) {
    if (IsNavaidIdent(text)) return NearestNavaid(text, reference);
    return NearestNavaidOnFrequency(FullFrequencyText(text), "", reference);
}

LatLon StationLegEnd(const LegCoding& leg, LatLon start, LatLon station) {
    constexpr double kLongestDmeLegNm = 200;
    // Without a positive distance the leg ends on the radial; otherwise its course is followed for
    // at most 200 nm.
    if (leg.distance <= 0) return CourseIntersection(start, leg.course, station, leg.radial);
    const LatLon farEnd = PointOnMagneticCourse(start, leg.course, kLongestDmeLegNm);
    return TrackCircleIntersection(start, farEnd, station, leg.distance);
}
