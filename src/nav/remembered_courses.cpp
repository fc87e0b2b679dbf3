/*
 * Matches a walk of course questions against the answers of the walk before: each call takes the
 * next slot, returns its course if both places agree, and otherwise works the course out and
 * stores it there. Rewind must come before each walk, because the slot number only grows in
 * between.
 */
#include "nav/remembered_courses.h"

#include <bit>
#include <cstdint>

#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"

namespace {

// Bits, not values: 0 and -0 may give different courses.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SamePlace(LatLon a, LatLon b) { return SameBits(a.lat, b.lat) && SameBits(a.lon, b.lon); }

} // namespace

void RememberedCourses::Rewind() {
    m_next = 0;
    if (m_tableLoads != MagVarTableLoads()) {
        m_walk.clear();
        m_tableLoads = MagVarTableLoads();
    }
}

double RememberedCourses::MagneticCourse(LatLon from, LatLon to) {
    const std::size_t question = m_next++;
    if (question < m_walk.size()) {
        const Answer& last = m_walk[question];
        if (SamePlace(last.from, from) && SamePlace(last.to, to)) return last.course;
    }

    // The leading :: reaches the free function; without it this member would call itself without
    // end.
    const Answer answer{from, to, ::MagneticCourse(from, to)};
    // The slot number is never beyond the size, so an append lands in exactly the slot that was
    // asked for.
    if (question < m_walk.size()) {
        m_walk[question] = answer;
    } else {
        m_walk.push_back(answer);
    }
    return answer.course;
}
