#pragma once

#include <vector>

#include "state/nav/lat_lon.h"

// Magnetic courses between pairs of places, for a walk that asks for the same pairs in the same order each time, as
// the refresh of the route's courses does every second. A course depends on nothing but the two places, bit for bit,
// and the variation table; so each answer is kept with the bits of its two places, in the order in which they were
// asked for, and is given again only for the same question at the same place in the next walk. Everything is
// forgotten when the table is loaded again. Used by one thread at a time only, under the module's lock.
class RememberedCourses {
public:
    // For a walk that begins again from its first question.
    void Rewind();

    // The same number as MagneticCourse gives.
    double MagneticCourse(LatLon from, LatLon to);

private:
    struct Answer {
        LatLon from;
        LatLon to;
        double course;
    };

    std::vector<Answer> m_walk;
    std::size_t m_next = 0;
    int m_tableLoads = -1;
};
