/*
 * Turns a lateral path into a heading and hands it to the roll laws with a bank limit. Route
 * courses and arcs start from a distance off the path in nautical miles, while VOR, localizer and
 * IAN courses start from a needle deflection and share one correction formula. Both
 * straight-course formulas take off the drift angle, so that the track rather than the nose lies
 * along the course. Localizer and IAN steering also keep an on-course latch between calls, so the
 * roll law they pick depends on earlier ticks as well as on the present needle.
 */
#include "autoflight/laws/course_laws.h"

#include <algorithm>

#include "autoflight/laws/ian.h"
#include "autoflight/laws/roll_laws.h"
#include "autoflight/modes/capture.h"
#include "autoflight/path/leg_passage.h"
#include "autoflight/sensors.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/law_gains.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/roll.h"
#include "state/core/aircraft_position.h"
#include "state/nav/wind.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/systems/position.h"

namespace {

constexpr double kSteepestInterceptDeg = 30;
constexpr double kSteepestBeamInterceptDeg = 45;
constexpr double kFullNeedle = 127;
constexpr double kFullLocalizerCorrectionDeg = 22.5;
constexpr double kVorFullGainWithinNm = 10;
constexpr double kOnCourseDeg = 1.5;
constexpr double kOffCourseDeg = 3;

constexpr double kArcSpeedsKt[] = {110, 150, 200, 250, 300};
constexpr double kArcRadiiNm[] = {1, 2, 3, 4, 5, 10, 15};

// The arc law needs an error to hold its bank, so it aims this many nm off the radius.
constexpr double kArcCorrectionAt500Ft[][5] = {
    {-0.203, -0.302, -0.302, -0.302, -0.302}, {-0.127, -0.204, -0.288, -0.288, -0.288},
    {-0.081, -0.136, -0.197, -0.203, -0.203}, {-0.009, -0.117, -0.165, -0.167, -0.163},
    {-0.009, -0.105, -0.148, -0.148, -0.135}, {0.007, -0.002, -0.026, -0.11, -0.1},
    {0.003, 0.004, -0.014, -0.027, -0.026}};
constexpr double kArcCorrectionAt15000Ft[][5] = {
    {-0.243, -0.368, -0.368, -0.368, -0.368}, {-0.159, -0.239, -0.334, -0.334, -0.334},
    {-0.116, -0.166, -0.245, -0.245, -0.245}, {-0.096, -0.137, -0.191, -0.202, -0.202},
    {-0.023, -0.125, -0.168, -0.174, -0.158}, {-0.001, -0.001, -0.131, -0.135, -0.112},
    {-0.002, -0.007, -0.027, -0.04, -0.101}};
constexpr double kHighArcAllowanceNm = 0.03;

bool ConfiguredToLand() {
    const bool gearAndFlaps = g_GearAnimationPosition[1] > 90 && FlapHandleTravel() >= 6 * kFlapDetentTravel;
    // Below 200 kt the gear and flaps must both be out; below 160 kt and 1500 ft, speed and height
    // are enough without them.
    return (AirspeedKt() < 200 && gearAndFlaps) || (AirspeedKt() < 160 && RadioHeightFt() < 1500);
}

// Near the ground, and on the approach, a small deviation counts for more.
double WeightedCrossTrackNm(double crossTrackNm) {
    constexpr CurvePoint kGainByHeightFt[] = {{0, 15}, {300, 5}, {400, 1}};
    constexpr CurvePoint kSmallest{0.0025, 4};
    constexpr CurvePoint kLargest{0.15, 1};
    // The gain is 1 at 400 ft, so nothing jumps as it comes in, and 5 at 300 ft, where 0.02 nm
    // counts as 0.1. The test for a small deviation below sees this scaled value.
    if (RadioHeightFt() <= 400) crossTrackNm *= Extrapolate(kGainByHeightFt, RadioHeightFt());
    const double offNm = std::abs(crossTrackNm);
    const bool small = offNm > kSmallest.x && offNm < kLargest.x;
    // Between the two points the factor falls from 4 to 1, so 0.1 nm is multiplied by about 2.
    return small && ConfiguredToLand() ? crossTrackNm * LineThrough(kSmallest, kLargest, offNm) : crossTrackNm;
}

double InterceptAngleDeg(double crossTrackNm) {
    constexpr CurvePoint kGainByNm[] = {{0, 1}, {1.5, 0.25}};
    // The gain fades with the raw deviation, to 0.625 at 0.75 nm, while the product uses the
    // weighted one. The minus sign below turns an aircraft that is right of course to the left.
    const double gain = Interpolate(kGainByNm, std::abs(crossTrackNm)) * g_RollGains.course;
    return ClampMagnitude(-gain * WeightedCrossTrackNm(crossTrackNm), kSteepestInterceptDeg);
}

double ArcRadiusCorrectionNm(double radiusNm) {
    const AxisPlace row = PlaceOnAxis(kArcRadiiNm, radiusNm);
    // Speed is held inside the table's range. For 10 nm and 250 kt the tables give -0.11 at 500 ft
    // and -0.135 - 0.03 = -0.165 at 15000 ft, so at 7750 ft, halfway between, the correction is
    // about -0.138.
    const AxisPlace column = PlaceOnAxis(kArcSpeedsKt, Clamp(AirspeedKt(), 110.0, 300.0));
    return LineThrough({500, Bilinear(kArcCorrectionAt500Ft, row, column)},
                       {15000, Bilinear(kArcCorrectionAt15000Ft, row, column) - kHighArcAllowanceNm}, AltitudeFt());
}

// Towards the centre, from the tangent.
double ArcInterceptDeg(LatLon centre, double radiusNm) {
    constexpr CurvePoint kGainByRadiusNm[] = {{3, 2.5}, {25, 1}};
    constexpr CurvePoint kGainByKt[] = {{150, 0.9}, {250, 1}};
    // A negative correction makes an aircraft exactly on the radius count as outside it, which
    // leaves a standing inward angle in the heading.
    const double outsideNm =
        GreatCircleDistanceNm(g_PresentPosition, centre) - radiusNm - ArcRadiusCorrectionNm(radiusNm);
    const double gain = g_RollGains.arc * Interpolate(kGainByRadiusNm, radiusNm) * Interpolate(kGainByKt, AirspeedKt());
    return ClampMagnitude(gain * ClampMagnitude(outsideNm, 3.0), 40.0);
}

// A little more when the aircraft is being carried out of the turn.
double ArcBankLimitDeg() {
    const double offNm = std::abs(g_CrossTrackDeviation);
    // Left bank and a deviation to the right are both positive, so a positive product puts the
    // aircraft outside its turn. Being 0.3 nm off then allows 25 + 3 = 28 degrees, and 30 is the
    // most.
    const bool wide = offNm < 10 && std::abs(BankLeftDeg()) > 20 && BankLeftDeg() * g_CrossTrackDeviation > 0;
    return wide ? 25 + 10 * std::min(0.5, offNm) : 25;
}

double BeamCorrectionDeg(double needle, double fullCorrectionDeg) {
    // Drift comes off after the clamp, so it is applied in full even at the steepest intercept.
    // Half a needle with a full correction of 22.5 gives 11.25 degrees, or 7.25 with a drift of 4.
    return ClampMagnitude(needle / kFullNeedle * fullCorrectionDeg, kSteepestBeamInterceptDeg) - g_DriftAngle;
}

// A fail-operational autoland leaves the wings alone in the flare.
bool BeamSteeringEnded() {
    const bool ended = OnGround() || (FailOperationalFitted() && g_GlideslopeState == GlideslopeState::Flare);
    if (ended) g_FdRollCommand = 0;
    return ended;
}

void SteerFinalCourse(double courseDeg, double needle) {
    if (BeamSteeringEnded()) return;
    const double correctionDeg = BeamCorrectionDeg(needle, kFullLocalizerCorrectionDeg);
    // Two thresholds keep the choice of roll law from flickering: the latch sets below 1.5 degrees
    // and lets go above 3. Without drift that is a needle of about 8.5 and 17.
    g_LocOnCourseLatch =
        g_LocOnCourseLatch ? std::abs(correctionDeg) <= kOffCourseDeg : std::abs(correctionDeg) < kOnCourseDeg;
    const auto steer = g_LocOnCourseLatch && BothEnginesRunning() ? SteerLocalizerTrack : SteerToHeading;
    steer(courseDeg + correctionDeg, McpBankLimitDeg());
}

} // namespace

