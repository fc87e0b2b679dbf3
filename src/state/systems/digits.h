#pragma once

#include <array>
#include <cstddef>

#include "state/systems/indicators.h"

// The cells of a digit window, from left to right.
template <std::size_t count>
using Digits = std::array<int, count>;

template <std::size_t count>
constexpr Digits<count> BlankDigits() {
    Digits<count> digits{};
    digits.fill(kDigitBlank);
    return digits;
}
