#include "fmc/perf/altitude_limits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "airframe/altitude_lines.h"
#include "airframe/cruise_tables.h"
#include "airframe/engine_model.h"
#include "airframe/flight_mechanics.h"
#include "common/bisect.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "fmc/perf/drag.h"
#include "state/core/aircraft_entry.h"
#include "state/pages/perf_factors.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/sim/flight.h"

namespace {

constexpr double kMaxOperatingMach = 0.82;
constexpr double kMaxOperatingKt = 340;
constexpr double kOverspeedMarginKt = 8;

// A conversion in the standard atmosphere. A prediction asks the same at each of its steps, and a search or a look
// into the tables is dear.
template <double (*kConvert)(double, const Air&)>
class Remembered {
public:
    double Of(double speed, double altitudeFt) {
        if (speed != m_speed || altitudeFt != m_altitudeFt) m_converted = kConvert(speed, {altitudeFt});
        m_speed = speed;
        m_altitudeFt = altitudeFt;
        return m_converted;
    }

private:
    double m_speed = NAN; // asked for nothing yet
    double m_altitudeFt = 0;
    double m_converted = 0;
};

Remembered<MachToCas> g_MmoCas;
Remembered<CasToMach> g_LimitedMach;

// What the ECON Mach number of the table comes to at a level, after the limits. The table's Mach number moves with
// the weight, but a prediction's step seldom moves it out of one speed: the last is kept, for the same values of both.
struct EconCruise {
    double tableMach = NAN; // asked for nothing yet
    double altitudeFt = 0;
    double mach = 0;
};
EconCruise g_EconCruise;

double BelowMmo(double casKt, double altitudeFt) {
    return std::min(g_MmoCas.Of(kMaxOperatingMach, altitudeFt) - kOverspeedMarginKt, casKt);
}

double WithinSpeedLimits(double mach, double altitudeFt) {
    const double casKt =
        std::min(BelowMmo(MachToCas(mach, {altitudeFt}), altitudeFt), kMaxOperatingKt - kOverspeedMarginKt);
    return g_LimitedMach.Of(casKt, altitudeFt);
}

// The highest altitude at which one engine still gives the least rate of climb.
double EngineOutAltitudeFt(double weightLb, double casKt, AltitudeLimit limit) {
    constexpr double kLowestFt = 10000;
    constexpr double kAsGoodAsCeilingFt = 40950;
    constexpr double kUsableThrust = 0.9;
    constexpr int kHalvings = kBisectionHalvings - 1; // the tenth probe is the answer

    const double lever = limit == AltitudeLimit::Optimum ? 0.95 : 0.975;
    const auto climbs = [&](double altitudeFt) {
        const Air air{altitudeFt, ForecastTemperature(LegPhase::Cruise, altitudeFt)};
        const double requiredLbf = DragTable(altitudeFt, casKt, weightLb) +
                                   weightLb * g_MinClimbRateEngineOut / KnotsToFpm(CasToTas(casKt, air));
        return kUsableThrust * ComputeNetThrust(ComputeN1(lever, casKt, air), casKt, air) > requiredLbf;
    };
    if (!climbs(kLowestFt)) return kLowestFt;
    const double altitudeFt = Bisect(kLowestFt, kCeilingFt, climbs, kHalvings);
    return altitudeFt >= kAsGoodAsCeilingFt ? kCeilingFt : altitudeFt;
}

} // namespace

double EconMachTable(double weightKg, double altitudeFt) {
    return WithinSpeedLimits(TabulatedEconMach(weightKg / kKgPerLb, altitudeFt, g_CostIndex.active), altitudeFt);
}

double EconCruiseMach(double weightKg, double cruiseAltitudeFt) {
    const double tableMach = EconMachTable(weightKg, cruiseAltitudeFt);
    if (tableMach != g_EconCruise.tableMach || cruiseAltitudeFt != g_EconCruise.altitudeFt) {
        const double casKt = MachToCas(tableMach, {cruiseAltitudeFt});
        g_EconCruise = {tableMach, cruiseAltitudeFt, CasToMach(BelowMmo(casKt, cruiseAltitudeFt), {cruiseAltitudeFt})};
    }
    return g_EconCruise.mach;
}

double EconSpeedSchedule(double weightKg) {
    return EconClimbSpeedKt(std::trunc(weightKg) / kScheduleKgPerLb, g_CostIndex.active);
}

double EconDescentCas() {
    constexpr CurvePoint kSlowest{0, 240};
    constexpr CurvePoint kFastest{80, 330};
    return std::min(LineThrough(kSlowest, kFastest, g_CostIndex.active), kFastest.y);
}

double LongRangeCruiseMach(double weightKg, double altitudeFt) {
    const double tableAltitudeFt = Clamp(altitudeFt, kLowestCruiseTableFt, kCeilingFt);
    return WithinSpeedLimits(TabulatedLrcMach(weightKg / kKgPerLb, tableAltitudeFt), tableAltitudeFt);
}

int EngineOutCruiseSpeed(double weightLb, double altitudeFt) {
    return RoundToInt(EngineOutSpeedKt(weightLb, altitudeFt));
}

int SearchMaxAltitude(double weightKg, double casKt, AltitudeLimit limit, bool engineOut) {
    const double weightLb = weightKg / kKgPerLb;
    if (engineOut) return ToInt(EngineOutAltitudeFt(weightLb, casKt, limit));
    if (limit == AltitudeLimit::Maximum) return ToInt(MaximumAltitudeFt(Variant().body, g_WingletsFitted, weightLb));
    return ToInt(OptimumAltitudeFt(Variant().body, g_WingletsFitted, weightLb, g_CostIndex.active));
}

double CrossoverAltitude(LegPhase phase) {
    constexpr double kWithoutDataFt = 26000;
    constexpr double kHighestFt = 50000;
    if (!HasPerformanceData()) return kWithoutDataFt;

    const bool descent = phase == LegPhase::Descent;
    const int casKt = (descent ? g_EconDescentCas : g_EconCas).active;
    const double mach = (descent ? g_EconDescentMach : g_EconMach).active;
    // The search converts in ten airs, and is asked at every tick and at every fix of a prediction for speeds that
    // seldom change.
    struct Crossover {
        int casKt;
        double mach;
        double altitudeFt;
    };
    thread_local std::array<std::optional<Crossover>, 2> found; // climb, descent
    std::optional<Crossover>& last = found[descent];
    if (!last || last->casKt != casKt || !(last->mach == mach)) {
        last =
            Crossover{casKt, mach,
                      Bisect(0, kHighestFt, [&](double altitudeFt) { return mach > CasToMach(casKt, {altitudeFt}); })};
    }
    return last->altitudeFt;
}

double TasDifferenceAcrossAltitude(double altitudeFt, double casKt, double intervalFt) {
    constexpr double kFpsPerKnot = 1852.0 / 3600 * 3.280839895013;
    const double gainKt =
        CasToTas(casKt, {altitudeFt + intervalFt / 2}) - CasToTas(casKt, {altitudeFt - intervalFt / 2});
    return gainKt * kFpsPerKnot / 60;
}

double HighAltitudeFactor() {
    static constexpr CurvePoint kFactor[] = {{30000, 0.5}, {40000, 1.5}};
    return static_cast<float>(Interpolate(kFactor, BaroAltitudeFt()));
}
