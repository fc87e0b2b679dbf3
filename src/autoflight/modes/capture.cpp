/*
 * Decides from position, track and heading whether a lateral mode is close enough to its path to
 * take over. LNAV looks at its cross-track errors, or else at whether the heading line crosses the
 * active leg. The localizer and the IAN course share one test, met by turn lead distance or by
 * needle deflection, while a VOR course has a band that widens with distance.
 */
#include "autoflight/modes/capture.h"

#include <algorithm>

#include "autoflight/laws/ian.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/lnav.h"
#include "state/core/aircraft_position.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr double kTurnLeadFactor = 1.03;
constexpr double kLongestTurnLeadNm = 10;
constexpr double kCaptureNeedle = 100;

constexpr double kVorCaptureDeg = 5;
constexpr double kNarrowestVorCaptureNm = 1;
constexpr double kWidestVorCaptureNm = 10;

bool HeadingMeets(LatLon from, LatLon towards) {
    return IsValidPosition(
        CourseIntersection(g_PresentPosition, MagneticHeadingDeg(), from, MagneticCourse(from, towards)));
}

bool CanCaptureBeam(LatLon origin, double courseDeg, double needle) {
    return IsWithinCourseCaptureDistance(origin, courseDeg) || std::abs(needle) < kCaptureNeedle;
}

} // namespace

bool HasGuidanceLeg() {
    const RouteList& route = g_GuidanceRoute;
    return route.from && route.from->HasFix() && !route.Empty() && route.First()->HasFix();
}

bool IsNearLnavPath() {
    if (!HasGuidanceLeg() || !IsValidPosition(g_PresentPosition)) return false;
    return std::abs(g_LnavCrossTrack) < kLnavCaptureNm || std::abs(g_CrossTrackDeviation) < kLnavCaptureNm ||
           g_OffsetChanged;
}

bool CheckLnavIntercept() {
    if (IsNearLnavPath()) return true;
    if (!HasGuidanceLeg() || !IsValidPosition(g_PresentPosition)) return false;
    const LatLon from = g_GuidanceRoute.from->fix;
    const LatLon to = g_GuidanceRoute.First()->fix;
    // Each call looks along the leg from one end, so only a crossing between the ends passes both.
    // One beyond the far end fails the second.
    return HeadingMeets(from, to) && HeadingMeets(to, from);
}

std::optional<bool> IsTimeToTurn(double directionDeg, LatLon fix, double courseDeg) {
    // Adding 180 points from the fix back along the inbound course, the side from which the
    // aircraft arrives.
    const LatLon corner = CourseIntersection(g_AircraftPosition, directionDeg, fix, courseDeg + 180);
    if (!IsValidPosition(corner)) return std::nullopt;
    const double turnDeg = std::abs(Wrap180(courseDeg - MagneticCourse(g_AircraftPosition, corner)));
    // The turn must start radius times tan(half the angle) before the corner: for 90 degrees and a
    // radius of 2 nm that is 2 nm, or 2.06 with the factor. The tangent grows without bound
    // towards a reversal, hence the cap below.
    const double leadNm = std::abs(TurnRadius(turnDeg, TrueAirspeedKt()) * kTurnLeadFactor * TanDeg(turnDeg / 2));
    return GreatCircleDistanceNm(g_AircraftPosition, corner) < std::min(leadNm, kLongestTurnLeadNm);
}

bool IsWithinCourseCaptureDistance(LatLon fix, double courseDeg) {
    return IsTimeToTurn(g_IrsTrack, fix, courseDeg).value_or(false);
}

bool CanCaptureVorCourse(Side receiver) {
    const LatLon station = g_NavStation[receiver].position;
    const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, station);
    // A point on the inbound side of the course, as far from the station as the aircraft is.
    const LatLon onCourse =
        DestinationPoint(station, NavCourseDeg(receiver) - 180 + MagneticVariationDeg(), distanceNm);
    // At 40 nm the half-width is about 3.5 nm; the floor holds inside about 11.5 nm and the
    // ceiling beyond about 115.
    const double widthNm = Clamp(SinDeg(kVorCaptureDeg) * distanceNm, kNarrowestVorCaptureNm, kWidestVorCaptureNm);
    return std::abs(CrossTrackDistanceNm(onCourse, station, g_PresentPosition)) < widthNm;
}

bool CanCaptureLocalizer(Side receiver) {
    return CanCaptureBeam(g_NavStation[receiver].position, LocalizerCourseDeg(receiver), LocalizerNeedle(receiver));
}

bool CanCaptureIanCourse() { return CanCaptureBeam(g_IanCourseStart, IanCourseDeg(), g_IanLateralPointer); }
