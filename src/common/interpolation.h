#pragma once

#include <algorithm>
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

// Where a value lies on a table's axis: between entry `cell` and the next. Beyond the ends of the axis, the fraction
// leaves 0 to 1.
struct AxisPlace {
    std::size_t cell;
    double fraction;
};

constexpr AxisPlace PlaceOnAxis(std::span<const double> axis, double x) {
    std::size_t cell = 0;
    while (cell + 2 < axis.size() && x >= axis[cell + 1]) ++cell;
    return {cell, (x - axis[cell]) / (axis[cell + 1] - axis[cell])};
}

// The place that PlaceOnAxis finds on an axis whose values never fall: the walk starts where the width of the first
// cell puts the value, not at the axis's start.
constexpr AxisPlace PlaceOnRisingAxis(std::span<const double> axis, double x) {
    const std::size_t lastCell = axis.size() - 2;
    const double steps = (x - axis[0]) / (axis[1] - axis[0]);
    // Whole cells from 0 to the last: a conversion to a signed number serves, which is the cheaper one.
    std::size_t cell =
        steps > 0
            ? static_cast<std::size_t>(static_cast<std::ptrdiff_t>(std::min(steps, static_cast<double>(lastCell))))
            : 0;
    while (cell > 0 && x < axis[cell]) --cell;
    while (cell < lastCell && x >= axis[cell + 1]) ++cell;
    return {cell, (x - axis[cell]) / (axis[cell + 1] - axis[cell])};
}

constexpr double Blend(double from, double to, double fraction) { return from + (to - from) * fraction; }

// In a table that is indexed [row][column].
constexpr double Bilinear(const auto& table, AxisPlace row, AxisPlace column) {
    const auto along = [column](const auto& values) {
        return Blend(values[column.cell], values[column.cell + 1], column.fraction);
    };
    return Blend(along(table[row.cell]), along(table[row.cell + 1]), row.fraction);
}
