#pragma once

#include <span>

struct CurvePoint {
    double x;
    double y;
};

// The straight line through two points, also beyond them. Two points at one x give the first y.
constexpr double LineThrough(CurvePoint from, CurvePoint to, double x) {
    return from.x == to.x ? from.y : from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x);
}

// A piecewise linear curve through points of rising x, which goes on straight beyond its ends.
constexpr double Extrapolate(std::span<const CurvePoint> curve, double x) {
    std::size_t next = 1;
    while (next + 1 < curve.size() && x > curve[next].x) ++next;
    return LineThrough(curve[next - 1], curve[next], x);
}

// The same curve, level beyond its ends.
constexpr double Interpolate(std::span<const CurvePoint> curve, double x) {
    if (x <= curve.front().x) return curve.front().y;
    if (x >= curve.back().x) return curve.back().y;
    return Extrapolate(curve, x);
}
