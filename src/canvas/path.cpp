/*
 * Builds every shape from a flat list of steps, each holding its end point in absolute
 * coordinates. LineTo and CurveTo open a figure when the list is empty or ends in a Close, so
 * shapes can be chained without an explicit MoveTo. ArcTo turns arcs of ellipses into cubic
 * curves, and the round shapes are all made through it. A figure's start is remembered as it
 * opens, because Close stores that point in its own step.
 */
#include "canvas/path.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"

namespace {

// A cubic curve follows this much of a circle to within a few millionths of the radius.
constexpr double kMaxCurveSweepDeg = 45;

Rect BoxOfCircle(Point center, double radius) { return Rect::Around(center, 2 * radius, 2 * radius); }

// The angle on the unit circle that points in the direction `angleDeg` once the circle is stretched to `box`.
double UnstretchedDeg(Rect box, double angleDeg) {
    // An ellipse's point at parameter t lies in the direction (width * cos t, height * sin t), so
    // t is found by weighting y with the width and x with the height. In a box of 200 by 100, 45
    // degrees becomes atan2(2, 1), about 63.4.
    const Point direction = ArcPoint({}, 1, angleDeg);
    const double deg = Degrees(std::atan2(direction.y * std::abs(box.width), direction.x * std::abs(box.height)));
    // atan2 knows no whole turns, so the result is moved to the turn nearest `angleDeg`: 450 gives
    // 90 and then 450 again. Without this, the two ends of a full sweep would coincide and ArcTo
    // would see a span of 0.
    return angleDeg + std::remainder(deg - angleDeg, 360);
}

} // namespace

Path::Path(Rect rect) {
    // One move, three lines and a close.
    m_steps.reserve(5);
    MoveTo(rect.TopLeft()).LineTo({rect.Right(), rect.y}).LineTo({rect.Right(), rect.Bottom()});
    LineTo({rect.x, rect.Bottom()}).Close();
}

Path& Path::MoveTo(Point to) {
    m_figureStart = to;
    m_steps.push_back({Verb::Move, to});
    return *this;
}

Path& Path::LineTo(Point to) {
    // The first point after a Close, or on an empty path, has nothing to be joined to, so it
    // becomes the figure's start.
    if (!HasOpenFigure()) return MoveTo(to);
    m_steps.push_back({Verb::Line, to});
    return *this;
}

Path& Path::CurveTo(Point control1, Point control2, Point to) {
    // With no figure open, the curve starts at its first control point.
    if (!HasOpenFigure()) MoveTo(control1);
    m_steps.push_back({Verb::Curve, to, control1, control2});
    return *this;
}

Path& Path::ArcTo(Rect box, double startDeg, double sweepDeg) {
    const Transform stretch = Transform::Translation(box.Center()) * Transform::Scaling(box.width / 2, box.height / 2);
    const double fromDeg = UnstretchedDeg(box, startDeg);
    // The sweep is held to one turn either way. Both ends are converted and then subtracted, since
    // equal angles on the screen are not equal steps on a stretched circle.
    const double spanDeg = UnstretchedDeg(box, startDeg + std::clamp(sweepDeg, -360.0, 360.0)) - fromDeg;
    // At least one curve, because a sweep of 0 would otherwise divide by zero below. A span of 100
    // degrees gives ceil(100 / 45) = 3 curves of 33.3 degrees each.
    const int curves = std::max(1, ToInt(std::ceil(std::abs(spanDeg) / kMaxCurveSweepDeg)));
    const double stepDeg = spanDeg / curves;
    // The distance of the control points from the curve's ends, along the tangents of a unit
    // circle. It is about 0.265 for 45 degrees, and negative for an anticlockwise step, which
    // turns the tangents round.
    const double handle = 4.0 / 3 * std::tan(Radians(stepDeg) / 4);

    // The move or line to the start, the curves and a close, in one allocation for an arc that begins a path.
    if (m_steps.empty()) m_steps.reserve(curves + 2);
    // Rotates the unit circle first and stretches it afterwards, so (1, 0) lands on the arc and
    // (1, handle) on the tangent there.
    Transform from = stretch * Transform::Rotation(fromDeg);
    LineTo(from({1, 0}));
    for (int i = 1; i <= curves; ++i) {
        const Transform to = stretch * Transform::Rotation(fromDeg + i * stepDeg);
        CurveTo(from({1, handle}), to({1, -handle}), to({1, 0}));
        from = to;
    }
    return *this;
}

