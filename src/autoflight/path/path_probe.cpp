/*
 * Finds how far the aircraft is off a path, and moves the points of the vertical profile onto it.
 * A probe serves one pass: its nearest distances only shrink, so an element replaces an earlier
 * result only when it is abeam and strictly nearer. The cross-track stays in the probe, while
 * placed points are written straight into the shared tables.
 */
#include "autoflight/path/path_probe.h"

#include <cmath>

#include "state/autoflight/flight_phase.h"
#include "state/systems/position.h"

namespace {

bool IsPredicted(LatLon position) { return IsValidPosition(position) && position != LatLon{0, 0}; }

bool AircraftIsAbeam(const auto& element) { return IsAbeam(element, g_PresentPosition); }

// A direct-to begins just where the aircraft is.
bool AircraftIsAbeam(const Straight& line) {
    // At no distance from the start there is no angle for IsAbeam to judge, and it answers no;
    // hence the test for equality.
    return line.start == g_PresentPosition || IsAbeam(line, g_PresentPosition);
}

} // namespace

PathProbe::PathProbe() {
    g_TopOfClimbPoint.drawn = g_TopOfDescentPoint.drawn = false;
    auto point = m_points.begin();
    *point++ = {&g_TopOfClimbPoint, g_FlightPhase < FlightPhase::Cruise};
    *point++ = {&g_TopOfDescentPoint, !InDescentPhase()};
    for (int i = 0; i < kPlacedPerTable; ++i) {
        *point++ = {&g_StepClimbPoints[i], !InDescentPhase()};
        *point++ = {&g_DescentPathPoints[i], true};
        *point++ = {&g_DescentPathPoints[i].second, true};
    }
}

template <typename Element>
void PathProbe::MeasureAircraft(const Element& element) {
    const double rightNm = DistanceRightOfNm(element, g_PresentPosition);
    if (std::abs(rightNm) < std::abs(m_crossTrackNm) && AircraftIsAbeam(element)) m_crossTrackNm = rightNm;
}

template <typename Element>
void PathProbe::PlaceProfilePoints(const Element& element) {
    for (auto& [place, ahead, nearestNm] : m_points) {
        if (!IsPredicted(place->position)) {
            place->drawnPosition = place->position;
        } else if (ahead) {
            const double offPathNm = std::abs(DistanceRightOfNm(element, place->position));
            // A point 3 nm off one leg and 1 nm off a later one ends up on the later. One that is
            // 25 nm or more from every element is not moved.
            if (offPathNm < nearestNm && IsAbeam(element, place->position)) {
                nearestNm = offPathNm;
                place->drawnPosition = FootOn(element, place->position);
                place->drawn = true;
            }
        }
    }
}

// The template bodies are in this file, so a new kind of element needs its own lines here to link.
template void PathProbe::MeasureAircraft(const Straight&);
template void PathProbe::MeasureAircraft(const PathArc&);
template void PathProbe::MeasureAircraft(const CourseLine&);
template void PathProbe::PlaceProfilePoints(const Straight&);
template void PathProbe::PlaceProfilePoints(const PathArc&);
template void PathProbe::PlaceProfilePoints(const CourseLine&);
