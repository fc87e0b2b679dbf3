/*
 * Works out what several flight pages say about the path ahead: the next vertical event,
 * distances, constraint fields, the RTA time error, wind and deviations. It keeps no state of its
 * own and reads the shared flight, route and prediction state at each call. Missing values mostly
 * turn into empty texts, so the pages can write the results without testing them first.
 */
#include "cdu/pages/flight/path_lines.h"

#include <algorithm>
#include <cmath>

#include "airframe/flight_mechanics.h"
#include "cdu/fields.h"
#include "cdu/pages/route_fields.h"
#include "common/numeric.h"
#include "common/time_of_day.h"
#include "fmc/perf/rta.h"
#include "nav/geodesy.h"
#include "nav/known_position.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/vnav.h"
#include "state/cdu/page.h"
#include "state/perf/perf_limits.h"
#include "state/perf/rta.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

// Passed step points lead the list and are marked by kStepNowDistance, so the first unmarked one
// is the next step and the one before it is the latest passed. The result refers to the global
// points instead of copying them, so it must be used before they change.
PathEvent NextCruiseEvent(double stepGateNm) {
    constexpr int kStepNowShownSeconds = 300;
    const auto isPassed = [](const VnavPseudoWaypoint& point) { return point.distanceFlown == kStepNowDistance; };

    const auto next = std::ranges::find_if_not(g_StepClimbPoints, isPassed);
    const auto passedSeconds = [](const VnavPseudoWaypoint& point) {
        return std::abs(SecondsBetween(point.time, ZuluSecondsOfDay()));
    };
    // The test against begin must come first, since next[-1] does not exist when no step has been
    // passed. A step passed at 10:00:00 is still announced at 10:04:59, and from 10:05:00 the
    // search moves on.
    if (next != g_StepClimbPoints.begin() && passedSeconds(next[-1]) < kStepNowShownSeconds) {
        return {PathEvent::Kind::StepNow, next[-1]};
    }
    // With a gate of 200, a top of descent 180 NM away hides a step even if the step comes sooner.
    const bool roomForStep = g_RouteActivated && !g_ActiveRoute.Empty() && g_DisplayedTopOfDescentNm > stepGateNm;
    if (roomForStep && next != g_StepClimbPoints.end() && next->distanceFlown >= 0) {
        return {PathEvent::Kind::Step, *next};
    }
    return {PathEvent::Kind::TopOfDescent, g_TopOfDescentPoint};
}

} // namespace

double DistanceToConstraintNm(const RouteLeg& leg) {
    constexpr double kLargestNm = 999;

    double distanceNm = 0;
    const RouteLeg* to = &leg;
    // The walk goes backwards from the wanted leg and ends with the leg that has no predecessor,
    // which is then joined to the aircraft's position. A pair that lacks a fix at either end is
    // left out of the sum.
    for (; to->prev; to = to->prev) {
        if (to->HasFix() && to->prev->HasFix()) distanceNm += GreatCircleDistanceNm(to->prev->fix, to->fix);
    }
    if (to->HasFix()) distanceNm += GreatCircleDistanceNm(BestKnownPosition(), to->fix);
    return std::min(distanceNm, kLargestNm);
}

double DistanceToPointNm(const VnavPseudoWaypoint& point) {
    constexpr double kCloseNm = 10;

    const bool measurable = IsValidPosition(point.position) && IsValidPosition(g_PresentPosition);
    if (point.distanceFlown >= kCloseNm || !measurable) return point.distanceFlown;
    const double directNm = GreatCircleDistanceNm(g_PresentPosition, point.position);
    // The average softens the change from prediction to measurement: a prediction of 8 NM with 14
    // NM measured gives 11, while 4 NM measured is shown as 4.
    return directNm < kCloseNm ? directNm : (directNm + point.distanceFlown) / 2;
}

std::optional<PathEvent> NextPathEvent(double stepGateNm) {
    if (InClimbPhase()) return PathEvent{PathEvent::Kind::TopOfClimb, g_TopOfClimbPoint};
    if (g_FlightPhase == FlightPhase::Cruise) return NextCruiseEvent(stepGateNm);
    if (InDescentPhase()) return PathEvent{PathEvent::Kind::EndOfDescent, g_DestinationArrivalPoint};
    return std::nullopt;
}

