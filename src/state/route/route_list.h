#pragma once

#include <algorithm>
#include <iterator>
#include <list>
#include <optional>
#include <utility>

#include "state/route/leg_pool.h"
#include "state/route/route_leg.h"

// The legs of a route in flying order, and the two points behind them. It is a value: a copy shares nothing with its
// original. A pointer to a leg holds until that leg is erased or the list is assigned to; keep the leg's tag for
// longer.
class RouteList {
    using Legs = std::list<RouteLeg, LegPoolAllocator<RouteLeg>>;

public:
    RouteList() = default;
    RouteList(RouteList&&) = default;
    RouteList& operator=(RouteList&&) = default;
    RouteList& operator=(const RouteList& other) { return *this = RouteList(other); }
    RouteList(const RouteList& other) : from(other.from), prevFrom(other.prevFrom) {
        for (const RouteLeg& leg : other) Append(leg);
    }

    auto begin() { return m_legs.begin(); }
    auto end() { return m_legs.end(); }
    Legs::const_iterator begin() const { return m_legs.begin(); }
    Legs::const_iterator end() const { return m_legs.end(); }

    bool Empty() const { return m_legs.empty(); }
    int Size() const { return static_cast<int>(m_legs.size()); }

    // These give null when there is no such leg.
    RouteLeg* First() { return Empty() ? nullptr : &m_legs.front(); }
    RouteLeg* Last() { return Empty() ? nullptr : &m_legs.back(); }
    RouteLeg* Find(LegTag tag) {
        return FindIf(m_legs, [tag](const RouteLeg& leg) { return leg.tag == tag; });
    }
    RouteLeg* Find(LegKind kind) {
        return FindIf(m_legs, [kind](const RouteLeg& leg) { return leg.kind == kind; });
    }
    const RouteLeg* First() const { return Empty() ? nullptr : &m_legs.front(); }
    const RouteLeg* Last() const { return Empty() ? nullptr : &m_legs.back(); }
    const RouteLeg* Find(LegTag tag) const { return const_cast<RouteList&>(*this).Find(tag); }
    const RouteLeg* Find(LegKind kind) const { return const_cast<RouteList&>(*this).Find(kind); }

    // Counted from 0 as the LEGS pages list them: without the airways that still lack their end.
    RouteLeg* Listed(int number) {
        return FindIf(m_legs, [&number](const RouteLeg& leg) { return !leg.IsOpenAirway() && number-- <= 0; });
    }

    // Before null is the end of the route.
    RouteLeg& InsertBefore(const RouteLeg* next, RouteLeg leg) {
        const auto place = m_legs.insert(PlaceOf(next), std::move(leg));
        LinkToPrevious(place);
        LinkToPrevious(std::next(place));
        return *place;
    }

    // After null is the head of the route.
    RouteLeg& InsertAfter(const RouteLeg* prev, RouteLeg leg) {
        return InsertBefore(prev ? prev->next : First(), std::move(leg));
    }

    RouteLeg& Append(RouteLeg leg) { return InsertBefore(nullptr, std::move(leg)); }

    // Erases the legs from `first` up to, but without, `stop`; null is the end of the route.
    void Erase(const RouteLeg* first, const RouteLeg* stop) {
        LinkToPrevious(m_legs.erase(PlaceOf(first), PlaceOf(stop)));
    }

    // Gives the leg that followed, or null.
    RouteLeg* Erase(const RouteLeg& leg) {
        RouteLeg* const next = leg.next;
        Erase(&leg, next);
        return next;
    }

    // Empties the FROM records too.
    void Clear() { *this = RouteList(); }

    // The point that the first leg starts from, and the one before it. They are not linked and hold no HoldRecord.
    std::optional<RouteLeg> from;
    std::optional<RouteLeg> prevFrom;

private:
    using Place = Legs::iterator;

    template <typename Predicate>
    static RouteLeg* FindIf(Legs& legs, Predicate matches) {
        const auto place = std::find_if(legs.begin(), legs.end(), matches);
        return place == legs.end() ? nullptr : &*place;
    }

    Place PlaceOf(const RouteLeg* leg) {
        if (!leg) return m_legs.end();
        return std::find_if(m_legs.begin(), m_legs.end(), [leg](const RouteLeg& other) { return &other == leg; });
    }

    void LinkToPrevious(Place place) {
        RouteLeg* const before = place == m_legs.begin() ? nullptr : &*std::prev(place);
        RouteLeg* const after = place == m_legs.end() ? nullptr : &*place;
        if (before) before->next = after;
        if (after) after->prev = before;
    }

    Legs m_legs;
};