double CourseHeadingDeg(double crossTrackNm, double courseDeg) {
    return Wrap360(courseDeg - g_DriftAngle + InterceptAngleDeg(crossTrackNm));
}

bool SteerToCourse(LatLon to, double crossTrackNm, double courseDeg, double bankLimitDeg) {
    const double headingDeg = CourseHeadingDeg(crossTrackNm, courseDeg);
    // Positive while the fix lies within 90 degrees of the heading to be flown, zero or negative
    // once it is abeam or behind.
    const double ahead = CosDeg(headingDeg - InitialCourse(g_PresentPosition, to));
    const bool holding = !g_GuidanceRoute.Empty() && g_GuidanceRoute.First()->kind == LegKind::Hold;

    bool flown = true;
    if (ahead <= 0 || IsNearLnavPath() || !g_LnavSequenceCountdown.Idle() || holding) {
        SteerToHeading(headingDeg, bankLimitDeg);
        // One degree past abeam, so a fix hovering around 90 degrees does not yet count as passed.
        if (ahead <= CosDeg(91)) ResetLegTransition();
    } else if (CheckLnavIntercept()) {
        HoldBankAngle(0);
    } else {
        flown = false;
    }
    if (OnGround()) g_FdRollCommand = 0;
    return flown;
}

bool SteerAlongArc(LatLon centre, double radiusNm, TurnDirection direction, std::optional<double> exitRadialDeg) {
    constexpr double kOnRadialCosine = 0.99;
    // With no intercept angle the heading is square to the centre. If the centre bears north, a
    // left turn flies east; an intercept of 10 degrees makes that 080, nearer the centre.
    const double offCentreDeg = 90 - ArcInterceptDeg(centre, radiusNm);
    const double toCentreDeg = MagneticCourse(g_PresentPosition, centre);
    SteerToHeading(toCentreDeg + (direction == TurnDirection::Left ? offCentreDeg : -offCentreDeg), ArcBankLimitDeg());
    const double radialDeg = InitialCourse(centre, g_PresentPosition) + MagVarAt(g_PresentPosition);
    // A cosine above 0.99 means within about 8 degrees on either side, and needs no care at north.
    // Without an exit radial the arc never reports its end.
    return exitRadialDeg && CosDeg(*exitRadialDeg - radialDeg) > kOnRadialCosine;
}

void SteerVorCourse(Side receiver) {
    if (!NavReceived(receiver)) return HoldBankAngle(0);
    if (BeamSteeringEnded()) return;
    const double distanceNm = GreatCircleDistanceNm(g_AircraftPosition, g_NavStation[receiver].position);
    // Within 10 nm a full needle is worth 45 degrees. At 20 nm it is worth 90, so half a needle
    // already reaches the 45-degree clamp.
    const double fullCorrectionDeg = kSteepestBeamInterceptDeg * std::max(distanceNm / kVorFullGainWithinNm, 1.0);
    SteerToHeading(NavCourseDeg(receiver) + BeamCorrectionDeg(CourseNeedle(receiver), fullCorrectionDeg),
                   McpBankLimitDeg());
}

void SteerLocalizer(Side receiver) {
    if (!NavIsLocalizer(receiver)) return HoldBankAngle(0);
    SteerFinalCourse(LocalizerCourseDeg(receiver), LocalizerNeedle(receiver));
}

void SteerIanCourse() { SteerFinalCourse(IanCourseDeg(), g_Options.withIan && HasIanCourse() ? IanNeedle() : 0); }
