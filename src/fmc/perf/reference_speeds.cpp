#include "fmc/perf/reference_speeds.h"

#include <algorithm>
#include <vector>

#include "airframe/aerodynamics.h"
#include "airframe/cruise_tables.h"
#include "airframe/engine_model.h"
#include "airframe/field_tables.h"
#include "airframe/flight_mechanics.h"
#include "common/numeric.h"
#include "fmc/perf/drag.h"
#include "state/perf/approach.h"
#include "state/perf/climb.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"

namespace {

constexpr double kFlapsUpOverVref40Kt = 70;

double OverVref40Kt(int flaps) {
    switch (flaps) {
        case 1: return 50;
        case 2: return 40;
        case 5:
        case 10: return 30;
        case 15: return 20;
        case 25: return 10;
        default: return 0;
    }
}

// Until the crew has entered a gross weight, the simulator's stands in.
double OrSimWeight(double weightKg) { return g_GrossWeight.active > 0 ? weightKg : g_SimTotalWeight; }

constexpr int kSlowestClimbKt = 200;
constexpr double kFastestClimbKt = 340;

double ClimbSpeedBoundKt(const Air& air) {
    const SpeedLimit& max = g_SpeedLimits.active[LegPhase::Climb].max;
    const double boundKt = MachToCas(std::min(max.mach, CasToMach(std::min(max.cas, kFastestClimbKt), air)), air);
    const int restrictionFt = g_ClimbRestrictionAltitude.active;
    const bool restricted = restrictionFt > 0 && air.altitudeFt < restrictionFt;
    return restricted ? std::min<double>(boundKt, g_ClimbRestrictionSpeed.active) : boundKt;
}

struct Climb {
    int casKt;
    double tasKt;
    double rateFpm;
};

// At the N1 limits, for every whole knot that is allowed.
std::vector<Climb> PossibleClimbs() {
    if (g_GrossWeight.active <= 0 || g_N1LimitEngine[Side::Left] + g_N1LimitEngine[Side::Right] <= 0) return {};

    const Air air = AmbientAir();
    const double weightLb = g_GrossWeight.active / kKgPerLb;
    const double boundKt = ClimbSpeedBoundKt(air);
    std::vector<Climb> climbs;
    for (int casKt = kSlowestClimbKt; casKt < boundKt; ++casKt) {
        double excessLbf = -DragTable(air.altitudeFt, casKt, weightLb);
        for (Side engine : kSides) excessLbf += ComputeNetThrust(g_N1LimitEngine[engine], casKt, air);
        const double tasKt = CasToTas(casKt, air);
        climbs.push_back(
            {casKt, tasKt, KnotsToFpm(tasKt) * excessLbf / weightLb / ClimbAccelerationFactor(tasKt, air)});
    }
    return climbs;
}

} // namespace

double VrefForFlaps(double weightKg, int flaps) {
    return VrefKt(Variant(), weightKg, flaps, g_Options.shortFieldPerformance);
}

double VrefAtCurrentWeight(int flaps) { return VrefForFlaps(g_ApproachRefWeight, flaps); }

double FinalApproachSpeed(double weightKg) {
    if (g_SelectedVref >= 0) return g_SelectedVref + g_VrefAdditive;
    if (g_ApproachRefWeight > 0) return VrefAtCurrentWeight(40) + g_VrefAdditive;
    return VrefForFlaps(weightKg == kNoValue ? g_SimTotalWeight : weightKg, 40) + g_VrefAdditive;
}

double FlapManeuverSpeed(double weightKg, int flaps) {
    return flaps == 30 ? VrefForFlaps(weightKg, 30) : VrefForFlaps(weightKg, 40) + OverVref40Kt(flaps);
}

double FlapsUpManeuverSpeed(double weightKg) { return VrefForFlaps(OrSimWeight(weightKg), 40) + kFlapsUpOverVref40Kt; }

int HoldingSpeed(int altitudeFt) {
    return ToInt(HoldingSpeedKt(OrSimWeight(g_GrossWeight.active) / kKgPerLb, altitudeFt));
}

// The rate's curve is flat at its top, so a knot more has to be worth it.
double MaxRateClimbSpeed() {
    constexpr double kLeastGainFpm = 10;
    Climb best{};
    double previousFpm = 0;
    for (const Climb& climb : PossibleClimbs()) {
        if (climb.rateFpm > best.rateFpm && climb.rateFpm > previousFpm + kLeastGainFpm) best = climb;
        previousFpm = climb.rateFpm;
    }
    return best.casKt;
}

double MaxAngleClimbSpeed() {
    double leastKtPerFpm = 10000;
    int bestKt = 0;
    for (const Climb& climb : PossibleClimbs()) {
        // Where the aircraft cannot climb the ratio is negative or infinite, and a negative one would win: such a
        // speed gives no climb angle at all, and with none that climbs there is no MAX ANGLE speed.
        if (climb.rateFpm <= 0 || climb.tasKt / climb.rateFpm >= leastKtPerFpm) continue;
        leastKtPerFpm = climb.tasKt / climb.rateFpm;
        bestKt = climb.casKt;
    }
    return bestKt;
}
