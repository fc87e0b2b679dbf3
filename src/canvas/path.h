#pragma once

#include <vector>

#include "canvas/geometry.h"

enum class FillRule { EvenOdd, Winding };

// One or more figures of lines and curves, to be stroked, filled or used as a clip.
// The functions at the end of this file make the usual ones; a figure of one's own is built by chaining:
//
//     Arc(center, radius, 220, 100).LineTo({427, 412}).LineTo({4, 412}).Close()
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Point to;
        Point control1{}; // curves only
        Point control2{};
    };

    Path() = default;
    explicit Path(FillRule rule) : m_fillRule(rule) {}
    Path(Rect rect);

    Path& MoveTo(Point to);
    // Begins a figure when none is open.
    Path& LineTo(Point to);
    Path& CurveTo(Point control1, Point control2, Point to);
    // Joins the open figure to the start of an arc of the ellipse in `box`, and follows it.
    Path& ArcTo(Rect box, double startDeg, double sweepDeg);
    Path& Close();
    void Reserve(std::size_t steps) { m_steps.reserve(steps); }
    // Adds the figures of another path, placed by `transform`.
    Path& Add(const Path& other, const Transform& transform = {});

    Path Transformed(const Transform& transform) const { return Path(m_fillRule).Add(*this, transform); }
    Path Moved(Point by) const { return Transformed(Transform::Translation(by)); }

    const std::vector<Step>& Steps() const { return m_steps; }
    FillRule Rule() const { return m_fillRule; }
    bool IsFinite() const;
    // Holds every point, control points included.
    Rect Bounds() const;

private:
    bool HasOpenFigure() const { return !m_steps.empty() && m_steps.back().verb != Verb::Close; }

    std::vector<Step> m_steps;
    Point m_figureStart;
    FillRule m_fillRule = FillRule::EvenOdd;
};

Path Polyline(const std::vector<Point>& points);
Path Polygon(const std::vector<Point>& corners);
Path RoundedRect(Rect box, double cornerRadius);
Path Ellipse(Rect box);
Path Circle(Point center, double radius);

// Arcs start `startDeg` clockwise from the positive x axis; a negative sweep runs anticlockwise.
Path Arc(Rect box, double startDeg, double sweepDeg);
Path Arc(Point center, double radius, double startDeg, double sweepDeg);
Path Pie(Rect box, double startDeg, double sweepDeg);
Path Pie(Point center, double radius, double startDeg, double sweepDeg);

// A scale mark or needle: the line between two radii at an angle from straight up.
Path Spoke(Point center, double fromRadius, double toRadius, double fromUpDeg);
