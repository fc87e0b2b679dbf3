#pragma once

#include <cstdint>

#include "Tool/loads/load_plan.h"

// The three ready-made payloads. None touches the fuel.
namespace rigwright {

// Written out, so that a seed gives the same loads on every system.
class RandomDraws {
public:
    explicit RandomDraws(std::uint32_t seed) : m_state(seed) {}

    // From 0 to 32767.
    int Next() {
        m_state = m_state * 214013 + 2531011;
        return static_cast<int>(m_state >> 16 & 0x7FFF);
    }

    int Below(int limit) { return Next() % limit; }

private:
    std::uint32_t m_state;
};

// The given seat of the map, or when it is taken the next free one aft of it, going on from the front. The cabin
// must have a free seat.
void PlaceRandomPassenger(Variant variant, VariantLoad& load, int row, int seat);

void LoadEmpty(Variant variant, VariantLoad& load);
void LoadFull(Variant variant, VariantLoad& load);
void LoadRandom(Variant variant, VariantLoad& load, RandomDraws& draws);

} // namespace rigwright
