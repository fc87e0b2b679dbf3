#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

// The last two answers of a function of one number, each with the number that it was asked for. A number is asked
// again only when it has the same bits, so that -0 and 0 are not taken for each other; a NaN is never kept. A new
// answer takes the place of the older one.
class RecentAnswers {
public:
    double Of(double question, auto answer) {
        if (std::isnan(question)) return answer(question);
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(question);
        if (m_kept[0].question == bits) return m_kept[0].answer;
        if (m_kept[1].question == bits) return m_kept[1].answer;
        m_kept[1] = m_kept[0];
        m_kept[0] = {bits, answer(question)};
        return m_kept[0].answer;
    }

private:
    struct Kept {
        std::uint64_t question = std::bit_cast<std::uint64_t>(double(NAN)); // the bits of no number: asked nothing yet
        double answer = NAN;
    };

    std::array<Kept, 2> m_kept{};
};

// Nothing to destroy at a thread's end, which would keep the module from unloading.
static_assert(std::is_trivially_destructible_v<RecentAnswers>);