void ShowTimeAndDistance(const PageWriter& page, int secondsToGo, double distanceNm, int slashColumn,
                         TimeFormat format) {
    // Time and distance are placed separately, so the slash stays in its column however long the
    // distance is.
    page.Right(DataRowOf(R2), EtaText(secondsToGo, format) + "/", slashColumn);
    page.Data(R2, DistanceText(distanceNm));
}

void ShowLegConstraints(const PageWriter& page, const RouteLeg& leg, CduSize slashOfPrediction, LevelDigits digits) {
    // A speed counts as predicted only if none is set on the leg, none has just been changed and
    // there is one to show.
    const bool predicted = !leg.hasSpeed && !leg.marks.speedChanged && HasLegSpeed(leg);
    const CduText slash = SmallIf(predicted && slashOfPrediction == CduSize::Small, "/");
    page.Data(R1, LegSpeedField(leg, false) + slash + LegAltitudeField(leg, false, digits));
}

void ShowNextConstraint(const PageWriter& page, const RouteLeg& leg, LevelDigits digits) {
    page.Label(R1, (leg.kind == LegKind::Hold ? "HOLD AT " : "AT ") + leg.name);
    ShowLegConstraints(page, leg, CduSize::Large, digits);
}

TimeError RtaTimeError(Copy copy) {
    constexpr int kLargestErrorSeconds = 3599;

    const RouteLeg* const leg = RtaLeg(copy);
    const RtaTimeKind kind = g_RtaTimeKind[copy];
    if (!leg || kind == RtaTimeKind::None) return {};

    // Within half a day either way, so that an arrival just after midnight is not judged a day late.
    const int error = ToInt(SecondsBetween(g_RtaTime[copy], double(leg->etaCorrection) + leg->eta));
    // A positive error means arriving after the RTA. Arriving later cannot break an at-or-after
    // time, nor arriving earlier an at-or-before one, so those cases read ON TIME.
    const bool late = error > g_TimeErrorTolerance.active && kind != RtaTimeKind::AtOrAfter;
    const bool early = error < -g_TimeErrorTolerance.active && kind != RtaTimeKind::AtOrBefore;
    if (!late && !early) return {"ON TIME", ""};
    // The cap holds the amount at 59:59, so the minutes never need a third digit.
    const int seconds = std::min(std::abs(error), kLargestErrorSeconds);
    return {late ? "LATE" : "EARLY", Format("%02d:%02d", seconds / 60, seconds % 60)};
}

CduText ActualWindText() {
    // Subtracting the variation turns true into magnetic and can go below zero: 5 degrees true
    // with a variation of 10 wraps to 355.
    return CourseText(Wrap360(WindDirectionTrueDeg() - MagneticVariationDeg())) +
           Format("/%3.0f", std::min(WindSpeedKt(), 999.0));
}

double TrueAirspeedShownKt() { return Mach() * SoundSpeedKt(OutsideAirTemperatureC()); }

CduText VerticalDeviationText() {
    // The deviation is shown only in descent, even if a value is present in another phase.
    if (!InDescentPhase() || g_VnavPathDeviation == kNoPathDeviation) return {};
    return Format("%4.0f", std::min(std::abs(g_VnavPathDeviation), 9999.0)) +
           Small(g_VnavPathDeviation >= 0 ? "HI" : "LO");
}

CduText CrossTrackText() {
    constexpr double kOnTrackNm = 0.005;

    if (g_CrossTrackDeviation == kNoCrossTrack) return {};
    const double offNm = std::min(std::abs(g_CrossTrackDeviation), kLargestCrossTrackNm);
    const char side = g_CrossTrackDeviation >= 0 ? 'R' : 'L';
    // Up to 0.005 NM the side letter gives way to a blank, which keeps the width unchanged. The
    // limit of 99.99 is the largest value that fits five characters.
    return Format("%c%5.2f", offNm > kOnTrackNm ? side : ' ', offNm) + Small("NM");
}

void ShowProgressPageNumber(const PageWriter& page) {
    page.PageNumber(ShownPage(page.cdu).subPage + 1, kCountOf<ProgPage>, kInsetPageNumberColumn);
}
