#pragma once

// What the radio panels' windows have in common.

#include "state/core/lighting.h"
#include "state/systems/digits.h"

// The lights test blinks the windows.
inline bool RadioTestBlinkOn() { return g_LightsTestBlink > Seconds(1); }

template <std::size_t count>
constexpr Digits<count> BcdDigits(int bcd) {
    Digits<count> digits{};
    for (std::size_t i = count; i-- > 0; bcd >>= 4) digits[i] = bcd & 0xF;
    return digits;
}

template <std::size_t count>
constexpr Digits<count> AllSegments() {
    Digits<count> digits{};
    digits.fill(kDigitAllSegments);
    return digits;
}
