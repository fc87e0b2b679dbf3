/*
 * Works out distances, courses, crossings and offsets on a spherical earth. Positions and courses
 * are in degrees, while the helpers carry distances as central angles in radians, turned into
 * nautical miles at the public functions. Nearly everything rests on CentralAngle and
 * InitialCourse. Magnetic courses become true ones by subtracting the variation at their starting
 * point before any geometry is done. Where no answer exists, the intersection functions return
 * kNoPosition, which callers must test for.
 */
#include "nav/geodesy.h"

#include <initializer_list>

#include "common/numeric.h"
#include "nav/magnetic_variation.h"

namespace {

// Beyond this latitude the cosine that InitialCourseOver divides by is almost zero, so the course
// is set by rule instead.
constexpr double kPolarLatitudeDeg = 89.9999;
// About 6 cm on the ground. Nearer than this, two points have no meaningful course between them.
constexpr double kSamePlaceRad = 1e-8;

// Below these the cosine of a distance is too close to 1 to say much.
constexpr double kHaversineBelowDeg = 0.0015;
constexpr double kShortAlongTrackNm = 0.5;

// Of the 2 that a point exactly on both courses scores.
constexpr double kMinAlignment = 1.99;

double ToNm(double centralAngle) { return Degrees(centralAngle) * kNmPerDegree; }
double ToCentralAngle(double distanceNm) { return Radians(distanceNm / kNmPerDegree); }

// Rounding can take a sine or a cosine just beyond 1.
double ClampedAsin(double sine) { return std::asin(ClampMagnitude(sine, 1.0)); }
double ClampedAcos(double cosine) { return std::acos(ClampMagnitude(cosine, 1.0)); }

// The sine and cosine of the first latitude are given, so that a caller who has them need not work them out again.
template <typename SinALat, typename CosALat>
double CentralAngleWith(LatLon a, LatLon b, SinALat sinALat, CosALat cosALat) {
    const double cosines = cosALat() * CosDeg(b.lat);
    const double latApart = a.lat - b.lat;
    const double lonApart = a.lon - b.lon;
    // The longitudes are not wrapped first, so two close points on either side of the 180 degree
    // meridian take the cosine form below. It still holds, since a cosine repeats every 360
    // degrees.
    if (std::abs(latApart) < kHaversineBelowDeg && std::abs(lonApart) < kHaversineBelowDeg) {
        const double haversine = Square(SinDeg(latApart / 2)) + cosines * Square(SinDeg(lonApart / 2));
        return 2 * ClampedAsin(std::sqrt(std::fmax(haversine, 0)));
    }
    return ClampedAcos(cosines * CosDeg(lonApart) + sinALat() * SinDeg(b.lat));
}

double CentralAngle(LatLon a, LatLon b) {
    return CentralAngleWith(
        a, b, [a] { return SinDeg(a.lat); }, [a] { return CosDeg(a.lat); });
}

// The arccosine gives the angle off north, 0 to 180, and the sign of the longitude difference
// tells east from west. Due north comes out as 360, so 0 is left to mean the same place. The
// caller must keep `from` away from the poles.
template <typename SinFromLat, typename CosFromLat>
double InitialCourseOver(LatLon from, LatLon to, double angle, SinFromLat sinFromLat, CosFromLat cosFromLat) {
    if (angle <= kSamePlaceRad) return 0;
    const double offNorth =
        Degrees(ClampedAcos((SinDeg(to.lat) - std::cos(angle) * sinFromLat()) / (std::sin(angle) * cosFromLat())));
    return SinDeg(from.lon - to.lon) < 0 ? offNorth : 360 - offNorth;
}

// Positive to the right of the track, negative to the left. The course difference needs no
// wrapping: on a track of 360 with the position bearing 90 it is -270, whose sine is 1.
double CrossTrackAngle(LatLon start, LatLon end, LatLon position) {
    const double offTrackDeg = InitialCourse(start, position) - InitialCourse(start, end);
    return std::asin(std::sin(CentralAngle(start, position)) * SinDeg(offTrackDeg));
}

// Brings down an angle above pi, but leaves one below -pi as it is.
double FoldAbovePi(double radians) { return std::fmod(radians + kPi, 2 * kPi) - kPi; }

struct Radial {
    LatLon fix;
    double trueCourse;
};

// One turn is added or taken off at most, so the magnetic course should lie within a turn of the
// usual range.
Radial RadialOf(LatLon fix, double magneticCourse) {
    if (magneticCourse < 0) magneticCourse += 360;
    if (magneticCourse > 360) magneticCourse -= 360;
    return {fix, magneticCourse - MagVarAt(fix)};
}

// Solves the triangle of the two fixes and the crossing. Taken in the wrong order the radials can give a wrong point,
// so only CourseIntersection, which tries both, may rely on it. An impossible triangle, or a crossing at a pole, gives
// no position; it is found before its sine leaves the range of one, so that no NaN is ever computed.
LatLon RadialIntersection(Radial one, Radial two) {
    // These are the triangle's angles at the two fixes, signed by the side of the base line on
    // which each radial leaves. With the second fix due east on the equator, courses 45 and 315
    // give -45 and -45 degrees and meet to the north. Courses 45 and 225 give -45 and 45, leave on
    // opposite sides, and are turned down below.
    const double angle1 = FoldAbovePi(Radians(one.trueCourse) - Radians(InitialCourse(one.fix, two.fix)));
    const double angle2 = FoldAbovePi(Radians(InitialCourse(two.fix, one.fix)) - Radians(two.trueCourse));
    const bool inLine = std::sin(angle1) == 0 && std::sin(angle2) == 0;
    if (inLine || std::sin(angle1) * std::sin(angle2) < 0) return kNoPosition;

    const double base = CentralAngle(one.fix, two.fix);
    const double sine1 = std::sin(std::abs(angle1));
    const double sine2 = std::sin(std::abs(angle2));
    // The angle at the crossing, by the spherical law of cosines for angles. The sine rule then
    // gives the side from the first fix to the crossing.
    const double angle3 = ClampedAcos(sine1 * sine2 * std::cos(base) - std::cos(angle1) * std::cos(angle2));
    const double sine3 = std::sin(angle3);
    if (sine3 == 0 || std::abs(std::sin(base) * sine2) > sine3) return kNoPosition;
    const double side = std::asin(std::sin(base) * sine2 / sine3);

    // The same step as in DestinationPoint, except that an eastward sine too large for the
    // latitude is refused here, not clamped.
    const double lat = ClampedAsin(CosDeg(one.fix.lat) * std::sin(side) * CosDeg(one.trueCourse) +
                                   std::cos(side) * SinDeg(one.fix.lat));
    const double eastwardSine = SinDeg(one.trueCourse) * std::sin(side);
    const double cosLat = std::cos(lat);
    if (cosLat == 0 || std::abs(eastwardSine) > cosLat) return kNoPosition;
    const double eastward = std::asin(eastwardSine / cosLat);
    return {Degrees(lat), Degrees(FoldAbovePi(eastward + Radians(one.fix.lon)))};
}

// 1 when the point bears exactly along the radial, -1 when it lies on the opposite bearing.
double Alignment(Radial radial, LatLon point) { return CosDeg(InitialCourse(radial.fix, point) - radial.trueCourse); }

} // namespace

