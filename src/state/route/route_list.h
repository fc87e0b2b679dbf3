#pragma once

#include <algorithm>
#include <iterator>
#include <list>
#include <optional>
#include <utility>
#include <vector>

#include "state/route/leg_pool.h"
#include "state/route/route_leg.h"

// The legs of a route in flying order, and the two points behind them. It is a value: a copy shares nothing with its
// original. A pointer to a leg holds until that leg is erased or the list is assigned to; keep the leg's tag for
// longer. A walk from begin() to end() holds until a leg is added or erased.
class RouteList {
    using Legs = std::list<RouteLeg, LegPoolAllocator<RouteLeg>>;
    using Place = Legs::iterator;
    using Places = std::vector<Place>;

    // Walks the legs through their places, which are all known before any leg is read: the reads of many legs are
    // then on their way at once, where a walk along the links waits for each leg before it can find the next.
    template <typename Leg>
    class Walk {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = RouteLeg;
        using difference_type = std::ptrdiff_t;
        using pointer = Leg*;
        using reference = Leg&;

        Walk() = default;
        explicit Walk(Places::const_iterator at) : m_at(at) {}

        Leg& operator*() const { return **m_at; }
        Leg* operator->() const { return &**m_at; }
        Walk& operator++() {
            ++m_at;
            return *this;
        }
        Walk operator++(int) { return Walk(m_at++); }
        bool operator==(const Walk& other) const { return m_at == other.m_at; }

    private:
        Places::const_iterator m_at;
    };

public:
    RouteList() = default;
    RouteList(RouteList&&) = default;
    RouteList& operator=(RouteList&&) = default;
    RouteList& operator=(const RouteList& other) { return *this = RouteList(other); }
    RouteList(const RouteList& other) : from(other.from), prevFrom(other.prevFrom) {
        m_places.reserve(other.m_places.size());
        for (const RouteLeg& leg : other) Append(leg);
    }

    Walk<RouteLeg> begin() { return Walk<RouteLeg>(m_places.cbegin()); }
    Walk<RouteLeg> end() { return Walk<RouteLeg>(m_places.cend()); }
    Walk<const RouteLeg> begin() const { return Walk<const RouteLeg>(m_places.cbegin()); }
    Walk<const RouteLeg> end() const { return Walk<const RouteLeg>(m_places.cend()); }

    bool Empty() const { return m_legs.empty(); }
    int Size() const { return static_cast<int>(m_legs.size()); }

    // These give null when there is no such leg.
    RouteLeg* First() { return Empty() ? nullptr : &m_legs.front(); }
    RouteLeg* Last() { return Empty() ? nullptr : &m_legs.back(); }
    RouteLeg* Find(LegTag tag) {
        return FindIf([tag](const RouteLeg& leg) { return leg.tag == tag; });
    }
    RouteLeg* Find(LegKind kind) {
        return FindIf([kind](const RouteLeg& leg) { return leg.kind == kind; });
    }
    const RouteLeg* First() const { return Empty() ? nullptr : &m_legs.front(); }
    const RouteLeg* Last() const { return Empty() ? nullptr : &m_legs.back(); }
    const RouteLeg* Find(LegTag tag) const { return const_cast<RouteList&>(*this).Find(tag); }
    const RouteLeg* Find(LegKind kind) const { return const_cast<RouteList&>(*this).Find(kind); }

    // Counted from 0 as the LEGS pages list them: without the airways that still lack their end.
    RouteLeg* Listed(int number) {
        return FindIf([&number](const RouteLeg& leg) { return !leg.IsOpenAirway() && number-- <= 0; });
    }

    // Before null is the end of the route.
    RouteLeg& InsertBefore(const RouteLeg* next, RouteLeg leg) {
        const auto index = IndexOf(next);
        const auto place = m_legs.insert(PlaceAt(index), std::move(leg));
        m_places.insert(m_places.begin() + index, place);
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
        const auto begin = IndexOf(first);
        const auto end = IndexOf(stop);
        const Place after = m_legs.erase(PlaceAt(begin), PlaceAt(end));
        m_places.erase(m_places.begin() + begin, m_places.begin() + end);
        LinkToPrevious(after);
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
    template <typename Predicate>
    RouteLeg* FindIf(Predicate matches) {
        const auto place = std::find_if(begin(), end(), matches);
        return place == end() ? nullptr : &*place;
    }

    // The number of legs for null, or for a leg that is not in the list.
    std::size_t IndexOf(const RouteLeg* leg) const {
        if (!leg) return m_places.size();
        const auto found =
            std::find_if(m_places.begin(), m_places.end(), [leg](Place place) { return &*place == leg; });
        return static_cast<std::size_t>(found - m_places.begin());
    }

    Place PlaceAt(std::size_t index) { return index < m_places.size() ? m_places[index] : m_legs.end(); }

    void LinkToPrevious(Place place) {
        RouteLeg* const before = place == m_legs.begin() ? nullptr : &*std::prev(place);
        RouteLeg* const after = place == m_legs.end() ? nullptr : &*place;
        if (before) before->next = after;
        if (after) after->prev = before;
    }

    Legs m_legs;
    Places m_places; // of every leg of m_legs, in the same order
};
