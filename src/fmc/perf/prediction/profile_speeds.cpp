/*
 * Fills the table of predicted steps, evens out their target speeds, and from these finds where
 * the descent slows down and how fast legs pass their fixes. The table starts at the destination
 * and runs back along the route, so the step at index - 1 is flown after the one at index.
 * Smoothing must come before the speed points are placed, because they rest on the smoothed
 * targets and the reasons it carries along.
 */
#include "fmc/perf/prediction/profile_speeds.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/numeric.h"
#include "fmc/perf/prediction/legs_by_tag.h"
#include "nav/geodesy.h"
#include "state/perf/descent.h"
#include "state/perf/path_points.h"
#include "state/route/route.h"

namespace {

using enum SpeedReason;

constexpr double kOnTargetKt = 2;
constexpr double kSameFixNm = 10;

// Each place's smoothed target, as its step holds it and as it stays beyond the steps in use: only the smoothing and a
// new step write it. So clearing the table need not read every step.
std::array<double, kMaxPredictionPoints> g_SmoothedTargets{};

int StepCount() { return static_cast<int>(g_PredictionTable.size()); }

DescentPointKind KindOf(SpeedReason reason) {
    if (IsOneOf(reason, ApproachFromCas, ApproachFromMach)) return DescentPointKind::Approach;
    if (IsOneOf(reason, DescentRestrictionFromCas, DescentRestrictionFromMach)) return DescentPointKind::Restriction;
    if (IsOneOf(reason, DescentConstraintCas, DescentConstraintMach)) return DescentPointKind::Constraint;
    return DescentPointKind::None;
}

// The limit that holds the step's speed. A constraint does so only while its target stays the same.
DescentPointKind LimitAt(int index) {
    const PredictionPoint& step = g_PredictionTable[index];
    const DescentPointKind kind = KindOf(step.reason);
    if (kind != DescentPointKind::Constraint) return kind;
    const bool steady = index > 0 && step.segment != ProfileSegment::IdleAccelerating &&
                        step.smoothedTarget == g_PredictionTable[index - 1].smoothedTarget;
    return steady ? kind : DescentPointKind::None;
}

// Whether the speed change that a later limit has called for is still under way at this step.
bool StillChangingSpeed(int index) {
    // Needs an index above 0. The caller keeps to this, because at index 0 the pending limit has
    // just been set to the step's own.
    const PredictionPoint& step = g_PredictionTable[index];
    return IsOneOf(step.segment, ProfileSegment::ClimbDecelerating, ProfileSegment::IdleDecelerating,
                   ProfileSegment::LevelAccelerating) &&
           KindOf(g_PredictionTable[index - 1].reason) != DescentPointKind::Approach &&
           !IsOneOf(KindOf(step.reason), DescentPointKind::Restriction, DescentPointKind::Constraint);
}

bool ReachesRestrictionSpeed(int index) {
    const int speedKt = g_DescentRestrictionSpeed.active;
    return index > 0 && g_DescentRestrictionAltitude.active > 0 && g_PredictionTable[index].cas > speedKt &&
           g_PredictionTable[index - 1].cas <= speedKt;
}

std::optional<LatLon> PositionOf(const PredictionPoint& step, LegsByTag& legs) {
    const RouteLeg* const leg = legs.Find(step.tag);
    // A leg with the right tag but over 10 nm from the step's own fix is not taken for the step's
    // leg, so there is no position.
    if (!leg || GreatCircleDistanceNm(leg->fix, step.fix) > kSameFixNm) return std::nullopt;
    return PointOnMagneticCourse(leg->fix, leg->course - 180, step.distanceFromFix);
}

// Not counted yet: its second position may be set before PlaceSpeedPoint fills in the rest. The
// count must be below the array's size.
VnavPseudoWaypoint& NextSpeedPoint() { return g_DescentPathPoints[g_DescentPathPointCount]; }

void PlaceSpeedPoint(const PredictionPoint& step, DescentPointKind kind, LegsByTag& legs) {
    const std::optional<LatLon> position = PositionOf(step, legs);
    if (!position) return;
    VnavPseudoWaypoint& point = NextSpeedPoint();
    point.position = *position;
    point.altitude = ToInt(step.altitude);
    point.kind = kind;
    ++g_DescentPathPointCount;
}

} // namespace