Path& Path::Close() {
    // Stores the figure's start as the end point, so a reader of the steps can draw a Close as a
    // plain line. A second Close adds nothing.
    if (HasOpenFigure()) m_steps.push_back({Verb::Close, m_figureStart});
    return *this;
}

Path& Path::Add(const Path& other, const Transform& transform) {
    // Only a new path is sized to fit: paths that are built up piece by piece grow as vectors do.
    if (m_steps.empty()) m_steps.reserve(other.m_steps.size());
    for (const Step& step : other.m_steps) {
        m_steps.push_back({step.verb, transform(step.to), transform(step.control1), transform(step.control2)});
        // The start is kept as placed by the transform, so that closing a figure that arrived open
        // returns to the right point.
        if (step.verb == Verb::Move) m_figureStart = m_steps.back().to;
    }
    return *this;
}

bool Path::IsFinite() const {
    return std::all_of(m_steps.begin(), m_steps.end(), [](const Step& step) {
        // An infinity or NaN in one coordinate carries through the sum, and opposite infinities
        // add up to NaN, so one test covers all six numbers.
        const Point sum = step.to + step.control1 + step.control2;
        return std::isfinite(sum.x + sum.y);
    });
}

Rect Path::Bounds() const {
    if (m_steps.empty()) return {};
    // Starting from a real point keeps the origin out of the box unless the path reaches it.
    Point low = m_steps.front().to;
    Point high = low;
    const auto take = [&](Point point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    for (const Step& step : m_steps) {
        take(step.to);
        // The control points of other steps are mere fillers, often (0, 0), and would stretch the
        // box.
        if (step.verb != Verb::Curve) continue;
        take(step.control1);
        take(step.control2);
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Path Polyline(const std::vector<Point>& points) {
    Path path;
    path.Reserve(points.size() + 1); // room to close it
    for (Point point : points) path.LineTo(point);
    return path;
}

Path Polygon(const std::vector<Point>& corners) { return Polyline(corners).Close(); }

Path RoundedRect(Rect box, double cornerRadius) {
    // The corners of the inset box are the centres of the corner circles. Each ArcTo first draws
    // the straight side up to its own start, and Close draws the left one.
    const Rect centers = box.Inset(cornerRadius);
    return Arc(centers.TopLeft(), cornerRadius, 180, 90)
        .ArcTo(BoxOfCircle({centers.Right(), centers.y}, cornerRadius), 270, 90)
        .ArcTo(BoxOfCircle({centers.Right(), centers.Bottom()}, cornerRadius), 0, 90)
        .ArcTo(BoxOfCircle({centers.x, centers.Bottom()}, cornerRadius), 90, 90)
        .Close();
}

Path Ellipse(Rect box) { return Arc(box, 0, 360).Close(); }

Path Circle(Point center, double radius) { return Ellipse(BoxOfCircle(center, radius)); }

Path Arc(Rect box, double startDeg, double sweepDeg) { return Path().ArcTo(box, startDeg, sweepDeg); }

Path Arc(Point center, double radius, double startDeg, double sweepDeg) {
    return Arc(BoxOfCircle(center, radius), startDeg, sweepDeg);
}

Path Pie(Rect box, double startDeg, double sweepDeg) {
    // The line runs from the arc's end to the centre; Close adds the second straight edge, back to
    // the arc's start.
    return Arc(box, startDeg, sweepDeg).LineTo(box.Center()).Close();
}

Path Pie(Point center, double radius, double startDeg, double sweepDeg) {
    return Pie(BoxOfCircle(center, radius), startDeg, sweepDeg);
}

Path Spoke(Point center, double fromRadius, double toRadius, double fromUpDeg) {
    return Polyline({PolarPoint(center, fromRadius, fromUpDeg), PolarPoint(center, toRadius, fromUpDeg)});
}
