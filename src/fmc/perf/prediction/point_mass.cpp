/*
 * Holds the aircraft as a point with weight, drag and engine at the start of one step, and answers
 * what thrust, rate of climb or acceleration follows. Construction fixes air, speeds and drag;
 * ConfigureForDescent may then raise the drag, and has to come before the methods that read it.
 * Thrust is passed in as the total of both engines, whereas EngineThrust gives that of one.
 * FuelBurntKg stands apart and needs only the figures, an engine, an N1 and a time.
 */
#include "fmc/perf/prediction/point_mass.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "airframe/engine_model.h"
#include "common/length.h"
#include "common/numeric.h"
#include "common/time_of_day.h"
#include "fmc/perf/drag.h"
#include "fmc/perf/n1_limits.h"
#include "state/pages/perf_factors.h"
#include "state/perf/perf_init.h"
#include "state/sim/fuel.h"
#include "variants/airframes.h"
#include "variants/variant_profile.h"

namespace {

constexpr double kIdleLever = 0.01;
constexpr double kIdleFuelFlowLbPerHour = 887;
constexpr double kFinalPathDeg = -3;
constexpr double kKnotsPerMps = 3.6 / 1.852;
constexpr double kRoundGravityMps2 = 9.8;

// Each applies below its height or below its speed; the first that does, counts.
struct Configuration {
    double heightFt;
    double casKt;
    double dragFactor;
};
constexpr Configuration kConfigurations[] = {{2000, 170, 1.8}, {3000, 190, 1.7}, {4000, 210, 1.2}};
// ConfigureForDescent returns early on the limits of the last row, which have to be the widest for
// that.
static_assert(std::ranges::is_sorted(kConfigurations, {}, &Configuration::heightFt) &&
              std::ranges::is_sorted(kConfigurations, {}, &Configuration::casKt));

} // namespace

ModelFigures ForwardPredictionFigures() { return {32.174, 54.8243, Variant().airframe->thrustSpecificFuelFlow}; }

// Members are initialised in the order of their declaration, and drag reads weightLb, so weightLb
// has to stay declared before it.
PointMass::PointMass(const ModelFigures& figures, const Air& ambient, double cas, double weightKg,
                     const EngineAtSpeed& engine)
    : figures(figures),
      air(ambient),
      casKt(cas),
      tasKt(CasToTas(cas, ambient)),
      weightLb(weightKg / kKgPerLb),
      drag(DragTable(ambient.altitudeFt, cas, weightLb)),
      engine(engine) {}

PointMass::PointMass(const ModelFigures& figures, const Air& ambient, double cas, double weightKg,
                     const ConvertedSpeed& speed)
    : figures(figures),
      air(ambient),
      casKt(cas),
      tasKt(speed.tasKt),
      weightLb(weightKg / kKgPerLb),
      drag(DragTable(ambient.altitudeFt, cas, weightLb)),
      engine(cas, ambient, speed.machNumber) {}

void PointMass::ConfigureForDescent(double runwayElevationFt) {
    // Most of a descent lies above and faster than the last of them, and so than all.
    const Configuration& cleanest = std::end(kConfigurations)[-1];
    if (air.altitudeFt >= runwayElevationFt + cleanest.heightFt && casKt >= cleanest.casKt) return;
    for (const Configuration& configuration : kConfigurations) {
        if (air.altitudeFt < runwayElevationFt + configuration.heightFt || casKt < configuration.casKt) {
            // At 2500 ft above the runway and 180 kt the second row applies, with 1.7. The stored
            // drag itself grows, so a second call would multiply it again.
            drag *= configuration.dragFactor;
            return;
        }
    }
}

double PointMass::N1AtLever(double lever) const { return engine.N1(lever); }

double PointMass::IdleN1() const { return N1AtLever(kIdleLever); }

double PointMass::LimitN1() const {
    return ComputeN1Limit(Side::Left, air.altitudeFt, casKt, TemperatureC(air), N1LimitUse::Prediction);
}

double PointMass::N1ForTotalThrust(double thrust) const { return engine.N1ForThrust(thrust / 2); }

double PointMass::EngineThrust(double n1) const { return engine.NetThrust(n1); }

// At about 40500 ft/min along the path (400 kt), 5000 lbf of excess thrust on 150000 lb gives 1350
// ft/min.
double PointMass::EnergyRate(double thrust) const { return KnotsToFpm(tasKt) * (thrust - drag) / weightLb; }

// Weight times the sine of the path angle, with both speeds in m/s; negative in a descent, where
// it adds to the acceleration.
double PointMass::SlopeDrag(double verticalSpeed) const {
    return weightLb * (verticalSpeed / 60 * kMetresPerFoot) / (tasKt / kKnotsPerMps);
}

double PointMass::PathAcceleration(double thrust, double verticalSpeed) const {
    return (thrust - drag - SlopeDrag(verticalSpeed)) / weightLb * figures.gravityFps2 * kMetresPerFoot * kKnotsPerMps;
}

double PointMass::LevelAcceleration(double thrust) const {
    return (thrust - drag) / weightLb * kRoundGravityMps2 * kKnotsPerMps;
}

double PointMass::FinalPathVerticalSpeed(double tailwindKt) const {
    return (tasKt + tailwindKt) * TanDeg(kFinalPathDeg) * kFpmPerKnot;
}

double PointMass::ProfileFactor(double cruiseAltitudeFt) const {
    constexpr double kHighFt = 26000;
    // With a cruise altitude of 36000 ft, 0.9 applies above 31000 ft and 0.88 between 26000 and
    // 31000 ft.
    if (air.altitudeFt > (kHighFt + cruiseAltitudeFt) / 2) return 0.9;
    if (air.altitudeFt > kHighFt) return 0.88;
    return air.altitudeFt > g_TransitionAltitude.active ? 0.86 : 0.95;
}

namespace {

double FuelBurntKgAtThrust(const ModelFigures& figures, double netThrustLbf, double seconds) {
    const double flowLbPerHour = std::abs(netThrustLbf) * figures.fuelFlowPerLbf * (1 + g_FuelFlowFactor);
    // The floor holds for each engine, so three seconds burn at least 2 x 887 x 3 / 3600, about
    // 1.5 lb, even at zero thrust.
    return 2 * std::max(kIdleFuelFlowLbPerHour, flowLbPerHour) * seconds / kSecondsPerHour * kKgPerLb;
}

} // namespace

double FuelBurntKg(const ModelFigures& figures, const EngineAtSpeed& engine, double n1, double seconds) {
    return FuelBurntKgAtThrust(figures, engine.NetThrust(n1), seconds);
}
