#pragma once

#include <climits>
#include <cmath>

inline constexpr double kPi = 3.14159265358979323846;

// Truncates towards zero like a cast, but is defined for every double: it saturates, and NaN gives 0.
constexpr int ToInt(double value) {
    if (value >= INT_MAX) return INT_MAX;
    if (value <= INT_MIN) return INT_MIN;
    return value == value ? static_cast<int>(value) : 0;
}

// For a value from outside: one NaN would stay in every filter that it reached.
inline double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0; }

// To the nearest integer, halves away from zero.
inline int RoundToInt(double value) { return ToInt(std::round(value)); }

// Like std::clamp, but defined when the limits cross: the lower one wins.
template <typename T>
constexpr T Clamp(T value, T low, T high) {
    if (value > high) value = high;
    return value < low ? low : value;
}

template <typename T>
constexpr T ClampMagnitude(T value, T limit) {
    return Clamp(value, -limit, limit);
}

// `value` moved towards `target` by at most `step`.
template <typename T>
constexpr T MoveTowards(T value, T target, T step) {
    return Clamp(target, value - step, value + step);
}

constexpr double Square(double value) { return value * value; }

constexpr double Radians(double degrees) { return degrees * kPi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / kPi; }

inline double SinDeg(double degrees) { return std::sin(Radians(degrees)); }
inline double CosDeg(double degrees) { return std::cos(Radians(degrees)); }
inline double TanDeg(double degrees) { return std::tan(Radians(degrees)); }

// The same direction, from 0 up to but not including 360.
inline double Wrap360(double degrees) {
    double wrapped = std::fmod(degrees, 360);
    if (wrapped < 0) wrapped += 360;
    return wrapped == 360 ? 0 : wrapped;
}

// The same direction, from -180 to 180.
inline double Wrap180(double degrees) {
    const double wrapped = std::fmod(degrees, 360);
    if (wrapped > 180) return wrapped - 360;
    return wrapped < -180 ? wrapped + 360 : wrapped;
}
