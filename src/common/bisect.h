#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>

// Ten halvings are as fine as the FMC resolves anything.
inline constexpr int kBisectionHalvings = 10;

// The middle of what the halvings leave of a range.
constexpr double Bisect(double low, double high, auto answerIsAbove, int halvings = kBisectionHalvings) {
    for (int i = 0; i < halvings; ++i) {
        const double probe = (low + high) / 2;
        (answerIsAbove(probe) ? low : high) = probe;
    }
    return (low + high) / 2;
}

// What a bisection for the probe at which `value > quantity(probe)` stops holding found, and the quantities that
// decided its turns. Another value that lies above each of those that this one was above, and not above the others,
// takes every turn the same way, and so comes to the same answer.
struct SettledBisection {
    double aboveQuantity = -INFINITY;   // the highest of those that the value was above
    double notAboveQuantity = INFINITY; // the lowest of those that it was not above
    double answer = 0;

    bool Holds(double value) const { return value > aboveQuantity && !(value > notAboveQuantity); }
};

// Bisect with answerIsAbove(probe) = value > quantity(probe). A quantity that is not a number is never below the value,
// whatever it is, and needs no noting.
SettledBisection BisectNoting(double low, double high, double value, auto quantity) {
    SettledBisection settled;
    settled.answer = Bisect(low, high, [&](double probe) {
        const double probeQuantity = quantity(probe);
        const bool above = value > probeQuantity;
        if (above && probeQuantity > settled.aboveQuantity) settled.aboveQuantity = probeQuantity;
        if (!above && probeQuantity < settled.notAboveQuantity) settled.notAboveQuantity = probeQuantity;
        return above;
    });
    return settled;
}

// What BisectNoting(0, high, value, quantity) gives where the quantity never falls from one edge to the next of the
// cells that the halvings cut the range into, and each edge is a number that the halvings reach exactly. Each halving
// then turns as the value lies against the quantity at the edge that it probes, and the search ends in the cell whose
// lower edge the value lies above and whose upper edge it does not, with the quantities there the highest and the
// lowest that it notes. That cell is found by a walk over the edges from the one that holds the guess, which asks at
// two or three of them instead of at each halving where the guess is good.
SettledBisection WalkNoting(double high, double value, double guess, auto quantity) {
    constexpr int kCells = 1 << kBisectionHalvings;
    const double cellWidth = high / kCells;
    const double cells = guess / cellWidth;
    int cell = cells > 0 ? static_cast<int>(std::min(cells, kCells - 1.0)) : 0; // and 0 for a guess that is no number
    SettledBisection settled;
    bool upperAsked = false;
    for (; cell > 0; --cell) {
        const double atEdge = quantity(cell * cellWidth);
        if (value > atEdge) {
            settled.aboveQuantity = atEdge;
            break;
        }
        settled.notAboveQuantity = atEdge;
        upperAsked = true;
    }
    for (; !upperAsked && cell + 1 < kCells; ++cell) {
        const double atEdge = quantity((cell + 1) * cellWidth);
        if (!(value > atEdge)) {
            settled.notAboveQuantity = atEdge;
            break;
        }
        settled.aboveQuantity = atEdge;
    }
    settled.answer = (cell + 0.5) * cellWidth;
    return settled;
}

// The last few bisections of a thread, each for its own key: a new one for a key that is kept takes that one's place,
// one for a new key that of the one that served longest ago.
template <typename Key, std::size_t kKept>
class RecentBisections {
public:
    // Nothing to destroy at a thread's end, which would keep the module from unloading.
    static_assert(std::is_trivially_destructible_v<Key>);

    // From the bisection kept for the key when the value takes its turns, else from bisect(), a SettledBisection.
    double Answer(const Key& key, double value, auto sameKey, auto bisect) {
        ++m_asked;
        Kept* place = nullptr;
        for (Kept& kept : m_kept) {
            if (!kept.asked || !sameKey(kept.key, key)) continue;
            kept.asked = m_asked;
            if (kept.settled.Holds(value)) return kept.settled.answer;
            place = &kept;
        }
        if (!place) place = &*std::ranges::min_element(m_kept, {}, &Kept::asked);
        *place = {key, bisect(), m_asked};
        return place->settled.answer;
    }

private:
    struct Kept {
        Key key;
        SettledBisection settled;
        unsigned long long asked = 0; // when it last served; 0 is never
    };

    std::array<Kept, kKept> m_kept{};
    unsigned long long m_asked = 0;
};
