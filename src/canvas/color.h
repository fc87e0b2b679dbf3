#pragma once

#include <cstdint>

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{};
inline constexpr Color kTransparent{0, 0, 0, 0};

// A colour written as on a chart: Rgb(0xFFB000).
constexpr Color Rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

// The colour that lies `fraction` (0 to 1) of the way from one colour to another.
constexpr Color Mix(Color from, Color to, double fraction) {
    const auto mix = [fraction](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * fraction + 0.5); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}
