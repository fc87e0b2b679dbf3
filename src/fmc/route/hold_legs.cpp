/*
 * Works out how far a hold's timed leg reaches, from airspeed, wind and leg time.
 */
#include "fmc/route/hold_legs.h"

#include <algorithm>

#include "fmc/perf/reference_speeds.h"
#include "nav/air_data.h"
#include "state/nav/wind.h"

namespace {

constexpr double kShortestHoldLegMinutes = 1;
constexpr double kSlowestHoldTasKt = 150;
constexpr int kSlowestHoldConstraintKt = 100;

} // namespace

double PlannedHoldTasKt(const RouteLeg& leg, int altitudeFt) {
    // A leg speed of 100 or less, such as 0 for none, gives way to the holding speed.
    const int casKt = leg.speedKnots > kSlowestHoldConstraintKt ? leg.speedKnots : HoldingSpeed(altitudeFt);
    return CasToTas(casKt, Air{.altitudeFt = static_cast<double>(altitudeFt)});
}

double DistanceInLegTimeNm(const HoldRecord& hold, double tasKt) {
    const double groundSpeedKt = g_TailwindComponent + std::max(kSlowestHoldTasKt, tasKt);
    return groundSpeedKt * std::max(kShortestHoldLegMinutes, hold.legTime) / 60;
}

double TimedHoldLegNm(const HoldRecord& hold, double tasKt) {
    // At 150 kt without wind, one minute gives 2.5 NM, which is raised to 3.
    return std::max(kShortestHoldLegNm, DistanceInLegTimeNm(hold, tasKt));
}
