/*
 * Builds a final approach course and glide path from the route and runway data, and measures the
 * aircraft's deviation from them in the needle units a receiver would give. Each update chooses
 * the course if that is still allowed, measures against it, and only then decides whether the
 * guidance may be used. The course is two points, start and end, with a reference height and a
 * negative path angle; an unset point means that there is no course. Deviations are refreshed even
 * when the update returns false for being out of range or not permitted.
 */
#include "autoflight/laws/ian.h"

#include <algorithm>

#include "autoflight/sensors.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "nav/approach_names.h"
#include "nav/geodesy.h"
#include "nav/runway_names.h"
#include "state/autoflight/approach.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/systems/position.h"

namespace {

constexpr double kStandardPathDeg = 3;
constexpr int kThresholdCrossingFt = 50;
constexpr double kCourseLengthNm = 2;
constexpr double kAntennaHeightFt = 8;

constexpr double kPathNeedlePerDegree = 90;
constexpr double kPathNeedleLimit = 119;
constexpr double kCourseNeedleLimit = 127;
constexpr CurvePoint kNeedlePerDegreeByMetres[] = {{1000, 16}, {2000, 26}, {5000, 44}, {10000, 57}};

constexpr double kCaptureSectorDeg = 80;
constexpr double kCaptureRangeNm = 25;

// The runway is not changed under an aircraft that is taking off or landing.
bool MayChooseRunway() { return GroundSpeedKt() < 80 || RadioHeightM() * kRoundFeetPerMetre > 200; }

bool IsChosenAtEitherEnd(bool (*namesKind)(std::string_view)) {
    return std::ranges::any_of(kValuesOf<RouteEnd>, [namesKind](RouteEnd end) {
        return ChosenApproach(end) && namesKind(ChosenApproach(end)->name);
    });
}

std::string OppositeRunway(std::string_view runway) {
    // Half a circle on, wrapped at the highest number: 09L gives 27R, and 34R gives 52 - 36 = 16L.
    // Any other suffix is kept.
    const int number = LeadingInt(runway) + kHighestRunwayNumber / 2;
    const std::string_view side = Slice(runway, 2, 1);
    return Format("%02d", number > kHighestRunwayNumber ? number - kHighestRunwayNumber : number)
        .append(side == "L"   ? "R"
                : side == "R" ? "L"
                              : side);
}

void TakeRunwayPoints(const RunwayTable& runways) {
    const auto runway = std::ranges::find(runways, g_IanRunwayId, &RunwayEntry::runway);
    // Both points were cleared beforehand, so a runway missing from the table, or one without its
    // opposite end, leaves HasIanCourse false.
    if (runway == runways.end()) return;
    g_IanCourseStart = runway->threshold;
    g_IanReferenceElevation = runway->elevation + kThresholdCrossingFt;
    const auto opposite = std::ranges::find(runways, OppositeRunway(g_IanRunwayId), &RunwayEntry::runway);
    if (opposite != runways.end()) g_IanCourseEnd = opposite->threshold;
}

bool ChooseRunwayAt(RouteEnd end) {
    const std::string& airport = (end == RouteEnd::Origin ? g_RouteOrigin : g_RouteDestination).active;
    if (airport.empty() || !IsLandingChosen(end)) return false;
    const RunwayTable& runways = RunwaysOf(end).active;
    if (const ProcedureRef& approach = ChosenApproach(end)) {
        g_IanRunwayId = approach->runwayOrProcedure;
        g_IanRunwayLabel = approach->name;
        g_IanPathAngle = -kStandardPathDeg;
    } else {
        // The path angle is entered as a positive number and stored negative. Without an entry the
        // standard 3 degrees applies, as it does for every named approach.
        const double enteredDeg = g_FinalPathAngle.active[end];
        g_IanRunwayId = RunwayAt(runways, g_ChosenApproachRunway.active[end]).runway;
        g_IanRunwayLabel = airport + g_IanRunwayId;
        g_IanPathAngle = enteredDeg == kNoValue ? -kStandardPathDeg : -enteredDeg;
    }
    TakeRunwayPoints(runways);
    return true;
}

// Without a beam, the final course need not lie along the runway.
bool FinalFollowsRoute() {
    const ProcedureRef& approach =
        ChosenApproach(ChosenApproach(RouteEnd::Destination) ? RouteEnd::Destination : RouteEnd::Origin);
    return approach && !NamesGlsApproach(approach->name) &&
           !(NamesLocalizerApproach(approach->name) && g_ApproachGlideSlopeOn.active);
}

void TakeRoutePoints() {
    const auto runway = std::ranges::find_if(g_ActiveRoute, [](const RouteLeg& leg) {
        return leg.kind == LegKind::ApproachEnd && IsRunwayFixName(leg.ident);
    });
    if (runway == g_ActiveRoute.end()) return;

    const RouteLeg* start = &*runway;
    // A final leg shorter than 2 nm is flown from its own fix, so that the course follows that leg
    // and not the runway's.
    if (const RouteLeg* before = runway->prev; before && before->HasFix() && before->course >= 0) {
        const double distanceNm = GreatCircleDistanceNm(before->fix, runway->fix);
        if (distanceNm < kCourseLengthNm) {
            // The start has moved back up the path, so the reference height rises with it: a fix 1
            // nm out on 3 degrees adds roughly 320 ft.
            start = before;
            g_IanReferenceElevation +=
                ToInt(distanceNm * TanDeg(std::abs(g_IanPathAngle)) * kMetresPerNm * kRoundFeetPerMetre);
        }
    }
    g_IanCourseStart = start->fix;
    g_IanCourseEnd = DestinationPoint(start->fix, start->course + MagneticVariationDeg(), kCourseLengthNm);
}

void ChooseFinalCourse() {
    g_IanRunwayLabel.clear();
    g_IanRunwayId.clear();
    g_IanCourseStart = g_IanCourseEnd = kNoPosition;
    // The origin is tried first, and the destination only if no landing is chosen there.
    const bool chosen = ChooseRunwayAt(RouteEnd::Origin) || ChooseRunwayAt(RouteEnd::Destination);
    // Must follow the choice of runway, because it uses the path angle and raises the reference
    // height set there.
    if (chosen && FinalFollowsRoute()) TakeRoutePoints();
}

double DistanceToCourseStartNm() {
    const LatLon start = g_IanCourseStart;
    const LatLon end = g_IanCourseEnd;
    // The end point reflected through the start. With 2 nm between start and end, an aircraft 5 nm
    // out is 7 nm from the end and 3 from the mirror, so its distance is +5; 1 nm past the start
    // it is 1 and 3, giving -1.
    const LatLon mirroredEnd = DestinationPoint(end, InitialCourse(end, start), 2 * GreatCircleDistanceNm(end, start));
    const bool before =
        GreatCircleDistanceNm(g_PresentPosition, end) > GreatCircleDistanceNm(g_PresentPosition, mirroredEnd);
    const double alongNm = AlongTrackDistanceNm(start, end, g_PresentPosition);
    return before ? alongNm : -alongNm;
}

void MeasureDeviations() {
    // Comes first, as both the vertical figures and IanNeedle read this distance.
    g_IanDistance = DistanceToCourseStartNm();
    const double altitudeFt = TrueAltitudeFt() + kAntennaHeightFt;
    const double gradient = (altitudeFt - g_IanReferenceElevation) / (g_IanDistance * kFeetPerNauticalMile);
    g_IanGlidePathAltitude = GlidePathAltitudeFt(g_IanReferenceElevation, g_IanPathAngle, g_IanDistance);
    g_IanHeightAbovePath = altitudeFt - g_IanGlidePathAltitude;
    // Seen 3.2 degrees up from the reference on a -3 degree path, the deviation is 0.2 and the
    // needle 18. Exactly at the reference point the gradient is zero over zero, which FiniteOrZero
    // turns into 0.
    g_IanDeviation = FiniteOrZero(Degrees(std::atan(gradient))) + g_IanPathAngle;
    g_IanAngleError = ClampMagnitude(kPathNeedlePerDegree * g_IanDeviation, kPathNeedleLimit);

    // IanNeedle works from this value, so it must be renewed before the pointer.
    g_IanLateralDeviation = CrossTrackDistanceNm(g_IanCourseStart, g_IanCourseEnd, g_PresentPosition);
    g_IanLateralPointer = ClampMagnitude(IanNeedle(), kCourseNeedleLimit);
    g_IanFinalCourse = IanCourseDeg();
}

bool InCaptureArea() {
    const double offDeg =
        InitialCourse(g_PresentPosition, g_IanCourseStart) - InitialCourse(g_IanCourseStart, g_IanCourseEnd);
    // Past the start the bearing to it swings round behind, which puts the aircraft outside the
    // sector.
    const bool inSector = CosDeg(offDeg) > CosDeg(kCaptureSectorDeg);
    if (g_IanDistance >= kCaptureRangeNm) return false;
    // Without the option, being under 100 ft is enough by itself, so the guidance lasts beyond the
    // start of the course.
    return g_Options.ianDisengageApBelow50Ft ? inSector && RadioHeightFt() > kIanLowestHeightFt
                                             : inSector || RadioHeightFt() < 100;
}

bool RealisticRulesAllow() {
    const ProcedureRef& approach =
        ChosenApproach(ChosenApproach(RouteEnd::Origin) ? RouteEnd::Origin : RouteEnd::Destination);
    if (!approach) return !MayChooseRunway();
    return (NamesLocalizerApproach(approach->name) && !g_ApproachGlideSlopeOn.active) ||
           NamesNonPrecisionApproach(approach->name);
}

// A tuned localizer has precedence, unless the crew has chosen to fly it without its glideslope.
bool IsPermitted() {
    if (!g_Options.withIan) return false;
    const bool localizerTuned = std::ranges::any_of(kSides, IsTunedToLocalizer);
    if (g_Options.ianMode == IanRealism::Realistic) return !localizerTuned && RealisticRulesAllow();
    return !localizerTuned || IsBackCourseChosen() ||
           (IsChosenAtEitherEnd(NamesBeamApproach) && !g_ApproachGlideSlopeOn.active);
}

} // namespace

