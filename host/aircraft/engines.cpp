#include "host/aircraft/engines.h"

#include <algorithm>
#include <cmath>

#include "common/countdown.h"
#include "common/interpolation.h"
#include "common/numeric.h"

namespace host {
namespace {

constexpr double kIdleN1 = 21;
constexpr double kIdleN2 = 59;
constexpr double kMotoringN1 = 4;
constexpr double kMotoringN2 = 28;
constexpr double kLightOffN2 = 15;
constexpr double kSpoolLagSeconds = 2;
constexpr double kStartN2PerSecond = 3;
constexpr double kApuSpoolSeconds = 10;

constexpr CurvePoint kN2ByN1[] = {{kIdleN1, kIdleN2}, {100, 100}};
constexpr CurvePoint kEgtCByN1[] = {{kIdleN1, 420}, {100, 880}};
constexpr CurvePoint kFuelFlowLbPerHourByN1[] = {{kIdleN1, 600}, {60, 2000}, {100, 9000}};
constexpr CurvePoint kOilPressurePsiByN2[] = {{0, 0}, {kIdleN2, 30}, {100, 55}};
constexpr double kWarmOilC = 80;

double Rankine(double celsius) { return (celsius + 273) * 1.8; }

void UpdateCombustion(Variables& variables, Side engine) {
    const bool fuelled = variables.Get(kEngineMixtureToken[engine]) > 0 &&
                         variables.Get(kEngineFuelValveToken[engine]) != 0 &&
                         variables.Get(kEngineFailedToken[engine]) == 0;
    const bool lighting =
        variables.Get(kEngineStarterToken[engine]) != 0 && variables.Get(kEngineN2Token[engine]) >= kLightOffN2;
    variables.Set(kEngineRunningToken[engine],
                  fuelled && (lighting || variables.Get(kEngineRunningToken[engine]) != 0));
}

void UpdateSpools(Variables& variables, Side engine) {
    double targetN1 = 0;
    double targetN2 = 0;
    if (variables.Get(kEngineRunningToken[engine]) != 0) {
        targetN1 = kIdleN1 + (100 - kIdleN1) * std::abs(variables.Get(kEngineThrustLeverToken[engine]));
        targetN2 = Interpolate(kN2ByN1, targetN1);
    } else if (variables.Get(kEngineStarterToken[engine]) != 0) {
        targetN1 = kMotoringN1;
        targetN2 = kMotoringN2;
    }

    const auto lagged = [](double value, double target) {
        return value + (target - value) / Seconds(kSpoolLagSeconds);
    };
    const double n2 = variables.Get(kEngineN2Token[engine]);
    const double belowIdleN2 = MoveTowards(n2, targetN2, kStartN2PerSecond / kTicksPerSecond);
    variables.Set(kEngineN1Token[engine], lagged(variables.Get(kEngineN1Token[engine]), targetN1));
    variables.Set(kEngineN2Token[engine], n2 < kIdleN2 ? belowIdleN2 : lagged(n2, targetN2));
}

void UpdateReadings(Variables& variables, Side engine) {
    const bool running = variables.Get(kEngineRunningToken[engine]) != 0;
    const double n1 = variables.Get(kEngineN1Token[engine]);
    const double n2 = variables.Get(kEngineN2Token[engine]);
    const double ambientC = variables.Get(Token::OutsideAirTemperature);
    variables.Set(kEngineEgtToken[engine], Rankine(running ? Interpolate(kEgtCByN1, n1) : ambientC));
    variables.Set(kEngineFuelFlowToken[engine], running ? Interpolate(kFuelFlowLbPerHourByN1, n1) : 0);
    variables.Set(kEngineOilPressureToken[engine], Interpolate(kOilPressurePsiByN2, n2) * 144);
    variables.Set(kEngineOilTemperatureToken[engine], Rankine(running ? kWarmOilC : ambientC));
    variables.Set(kEngineOilQuantityToken[engine], 16384);
    variables.Set(kEngineVibrationToken[engine], n1 / 100);
}

} // namespace

void SetEnginesRunning(Variables& variables, bool running) {
    for (Side engine : kSides) {
        variables.Set(kEngineRunningToken[engine], running);
        variables.Set(kEngineFuelValveToken[engine], running);
        variables.Set(kGeneratorSwitchToken[engine], running);
        variables.Set(kEngineMixtureToken[engine], running ? 16384 : 0);
        variables.Set(kEngineN1Token[engine], running ? kIdleN1 : 0);
        variables.Set(kEngineN2Token[engine], running ? kIdleN2 : 0);
        UpdateReadings(variables, engine);
    }
}

void StepEngines(Variables& variables) {
    for (Side engine : kSides) {
        UpdateCombustion(variables, engine);
        UpdateSpools(variables, engine);
        UpdateReadings(variables, engine);
    }
    variables.Set(Token::ApuSpeed, MoveTowards(variables.Get(Token::ApuSpeed), variables.Get("APU SWITCH"),
                                               1.0 / Seconds(kApuSpoolSeconds)));
}

} // namespace host
