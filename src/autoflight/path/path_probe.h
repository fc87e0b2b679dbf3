#pragma once

#include <array>

#include "autoflight/path/path_elements.h"
#include "state/autoflight/lnav.h"
#include "state/perf/path_points.h"

// Is shown the elements of a path in flying order, and finds the nearest one abeam of the aircraft and of each point of
// the vertical profile. Those points are moved onto the path as it goes. Of two equally near elements the first counts.
class PathProbe {
public:
    PathProbe();

    // Defined for a Straight, a PathArc and a CourseLine.
    template <typename Element>
    void MeasureAircraft(const Element& element);
    template <typename Element>
    void PlaceProfilePoints(const Element& element);

    double CrossTrackNm() const { return m_crossTrackNm; }

private:
    static constexpr int kPlacedPerTable = 10;
    static constexpr double kFarthestFromPathNm = 25;

    struct ProfilePoint {
        PathPosition* place;
        bool ahead; // in this phase of the flight
        double nearestNm = kFarthestFromPathNm;
    };

    double m_crossTrackNm = kNoCrossTrack;
    std::array<ProfilePoint, 2 + 3 * kPlacedPerTable> m_points{};
};