double GreatCircleDistanceNm(LatLon a, LatLon b) { return ToNm(CentralAngle(a, b)); }

double InitialCourse(LatLon from, LatLon to) {
    // From the north pole every way leads south, and from the south pole every way leads north.
    if (std::abs(from.lat) > kPolarLatitudeDeg) return from.lat > 0 ? 180 : 360;
    return InitialCourseOver(
        from, to, CentralAngle(from, to), [from] { return SinDeg(from.lat); }, [from] { return CosDeg(from.lat); });
}

// Keeps the sine and cosine of the starting latitude, so that measuring to many points works them
// out once.
GreatCirclesFrom::GreatCirclesFrom(LatLon from)
    : m_from(from), m_sinLat(SinDeg(from.lat)), m_cosLat(CosDeg(from.lat)) {}

GreatCirclesFrom::Way GreatCirclesFrom::To(LatLon to) const {
    const auto sinLat = [this] { return m_sinLat; };
    const auto cosLat = [this] { return m_cosLat; };
    const double angle = CentralAngleWith(m_from, to, sinLat, cosLat);
    // InitialCourseOver has no polar rule of its own, so the one in InitialCourse is repeated
    // here. The two must stay alike.
    const double course = std::abs(m_from.lat) > kPolarLatitudeDeg
                              ? (m_from.lat > 0 ? 180 : 360)
                              : InitialCourseOver(m_from, to, angle, sinLat, cosLat);
    return {ToNm(angle), course};
}

