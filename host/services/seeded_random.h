#pragma once

#include <cstdint>
#include <optional>

#include "platform/random.h"

namespace host {

class SeededRandom final : public RandomService {
public:
    explicit SeededRandom(uint32_t seed) : m_state(seed) {}

    void Seed() override {}

    int Next() override {
        m_state = m_state * 6364136223846793005U + 1442695040888963407U;
        return fixed.value_or(static_cast<int>(m_state >> 40 & kRandomMax));
    }

    std::optional<int> fixed; // what every draw gives while it is set

private:
    uint64_t m_state;
};

} // namespace host
