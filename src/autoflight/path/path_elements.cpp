#include "autoflight/path/path_elements.h"

#include <algorithm>

#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"

namespace {

constexpr double kArcMarginDeg = 0.01;
constexpr double kTriangleToleranceNm = 0.001;

// What rounding leaves between two turns that meet has no direction.
constexpr double kShortestLineNm = 0.001;

// A line and a point. A corner that has no angle counts as a straight one, so the point is not abeam.
struct Triangle {
    double toStart;
    double toEnd;
    double base;

    Triangle(LatLon start, LatLon end, LatLon point)
        : toStart(GreatCircleDistanceNm(point, start)),
          toEnd(GreatCircleDistanceNm(point, end)),
          base(GreatCircleDistanceNm(start, end)) {}

    bool Closes() const { return CheckTriangle(toStart, toEnd, base); }
    double CosineAtStart() const { return Cosine(toStart, toEnd); }
    double CosineAtEnd() const { return Cosine(toEnd, toStart); }

    double Cosine(double adjacent, double opposite) const {
        if (adjacent == 0 || base < kShortestLineNm) return -1;
        return (Square(adjacent) + Square(base) - Square(opposite)) / (2 * adjacent * base);
    }
};

} // namespace

LatLon PathArc::PointAt(double bearing) const { return DestinationPoint(centre, bearing, radiusNm); }

PathArc ArcFrom(LatLon centre, LatLon start, double sweepDeg) {
    return {centre, GreatCircleDistanceNm(centre, start), InitialCourse(centre, start), sweepDeg,
            TurnDirectionOf(sweepDeg)};
}

bool HeadingInArc(double start, double sweepDeg, double heading) {
    if (sweepDeg <= 0) return Wrap360(start - heading) <= -sweepDeg;
    return Wrap360(heading - start + kArcMarginDeg) <= sweepDeg + 2 * kArcMarginDeg;
}

bool CheckTriangle(double a, double b, double c) {
    const double longest = std::max({a, b, c});
    return longest - kTriangleToleranceNm <= a + b + c - longest;
}

double DistanceRightOfNm(const Straight& line, LatLon point) {
    return CrossTrackDistanceNm(line.start, line.end, point);
}

double DistanceRightOfNm(const PathArc& arc, LatLon point) {
    return (arc.radiusNm - GreatCircleDistanceNm(arc.centre, point)) * TurnSign(arc.direction);
}

double DistanceRightOfNm(const CourseLine& line, LatLon point) {
    return line.inbound ? CrossTrackDistanceNm(line.openEnd, line.closedEnd, point)
                        : CrossTrackDistanceNm(line.closedEnd, line.openEnd, point);
}

bool IsAbeam(const Straight& line, LatLon point) {
    const Triangle triangle(line.start, line.end, point);
    return triangle.CosineAtStart() >= 0 && triangle.CosineAtEnd() >= 0 && triangle.Closes();
}

bool IsAbeam(const PathArc& arc, LatLon point) {
    return HeadingInArc(arc.startBearing, arc.sweepDeg, InitialCourse(arc.centre, point));
}

bool IsAbeam(const CourseLine& line, LatLon point) {
    const Triangle triangle(line.closedEnd, line.openEnd, point);
    return triangle.CosineAtStart() > 0 && triangle.Closes();
}

LatLon FootOn(const Straight& line, LatLon point) {
    return DestinationPoint(line.start, InitialCourse(line.start, line.end),
                            AlongTrackDistanceNm(line.start, line.end, point));
}

LatLon FootOn(const PathArc& arc, LatLon point) { return arc.PointAt(InitialCourse(arc.centre, point)); }

// Measured from the closed end: the line goes on beyond its open end, where a distance taken from that end, which has
// no sign, would fold a point back onto the line.
LatLon FootOn(const CourseLine& line, LatLon point) { return FootOn(Straight{line.closedEnd, line.openEnd}, point); }