// Exact as long as the longitude changes by less than 90 degrees.
LatLon DestinationPoint(LatLon start, double trueCourse, double distanceNm) {
    const double angle = ToCentralAngle(distanceNm);
    const double lat =
        ClampedAsin(SinDeg(start.lat) * std::cos(angle) + CosDeg(start.lat) * std::sin(angle) * CosDeg(trueCourse));
    const double eastward = ClampedAsin(SinDeg(trueCourse) * std::sin(angle) / std::cos(lat));
    return {Degrees(lat), Wrap180(start.lon + Degrees(eastward))};
}

// Not wrapped: a true course of 350 and a variation of 15 give 365.
double MagneticCourse(LatLon from, LatLon to) { return InitialCourse(from, to) + MagVarAt(from); }

// Takes the variation at the start, as MagneticCourse does, so the two undo each other.
LatLon PointOnMagneticCourse(LatLon start, double magneticCourse, double distanceNm) {
    return DestinationPoint(start, magneticCourse - MagVarAt(start), distanceNm);
}

double WrapCourse(double degrees) {
    const double wrapped = Wrap360(degrees);
    return wrapped == 0 ? 360 : wrapped;
}

// Solves the triangle in both orders. When one order alone gives a position, it is returned
// unscored; when both do, the better aligned one wins.
LatLon CourseIntersection(LatLon fix1, double magneticCourse1, LatLon fix2, double magneticCourse2) {
    const Radial one = RadialOf(fix1, magneticCourse1);
    const Radial two = RadialOf(fix2, magneticCourse2);
    const LatLon first = RadialIntersection(one, two);
    const LatLon second = RadialIntersection(two, one);
    if (!IsValidPosition(first)) return IsValidPosition(second) ? second : kNoPosition;
    if (!IsValidPosition(second)) return first;

    const double firstScore = Alignment(one, first) + Alignment(two, first);
    const double secondScore = Alignment(one, second) + Alignment(two, second);
    // With both bearings 5 degrees off, the score is about 1.992 and passes; with both 6 degrees
    // off it is about 1.989 and fails.
    if (std::fmax(firstScore, secondScore) <= kMinAlignment) return kNoPosition;
    return firstScore > secondScore ? first : second;
}

// Gives the first crossing met between start and end. With the centre on the track 10 miles ahead,
// a radius of 4 and a leg of 30, the crossings lie at 6 and 14, and 6 is taken. With the centre 3
// miles ahead they lie at -1 and 7, so 7 is taken.
LatLon TrackCircleIntersection(LatLon start, LatLon end, LatLon centre, double radiusNm) {
    const double track = InitialCourse(start, end);
    const double toCentre = CentralAngle(start, centre);
    const double ahead = std::sin(toCentre) * CosDeg(InitialCourse(start, centre) - track);
    // The cosine of the centre's distance off the track. A circle that merely touches the track
    // counts as a miss, and the test below also keeps the later arccosine within its range.
    const double cosOffTrack = std::hypot(ahead, std::cos(toCentre));
    const double cosRadius = std::cos(ToCentralAngle(radiusNm));
    if (Square(cosRadius) >= Square(cosOffTrack)) return kNoPosition;

    const double abeam = std::atan2(ahead, std::cos(toCentre));
    const double halfChord = std::acos(cosRadius / cosOffTrack);
    const double length = CentralAngle(start, end);
    for (const double along : {abeam - halfChord, abeam + halfChord}) {
        if (along >= 0 && along <= length) return DestinationPoint(start, track, ToNm(along));
    }
    return kNoPosition;
}

double CrossTrackDistanceNm(LatLon start, LatLon end, LatLon position) {
    return ToNm(CrossTrackAngle(start, end, position));
}

// Never negative, so a position behind the start reads like one ahead of it.
double AlongTrackDistanceNm(LatLon start, LatLon end, LatLon position) {
    const double across = CrossTrackAngle(start, end, position);
    const double direct = CentralAngle(start, position);
    const double alongNm = ToNm(ClampedAcos(std::cos(direct) / std::cos(across)));
    if (alongNm >= kShortAlongTrackNm) return alongNm;

    // Same distance from sines, which stay precise where the cosine is near 1. Rounding can bring
    // the difference below zero when the position is abeam the start, hence the floor of 0.
    const double squared = Square(std::sin(direct)) - Square(std::sin(across));
    return ToNm(ClampedAsin(std::sqrt(std::fmax(squared, 0)) / std::cos(across)));
}
