/*
 * Plane geometry on points, rectangles and affine transforms, with y downwards, so positive angles
 * turn clockwise. Points on arcs are found by rotating a radius.
 */
#include "canvas/geometry.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

Rect Union(Rect a, Rect b) {
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// Up is 90 degrees before right: with radius 10 around the origin, 90 from up becomes 0 from
// right, the point (10, 0).
Point PolarPoint(Point center, double radius, double fromUpDeg) { return ArcPoint(center, radius, fromUpDeg - 90); }

Point ArcPoint(Point center, double radius, double fromRightDeg) {
    return center + Transform::Rotation(fromRightDeg)({radius, 0});
}

Transform Transform::Rotation(double angleDeg) {
    const double cosine = std::cos(Radians(angleDeg));
    const double sine = std::sin(Radians(angleDeg));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Transform Transform::operator*(const Transform& inner) const {
    // `inner` acts first, so its offset passes through the whole outer transform.
    const Point origin = (*this)({inner.dx, inner.dy});
    return {xx * inner.xx + xy * inner.yx,
            yx * inner.xx + yy * inner.yx,
            xx * inner.xy + xy * inner.yy,
            yx * inner.xy + yy * inner.yy,
            origin.x,
            origin.y};
}

// A NaN or infinite offset spoils the sum, so one test covers both.
bool Transform::IsInvertible() const { return std::isnormal(xx * yy - xy * yx) && std::isfinite(dx + dy); }

Transform Transform::Inverse() const {
    const double determinant = xx * yy - xy * yx;
    const Transform linear{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant, 0, 0};
    // Undoes the offset first, then the linear part. Call it only if IsInvertible(), as it divides
    // by the determinant.
    return linear * Translation({-dx, -dy});
}
