/*
 * Finds route legs by tag in a list made at the first search; legs added to the route after that
 * are not seen.
 */
#include "fmc/perf/prediction/legs_by_tag.h"

#include <algorithm>

#include "state/route/route.h"

namespace {

// The table's room, which each user borrows and hands back.
std::vector<std::pair<LegTag, RouteLeg*>> g_Room;

} // namespace

LegsByTag::LegsByTag() { m_legs.swap(g_Room); }

LegsByTag::~LegsByTag() {
    // Clearing keeps the capacity, so the next borrower can fill the table without allocating
    // afresh.
    m_legs.clear();
    m_legs.swap(g_Room);
}

RouteLeg* LegsByTag::Find(LegTag tag) {
    if (!std::exchange(m_walked, true)) {
        for (RouteLeg& leg : g_ActiveRoute) m_legs.emplace_back(leg.tag, &leg);
    }
    const auto place = std::ranges::find(m_legs, tag, &std::pair<LegTag, RouteLeg*>::first);
    return place == m_legs.end() ? nullptr : place->second;
}