bool HasIanCourse() { return IsValidPosition(g_IanCourseStart) && IsValidPosition(g_IanCourseEnd); }

double IanCourseDeg() { return InitialCourse(g_IanCourseStart, g_IanCourseEnd) - MagneticVariationDeg(); }

double IanNeedle() {
    // The floor of 1000 m stops the angle from running away near the start, and also covers the
    // negative distances past it.
    const double distanceM = std::max(kNeedlePerDegreeByMetres[0].x, g_IanDistance * kMetresPerNm);
    const double offDeg = Degrees(std::asin(ClampMagnitude(g_IanLateralDeviation * kMetresPerNm / distanceM, 1.0)));
    // A deviation of 100 m at 2000 m is about 2.9 degrees, times 26 per degree: a needle near -75.
    // The result is not clamped here.
    return -offDeg * Interpolate(kNeedlePerDegreeByMetres, distanceM);
}

bool IsBackCourseChosen() { return IsChosenAtEitherEnd(NamesBackCourseApproach); }

double GlidePathAltitudeFt(double referenceFt, double pathDeg, double distanceNm) {
    constexpr double kFeetPerNmOfPath = 6075.6296;
    // A path of -3 degrees at 5 nm lies about 1592 ft above the reference; a negative distance
    // gives a height below it.
    return referenceFt + TanDeg(-pathDeg) * distanceNm * kFeetPerNmOfPath;
}

bool UpdateIanApproachDeviations() {
    // When the choice is frozen, the course from the last free update stays in use.
    if (MayChooseRunway()) ChooseFinalCourse();
    if (!HasIanCourse()) return false;
    MeasureDeviations();
    return InCaptureArea() && IsPermitted();
}
