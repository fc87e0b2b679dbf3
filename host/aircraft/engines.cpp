/*
 * Steps two engines and an APU through one tick at a time, reading its inputs from the variables
 * and writing its results back there. For each engine the order is fixed: combustion is decided
 * from the N2 of the tick before, the spools chase a target that depends on it, the readings
 * follow the new spool speeds, and the oil drifts last. Height, airspeed, temperature and pressure
 * are those that PublishFlight wrote, so they must be in place first. SetEnginesRunning skips the
 * transients and writes a settled state.
 */
#include "host/aircraft/engines.h"

#include <algorithm>
#include <cmath>

#include "airframe/engine_model.h"
#include "common/countdown.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "variants/airframes.h"
#include "variants/variant_profile.h"

namespace host {
namespace {

constexpr double kIdleN1 = 20;
constexpr double kIdleN2 = 59;
constexpr double kMotoringN1 = 4;
constexpr double kMotoringN2 = 28;
// Must stay below kMotoringN2, or the starter alone could not bring an engine to light-off.
constexpr double kLightOffN2 = 15;
constexpr double kSpoolLagSeconds = 2;
constexpr double kStartN2PerSecond = 3;
constexpr double kApuSpoolSeconds = 10;

constexpr CurvePoint kEgtCByN1[] = {{kIdleN1, 420}, {100, 880}};
constexpr double kIdleFuelFlowLbPerHour = 600;
constexpr CurvePoint kOilPressurePsiByN2[] = {{0, 0}, {kIdleN2, 30}, {100, 55}};
// The avionics raise what they read by thrust and height, by up to half as much again in a climb, so that this reads as
// a healthy engine's oil does: in the seventies at idle, about 100 to 110 in the climb.
constexpr double kWorkingOilC = 40;
constexpr double kOilWarmingSeconds = 150;
constexpr double kOilCoolingSeconds = 1800;

struct Spools {
    double n1 = 0;
    double n2 = 0;
};

Air AirAround(const Variables& variables) {
    return {.altitudeFt = variables.Get(Token::Altitude) * kFeetPerMetre,
            .temperatureC = variables.Get(Token::OutsideAirTemperature),
            .pressure16thHpa = variables.Get(Token::AmbientPressure)};
}

// The floor holds the flow at 600 where the computed thrust is too small, or negative, to account
// for an idling engine's burn.
double FuelFlowLbPerHour(const Variables& variables, double n1) {
    const double thrustLbf = ComputeNetThrust(n1, variables.Get(Token::Airspeed), AirAround(variables));
    return std::max(kIdleFuelFlowLbPerHour, thrustLbf * Variant().airframe->thrustSpecificFuelFlow);
}

Spools SteadySpools(const Variables& variables, double lever) {
    const Air air = AirAround(variables);
    const double casKt = variables.Get(Token::Airspeed);
    return {ComputeN1(lever, casKt, air), ComputeN2(lever, casKt, air)};
}

// Running is latched. Lighting needs the starter and an N2 of at least 15, but a lit engine needs
// only its fuel. Losing the mixture, valve or tank contents for one tick puts it out, and it then
// stays out until it is lit again with the starter.
void UpdateCombustion(Variables& variables, Side engine) {
    const bool fuelled = variables.Get(kEngineMixtureToken[engine]) > 0 &&
                         variables.Get(kEngineFuelValveToken[engine]) != 0 &&
                         variables.Get(kEngineFailedToken[engine]) == 0 &&
                         variables.Get(kTankQuantityToken[SelectedTank(variables, engine)]) > 0;
    const bool lighting =
        variables.Get(kEngineStarterToken[engine]) != 0 && variables.Get(kEngineN2Token[engine]) >= kLightOffN2;
    variables.Set(kEngineRunningToken[engine],
                  fuelled && (lighting || variables.Get(kEngineRunningToken[engine]) != 0));
}

void UpdateSpools(Variables& variables, Side engine) {
    Spools target;
    if (variables.Get(kEngineRunningToken[engine]) != 0) {
        target = SteadySpools(variables, variables.Get(kEngineThrustLeverToken[engine]));
    } else if (variables.Get(kEngineStarterToken[engine]) != 0) {
        target = {kMotoringN1, kMotoringN2};
    }

    // Each tick closes the same fraction of the gap, so about 63 per cent of it goes in two
    // seconds. The parameter hides the outer target.
    const auto lagged = [](double value, double target) {
        return value + (target - value) / Seconds(kSpoolLagSeconds);
    };
    // Below idle, N2 moves at a steady 3 a second: about 5 seconds from rest to light-off at 15,
    // some 15 more to 59, and about 20 to run down from there. From 59 up it lags as N1 does.
    const double n2 = variables.Get(kEngineN2Token[engine]);
    const double belowIdleN2 = MoveTowards(n2, target.n2, kStartN2PerSecond / kTicksPerSecond);
    variables.Set(kEngineN1Token[engine], lagged(variables.Get(kEngineN1Token[engine]), target.n1));
    variables.Set(kEngineN2Token[engine], n2 < kIdleN2 ? belowIdleN2 : lagged(n2, target.n2));
}

double OilTargetC(const Variables& variables, Side engine) {
    return variables.Get(kEngineRunningToken[engine]) != 0 ? kWorkingOilC : variables.Get(Token::OutsideAirTemperature);
}

void SettleOil(Variables& variables, Side engine) {
    variables.Set(kEngineOilTemperatureToken[engine], CelsiusToRankine(OilTargetC(variables, engine)));
}

// The oil warms after a start and cools after a shutdown, far more slowly.
void WarmOrCoolOil(Variables& variables, Side engine) {
    const double oilC = variables.Get(kEngineOilTemperatureToken[engine]) / 1.8 - 273;
    const double targetC = OilTargetC(variables, engine);
    // The direction of the change picks the rate, not whether the engine runs. Both are time
    // constants: oil at 15 degrees, heading for 40, reaches about 31 after 150 seconds.
    const double seconds = targetC > oilC ? kOilWarmingSeconds : kOilCoolingSeconds;
    variables.Set(kEngineOilTemperatureToken[engine], CelsiusToRankine(oilC + (targetC - oilC) / Seconds(seconds)));
}

// EGT and fuel flow have no lag of their own: they drop to ambient and zero in the tick the engine
// goes out. Oil pressure follows N2 even when only the starter turns it.
void UpdateReadings(Variables& variables, Side engine) {
    const bool running = variables.Get(kEngineRunningToken[engine]) != 0;
    const double n1 = variables.Get(kEngineN1Token[engine]);
    const double n2 = variables.Get(kEngineN2Token[engine]);
    const double ambientC = variables.Get(Token::OutsideAirTemperature);
    variables.Set(kEngineEgtToken[engine], CelsiusToRankine(running ? Interpolate(kEgtCByN1, n1) : ambientC));
    variables.Set(kEngineFuelFlowToken[engine], running ? FuelFlowLbPerHour(variables, n1) : 0);
    variables.Set(kEngineOilPressureToken[engine], Interpolate(kOilPressurePsiByN2, n2) * 144);
    variables.Set(kEngineOilQuantityToken[engine], 16384);
    variables.Set(kEngineVibrationToken[engine], n1 / 100);
}

} // namespace

Tank SelectedTank(const Variables& variables, Side engine) {
    switch (ToInt(variables.Get(kEngineFuelSelectorToken[engine]))) {
        case kSelectLeftTank: return Tank::Left;
        case kSelectRightTank: return Tank::Right;
        case kSelectCentreTank: return Tank::Centre;
        default: return kMainTankOf[engine];
    }
}

void SetEnginesRunning(Variables& variables, bool running) {
    // Idle is taken at lever zero, wherever the real lever stands; the next StepEngines follows
    // the real one.
    const Spools idle = running ? SteadySpools(variables, 0) : Spools{};
    for (Side engine : kSides) {
        variables.Set(kEngineRunningToken[engine], running);
        variables.Set(kEngineFuelValveToken[engine], running);
        variables.Set(kGeneratorSwitchToken[engine], running);
        variables.Set(kEngineMixtureToken[engine], running ? 16384 : 0);
        variables.Set(kEngineN1Token[engine], idle.n1);
        variables.Set(kEngineN2Token[engine], idle.n2);
        // Reads back the running flag and spool speeds, so it must come after they are set.
        UpdateReadings(variables, engine);
        SettleOil(variables, engine);
    }
}

void StepEngines(Variables& variables) {
    for (Side engine : kSides) {
        UpdateCombustion(variables, engine);
        UpdateSpools(variables, engine);
        UpdateReadings(variables, engine);
        WarmOrCoolOil(variables, engine);
    }
    variables.Set(Token::ApuSpeed, MoveTowards(variables.Get(Token::ApuSpeed), variables.Get("APU SWITCH"),
                                               1.0 / Seconds(kApuSpoolSeconds)));
}

} // namespace host
