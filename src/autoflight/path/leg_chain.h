#pragma once

#include "state/route/route_list.h"

// A route's legs with its FROM records in front, as far back as those have a position. Each step gives null at an end.
class LegChain {
public:
    explicit LegChain(const RouteList& route)
        : m_head(route.First()), m_from(Placed(route.from)), m_prevFrom(m_from ? Placed(route.prevFrom) : nullptr) {}

    const RouteLeg* First() const {
        if (m_prevFrom) return m_prevFrom;
        return m_from ? m_from : m_head;
    }

    const RouteLeg* Next(const RouteLeg& leg) const {
        if (&leg == m_prevFrom) return m_from;
        return &leg == m_from ? m_head : leg.next;
    }

    const RouteLeg* Previous(const RouteLeg& leg) const {
        if (&leg == m_from) return m_prevFrom;
        return &leg == m_head ? m_from : leg.prev;
    }

    const RouteLeg* NextWithFix(const RouteLeg& leg) const { return FirstWithFix(Next(leg)); }

    // A FROM record: its fix is behind the aircraft.
    bool IsPassed(const RouteLeg& leg) const { return &leg == m_from || &leg == m_prevFrom; }

    const RouteLeg* PreviousWithFix(const RouteLeg& leg) const {
        const RouteLeg* before = Previous(leg);
        while (before && !before->HasFix()) before = Previous(*before);
        return before;
    }

private:
    static const RouteLeg* Placed(const std::optional<RouteLeg>& record) {
        return record && record->HasFix() ? &*record : nullptr;
    }

    const RouteLeg* m_head;
    const RouteLeg* m_from;
    const RouteLeg* m_prevFrom;
};

// No path leads to or from a discontinuity, or a leg that has not been given its kind yet.
inline bool BreaksPath(const RouteLeg& leg) { return leg.kind <= LegKind::Unsettled; }
