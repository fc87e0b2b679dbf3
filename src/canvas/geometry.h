#pragma once

// Plane geometry for drawing: x runs to the right, y downwards, and angles are degrees, clockwise on the screen.

#include <type_traits>

// Layouts mix integers and doubles freely, so points and rectangles take either without a cast.
template <typename T>
concept Coordinate = std::is_arithmetic_v<T>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Coordinate auto atX, Coordinate auto atY) : x(atX), y(atY) {}

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Coordinate auto w, Coordinate auto h) : width(w), height(h) {}
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Coordinate auto left, Coordinate auto top, Coordinate auto w, Coordinate auto h)
        : x(left), y(top), width(w), height(h) {}
    constexpr Rect(Point topLeft, Size size) : Rect(topLeft.x, topLeft.y, size.width, size.height) {}

    static constexpr Rect Around(Point center, double width, double height) {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    constexpr double Right() const { return x + width; }
    constexpr double Bottom() const { return y + height; }
    constexpr Point TopLeft() const { return {x, y}; }
    constexpr Size Extent() const { return {width, height}; }
    constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect Moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect Inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    constexpr bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    constexpr bool Overlaps(Rect other) const {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

double Distance(Point a, Point b);

// The smallest rectangle that holds both.
Rect Union(Rect a, Rect b);

// A point on a compass rose or dial, whose angles count from straight up.
Point PolarPoint(Point center, double radius, double fromUpDeg);

// A point on an arc, whose angles count from the right (the positive x axis).
Point ArcPoint(Point center, double radius, double fromRightDeg);

// An affine map: x' = xx x + xy y + dx, y' = yx x + yy y + dy.
struct Transform {
    double xx = 1, yx = 0, xy = 0, yy = 1, dx = 0, dy = 0;

    static Transform Translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Transform Scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Transform Rotation(double angleDeg);

    Point operator()(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
    // The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;

    // False for a map that is not finite or that flattens the plane.
    bool IsInvertible() const;
    Transform Inverse() const;
};
