#pragma once

#include <array>
#include <cmath>
#include <type_traits>

// The last two answers of a function of one number, each with the number that it was asked for. A new answer takes
// the place of the older one.
class RecentAnswers {
public:
    double Of(double question, auto answer) {
        if (m_kept[0].question == question) return m_kept[0].answer;
        if (m_kept[1].question == question) return m_kept[1].answer;
        m_kept[1] = m_kept[0];
        m_kept[0] = {question, answer(question)};
        return m_kept[0].answer;
    }

private:
    struct Kept {
        double question = NAN; // equal to nothing: asked nothing yet
        double answer = NAN;
    };

    std::array<Kept, 2> m_kept{};
};

// Nothing to destroy at a thread's end, which would keep the module from unloading.
static_assert(std::is_trivially_destructible_v<RecentAnswers>);
