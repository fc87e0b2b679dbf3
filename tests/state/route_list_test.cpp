/*
 * Tests the linked list of route legs: its links under edits, what a copy shares with its source,
 * how long a leg keeps its address, and which operations share the allocator's pool. Short strings
 * stand for routes, one letter per leg. RouteOf builds a list from such a string and OutAndBack
 * turns it into text again, so a broken link in either direction shows up as a wrong string.
 */
#include "state/route/route_list.h"

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <utility>

namespace {

RouteLeg Waypoint(char name) {
    RouteLeg leg;
    leg.name = name;
    return leg;
}

RouteList RouteOf(std::string_view names) {
    RouteList route;
    for (char name : names) route.Append(Waypoint(name));
    return route;
}

// The names out along `next`, and back along `prev`. A walk through the list goes out the same way.
std::string OutAndBack(const RouteList& route) {
    std::string walked;
    for (const RouteLeg& leg : route) walked += leg.name;
    std::string names;
    for (const RouteLeg* leg = route.First(); leg; leg = leg->next) names += leg->name;
    EXPECT_EQ(walked, names);
    names += '|';
    for (const RouteLeg* leg = route.Last(); leg; leg = leg->prev) names += leg->name;
    return names;
}

TEST(RouteList, KeepsItsLinksThroughEveryEdit) {
    RouteList route = RouteOf("BD");
    route.InsertAfter(nullptr, Waypoint('A'));
    const RouteLeg& c = route.InsertBefore(route.Last(), Waypoint('C'));
    route.InsertAfter(route.Last(), Waypoint('E'));
    EXPECT_EQ(OutAndBack(route), "ABCDE|EDCBA");

    *route.First()->next = *route.Last();
    // Assigning one leg to another copies its contents and leaves its links alone: B turns into a
    // second E in B's place, and the walk still goes on to C.
    EXPECT_EQ(OutAndBack(route), "AECDE|EDCEA");

    // The end of the range is not erased. A and the second leg go, C stays, and so the reference c
    // remains good for the calls below.
    route.Erase(route.First(), &c);
    EXPECT_EQ(route.Erase(*c.next), route.Last());
    EXPECT_EQ(OutAndBack(route), "CE|EC");

    route.Erase(c.next, nullptr);
    EXPECT_EQ(OutAndBack(route), "C|C");
    EXPECT_EQ(route.Erase(c), nullptr);
    EXPECT_TRUE(route.Empty());
}

TEST(RouteList, ACopySharesOnlyTheIdentityOfItsLegs) {
    RouteList active = RouteOf("ABC");
    active.Last()->hold.emplace();
    active.from = *active.First();

    RouteList mod = RouteOf("XY");
    mod = active;
    mod.Find(active.Last()->tag)->hold->legTime = 2;
    mod.Erase(*mod.First());

    EXPECT_EQ(OutAndBack(mod), "BC|CB");
    // A copied leg keeps its tag, which is why a tag taken from active can be looked up in mod.
    EXPECT_EQ(mod.Find(active.First()->tag), nullptr);
    EXPECT_EQ(mod.from->name, "A");
    // from holds a leg of its own, so it outlasts the erasure of A and has no neighbours.
    EXPECT_EQ(mod.from->next, nullptr);
    EXPECT_EQ(OutAndBack(active), "ABC|CBA");
    EXPECT_EQ(active.Last()->hold->legTime, 1);
}

// The legs keep their places, and the memory that they lie in, for as long as any list holds them.
TEST(RouteList, ItsLegsOutliveTheListTheyCameFrom) {
    std::optional<RouteList> source = RouteOf("ABC");
    const RouteLeg* const b = source->First()->next;
    RouteList taken = std::move(*source);
    // A list that was moved from can be filled again, and what it gets must not turn up in taken.
    source->Append(Waypoint('Z'));
    source.reset();
    EXPECT_EQ(taken.First()->next, b);
    EXPECT_EQ(OutAndBack(taken), "ABC|CBA");

    RouteList other = RouteOf("XY");
    const RouteLeg* const y = other.Last();
    std::swap(taken, other);
    EXPECT_EQ(taken.Last(), y);
    EXPECT_EQ(other.First()->next, b);

    // other holds ABC since the swap. Without B and with D after A it becomes ADC, which the copy
    // in taken must keep when other is cleared.
    other.Erase(*b);
    other.InsertAfter(other.First(), Waypoint('D'));
    taken = other;
    other.Clear();
    EXPECT_EQ(OutAndBack(taken), "ADC|CDA");
}

// The pool takes no lock, so only a move may leave two lists drawing on one.
TEST(RouteList, OnlyAMoveSharesThePoolOfItsLegs) {
    using Legs = std::list<int, LegPoolAllocator<int>>;
    Legs original{1, 2};
    Legs assigned{3};
    assigned = original;
    EXPECT_NE(assigned.get_allocator(), original.get_allocator());
    const Legs copied = original;
    EXPECT_NE(copied.get_allocator(), original.get_allocator());

    const LegPoolAllocator<int> pool = original.get_allocator();
    const Legs moved = std::move(original);
    EXPECT_EQ(moved.get_allocator(), pool);
    EXPECT_EQ(assigned, (Legs{1, 2}));
}

} // namespace
