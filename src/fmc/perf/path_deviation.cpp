#include "fmc/perf/path_deviation.h"

#include <algorithm>
#include <unordered_map>

#include "common/numeric.h"
#include "fmc/perf/prediction/point_mass.h"
#include "fmc/route/distances.h"
#include "state/autoflight/lnav.h"
#include "state/perf/perf_init.h"
#include "state/perf/profile.h"
#include "state/route/route.h"
#include "state/sim/flight.h"

namespace {

// For each leg, its step that lies farthest from the destination. The table's first step never stands for a leg.
std::unordered_map<LegTag, int> FarthestStepOfEachLeg() {
    std::unordered_map<LegTag, int> steps;
    const int last = static_cast<int>(g_PredictionTable.size()) - 1;
    for (int step = last; step >= 1; --step) {
        const LegTag tag = g_PredictionTable[step].tag;
        if (step == last || tag != g_PredictionTable[step + 1].tag) steps.try_emplace(tag, step);
    }
    return steps;
}

// From a leg's farthest step towards its fix, the first one whose end is not behind the aircraft.
int StepAt(int step, double distanceToFixNm) {
    while (step > 0 && distanceToFixNm < g_PredictionTable[step].distanceFromFix &&
           g_PredictionTable[step - 1].tag == g_PredictionTable[step].tag) {
        --step;
    }
    return step;
}

const PredictionPoint& PublishStep(int step) {
    const PredictionPoint& point = g_PredictionTable[step];
    g_VnavPathPointIndex = step;
    g_VnavPathAngle = point.pathAngle;
    g_VnavPathSegment = point.segment;
    return point;
}

} // namespace

double PathAltitudeFt(const PredictionPoint& step, double distanceToFixNm) {
    const double riseFt = SinDeg(-step.pathAngle) * (distanceToFixNm - step.distanceFromFix) * kFeetPerNm;
    return std::min<double>(g_CruiseAltitude.active, step.altitude + riseFt);
}

double ComputeVnavPathDeviation() {
    g_VnavPathPointIndex = kNoValue;
    if (g_PredictionTable.empty() || g_ActiveRoute.Empty()) return 0;

    const RouteLeg* const head = g_ActiveRoute.First();
    const RouteLeg* leg = head;
    while (leg && (!leg->HasFix() || leg->kind == LegKind::Hold)) leg = leg->next;

    const auto farthestSteps = FarthestStepOfEachLeg();
    double distanceToFixNm = DistanceToActiveWaypointNm();
    // The steps of the profile lie before the fixes of the legs beyond a hold, so the way to them is counted from the
    // hold's fix. Once in the hold the aircraft is taken to be at the fix: measured from where it circles, the path
    // and the speed that the profile gives would rise and fall on every circuit, while the aircraft holds level.
    if (head->kind == LegKind::Hold && leg) {
        if (g_HoldState != HoldState::NotHolding) distanceToFixNm = 0;
        distanceToFixNm += LegDistanceNm(head, leg);
    }
    while (leg) {
        if (const auto farthest = farthestSteps.find(leg->tag); farthest != farthestSteps.end()) {
            const PredictionPoint& step = PublishStep(StepAt(farthest->second, distanceToFixNm));
            const double deviationFt = BaroAltitudeFt() - PathAltitudeFt(step, distanceToFixNm);
            if (deviationFt != 0) return deviationFt;
        }
        const RouteLeg* const next = FirstWithFix(leg->next);
        distanceToFixNm += LegDistanceNm(leg, next);
        leg = next;
    }

    // A hold has no path of its own, and is flown at the altitude at which the descent begins.
    if (g_VnavPathPointIndex == kNoValue && g_ActiveRoute.First()->kind == LegKind::Hold) {
        return BaroAltitudeFt() - PublishStep(static_cast<int>(g_PredictionTable.size()) - 1).altitude;
    }
    return 0;
}