void ClearProfile() {
    g_PredictionTable.clear();
    g_PredictionTable.reserve(kMaxPredictionPoints);
}

void AppendToProfile(const PredictionPoint& step) {
    // Read before the step is added, which moves StepCount() on. The table must not be full, as
    // its size is the index here.
    const double earlierTarget = g_SmoothedTargets[StepCount()];
    g_PredictionTable.emplace_back(step).smoothedTarget = earlierTarget;
}

// Never raises a target. With 240 kt below 10000 ft, a target of 280 becomes 240 at 9000 ft but
// stays as it is at 10000 ft.
void ObeyDescentRestriction(PredictionPoint& step, double altitudeFt) {
    const int restrictionFt = g_DescentRestrictionAltitude.active;
    if (restrictionFt <= 0 || altitudeFt >= restrictionFt || step.targetCas <= g_DescentRestrictionSpeed.active) return;
    step.targetCas = step.rawTarget = g_DescentRestrictionSpeed.active;
    step.reason = DescentRestrictionFromCas;
}

void PlaceDescentSpeedPoints() {
    const int room = static_cast<int>(g_DescentPathPoints.size());
    g_DescentPathPointCount = 0;

    // Going back from the destination, a point lies where the deceleration to a limit begins.
    LegsByTag legs;
    DescentPointKind pending = DescentPointKind::None;
    // Signed, so a table of fewer than three steps gives no pass.
    for (int index = 0; index < StepCount() - 2 && g_DescentPathPointCount < room; ++index) {
        const PredictionPoint& step = g_PredictionTable[index];
        const DescentPointKind limit = LimitAt(index);
        if (pending == DescentPointKind::None) pending = limit;

        if (limit != pending && !StillChangingSpeed(index)) {
            PlaceSpeedPoint(step, pending, legs);
            pending = DescentPointKind::None;
        } else if (limit == pending && limit == DescentPointKind::Restriction && ReachesRestrictionSpeed(index)) {
            if (const auto position = PositionOf(step, legs)) NextSpeedPoint().second.position = *position;
        }
    }
    for (int unused = g_DescentPathPointCount; unused < room; ++unused)
        g_DescentPathPoints[unused].position = kNoPosition;
}

void SmoothPredictedSpeeds() {
    for (int index = 0; index < StepCount(); ++index) {
        PredictionPoint& step = g_PredictionTable[index];
        if (index == 0 || std::abs(step.cas - step.targetCas) < kOnTargetKt) {
            step.smoothedTarget = step.rawTarget > 0 && step.rawTarget < 1 ? step.rawTarget : step.targetCas;
        } else if (step.segment == ProfileSegment::IdleAccelerating && step.targetCas == step.rawTarget &&
                   step.targetCas >= step.smoothedTarget) {
            // Until now smoothedTarget held the old profile's value: with 250 there, a target of
            // 280 is taken at once, before the speed gets near it.
            step.smoothedTarget = step.targetCas;
        } else {
            // Still off its own target, the step shares that of the step before. After one held at
            // 210 kt, a step at 230 kt with a target of 280 keeps 210 and its reason.
            step.smoothedTarget = g_PredictionTable[index - 1].smoothedTarget;
            step.reason = g_PredictionTable[index - 1].reason;
        }
        g_SmoothedTargets[index] = step.smoothedTarget;
    }
}

void CopyPredictedSpeedsToLegs() {
    LegsByTag legs;
    // Index 0 is left out because EndsAtItsFix looks at the step before. If a tag turns up twice,
    // the value nearest the destination is written last and stays.
    for (int index = StepCount() - 1; index >= 1; --index) {
        const PredictionPoint& step = g_PredictionTable[index];
        RouteLeg* const leg = EndsAtItsFix(index) ? legs.Find(step.tag) : nullptr;
        if (leg) leg->predDescentCas = step.cas;
    }
}
