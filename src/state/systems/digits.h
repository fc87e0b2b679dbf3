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

// The last digits of a number, without leading zeros. A negative one shows as 0.
template <std::size_t count>
constexpr Digits<count> NumberDigits(int number) {
    Digits<count> digits = BlankDigits<count>();
    digits.back() = 0;
    for (std::size_t i = count; i-- > 0 && number > 0; number /= 10) digits[i] = number % 10;
    return digits;
}

// The same with leading zeros.
template <std::size_t count>
constexpr Digits<count> PaddedDigits(int number) {
    Digits<count> digits{};
    for (std::size_t i = count; i-- > 0 && number > 0; number /= 10) digits[i] = number % 10;
    return digits;
}
