#pragma once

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
