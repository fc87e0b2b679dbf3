#pragma once

#include <utility>
#include <vector>

#include "state/route/route_leg.h"

// The active route's legs by their tags, for a step that looks many of them up: the list is walked once, at the first
// look-up, and each one after it reads a short table. No leg may come or go while one of these is in use.
class LegsByTag {
public:
    LegsByTag();
    ~LegsByTag();
    LegsByTag(const LegsByTag&) = delete;
    LegsByTag& operator=(const LegsByTag&) = delete;

    // The first leg with that tag, as the route's own search finds it; null when none has it.
    RouteLeg* Find(LegTag tag);

private:
    std::vector<std::pair<LegTag, RouteLeg*>> m_legs;
    bool m_walked = false;
};
