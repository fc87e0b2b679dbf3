#include "autoflight/laws/thrust_laws.h"

#include <algorithm>

#include "airframe/engine_model.h"
#include "airframe/flight_mechanics.h"
#include "autoflight/laws/law_inputs.h"
#include "autoflight/laws/target_pitch.h"
#include "autoflight/mcp_values.h"
#include "autoflight/sensors.h"
#include "common/interpolation.h"
#include "outputs/key_events.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/law_gains.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/toga.h"
#include "state/autoflight/vnav.h"
#include "state/external/thrust_levers.h"
#include "state/perf/thrust.h"
#include "state/sim/engines.h"
#include "state/systems/engine_control.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/speed_limits.h"

namespace {

constexpr double kNearMaximumKt = 3;
constexpr double kNearMinimumKt = 6;
constexpr double kBelowMaximumKt = 1;
constexpr double kAboveMinimumKt = 5;

// Of the lever's travel, in a tick.
constexpr double kCatchUpStep = 0.05;
constexpr double kUrgentStep = 0.025;
constexpr double kGoAroundStep = 0.015;
constexpr double kTakeoffStep = 0.005;
constexpr double kRetardStep = 0.0025;
constexpr double kNormalStep = 0.001;

constexpr double kStillSpoolingLbf = 600;
constexpr double kSmallSpeedErrorKt = 5;
constexpr double kLargestSpeedErrorKt = 10;
constexpr double kLargestN1Change = 25;
constexpr double kLargestUnderspeedN1Rise = 5;

double LeverForN1(double n1Percent) { return SolveLeverForN1(n1Percent, AirspeedKt(), AmbientAir()); }
double ThrustAtN1(double n1Percent) { return ComputeNetThrust(n1Percent, AirspeedKt(), AmbientAir()); }

bool Drives(Side engine) {
    return g_AutothrottleArmed && !g_AutothrottleInoperative && EngineRunning(engine) && !SimPausedOrSlewing();
}

// A lever in reverse, or in an outside program's hands, is left alone.
void MoveLever(Side engine, int value) {
    g_ProtectedThrottleCommand[engine] = value;
    if (!g_SdkThrottleHold[engine].Running() && ThrustLever(engine) >= 0) SendKeyEvent(kThrustSetEvent[engine], value);
}

bool IsNearMaximum(double limitKt) { return limitKt != kNoSpeedLimit && AirspeedKt() > limitKt - kNearMaximumKt; }

// Where the elevator does not look after the speed, the thrust keeps it within its limits.
double ProtectedN1(double n1Percent) {
    if (g_MaxOperatingSpeed == kNoSpeedLimit || OnGround() ||
        IsOneOf(g_PitchMode, PitchMode::LevelChange, PitchMode::Vnav))
        return n1Percent;
    const double expectedKt = AirspeedKt() + SpeedTrendKt(2);
    if (expectedKt < g_StickShakerSpeed) return N1AtLever(1);
    if (expectedKt > g_MaxOperatingSpeed) return N1AtLever(0);
    for (double limitKt : {g_MaxManeuverSpeed, g_MaxOperatingSpeed}) {
        if (IsNearMaximum(limitKt))
            return N1ForThrust(DragLbf(limitKt - kBelowMaximumKt) / 2, AirspeedKt(), AmbientAir());
    }
    return n1Percent;
}

double BaseLeverStep(Side engine, double targetN1) {
    if (!OnGround() && (AirspeedKt() < g_StickShakerSpeed + kNearMinimumKt || IsNearMaximum(g_MaxOperatingSpeed)))
        return kUrgentStep;
    if (g_AutothrottleMode == AutothrottleMode::Toga) return g_TogaIsGoAround ? kGoAroundStep : kTakeoffStep;
    if (g_RetardState == RetardState::Retarding) return kRetardStep;
    const double owedLbf = ThrustAtN1(N1AtLever(ThrustLever(engine))) - ThrustAtN1(N1Percent(engine));
    return targetN1 > N1Percent(engine) && owedLbf > kStillSpoolingLbf ? 0 : kNormalStep;
}

double LeverStep(Side engine, double targetN1) {
    const double slowKt = McpSpeedKt() - AirspeedKt() - 3;
    const double step = BaseLeverStep(engine, targetN1);
    return !OnGround() && slowKt > 0 ? std::min(step * (slowKt + 1), kUrgentStep) : step;
}

double NextLever(Side engine, double targetN1) {
    const double lever = ThrustLever(engine);
    const double target = LeverForN1(targetN1);
    const double delivered = LeverForN1(N1Percent(engine));
    if (lever < std::min(target, delivered) - kCatchUpStep) return lever + kCatchUpStep;
    if (lever > std::max(target, delivered) + kCatchUpStep) return lever - kCatchUpStep;
    const double step = LeverStep(engine, targetN1);
    return Clamp(target, lever - 2 * step, lever + step);
}

bool RecoveringVnavSpeed() { return g_VnavUnderspeedTicks >= kVnavUnderspeedLatchTicks; }

double ProtectedSpeedKt(double speedKt) {
    constexpr CurvePoint kDescentAllowanceKtByFpm[] = {{-2500, 2}, {0, 0}};
    if (RecoveringVnavSpeed()) speedKt -= Interpolate(kDescentAllowanceKtByFpm, VerticalSpeedFpm());
    const bool minimumKnown = g_StickShakerSpeed != kNoSpeedLimit;
    const bool amberBand =
        minimumKnown && g_MinManeuverSpeed != kNoSpeedLimit && g_MinManeuverBarEnabled && g_AirborneSpeedBars;
    if (amberBand && speedKt < g_MinManeuverSpeed + kAboveMinimumKt) return g_MinManeuverSpeed + kAboveMinimumKt;
    if (minimumKnown && speedKt < g_StickShakerSpeed + kAboveMinimumKt) return g_StickShakerSpeed + kAboveMinimumKt;
    return g_MaxOperatingSpeed == kNoSpeedLimit ? speedKt : std::min(speedKt, g_MaxOperatingSpeed - kBelowMaximumKt);
}

double SumOfSmallErrorsKt(double targetKt) {
    double sum = 0;
    for (double sampleKt : g_FlightHistory.ias) {
        if (std::abs(sampleKt - targetKt) <= kSmallSpeedErrorKt) sum += sampleKt - targetKt;
    }
    return sum;
}

double N1ChangeForSpeed(double targetKt, double integralGain) {
    constexpr CurvePoint kDampingByErrorKt[] = {{kSmallSpeedErrorKt, 1}, {kLargestSpeedErrorKt, 0}};
    const double reachKt =
        RecoveringVnavSpeed()
            ? std::min(kLargestSpeedErrorKt, (g_VnavUnderspeedTicks - kVnavUnderspeedLatchTicks) / 5.0 + 3)
            : kLargestSpeedErrorKt;
    const double expectedKt = AirspeedKt() + SpeedTrendKt(3);
    const double errorKt = ClampMagnitude(expectedKt - targetKt, reachKt);
    const double damping = g_SpeedTrend * g_AutothrottleGains.acceleration * Interpolate(kDampingByErrorKt, errorKt);
    const double proportional = errorKt * PerSimRate(g_AutothrottleGains.speedError);
    if (std::abs(errorKt) > kSmallSpeedErrorKt) return -damping - proportional * std::abs(errorKt) / kSmallSpeedErrorKt;
    return -damping - proportional - integralGain * 0.3 * SumOfSmallErrorsKt(expectedKt - errorKt);
}

double RunningN1() {
    if (BothEnginesRunning()) return (N1Percent(Side::Left) + N1Percent(Side::Right)) / 2;
    return N1Percent(EngineRunning(Side::Left) ? Side::Left : Side::Right);
}

} // namespace

double N1AtLever(double lever) { return ComputeN1(lever, AirspeedKt(), AmbientAir()); }

void AutothrottleN1Law(PerSide<double> targetN1Percent) {
    if (OnGround() && g_AutothrottleMode != AutothrottleMode::Toga) return;
    for (Side engine : kSides) {
        if (!Drives(engine)) continue;
        MoveLever(engine,
                  std::max(RoundToInt(NextLever(engine, ProtectedN1(targetN1Percent[engine])) * kAxisFullScale), 0));
    }
}

void AutothrottleSpeedLaw(double speed, bool speedIsIas) {
    if (OnGround()) return;
    const double targetKt = ProtectedSpeedKt(speedIsIas ? speed : MachToCas(speed, AirAtTrueAltitude()));
    const double change = N1ChangeForSpeed(targetKt, PerSimRate(0.05) * (speedIsIas ? 1 : 1.5));
    const double largestRise = RecoveringVnavSpeed() ? kLargestUnderspeedN1Rise : kLargestN1Change;
    const double wantedLever = LeverForN1(RunningN1() + Clamp(change, -kLargestN1Change, largestRise));
    const double step = 0.005 * (1 + AltitudeFt() / 40000 * 6.5) * (g_AtWakeupTicks.Running() ? 10 : 1);

    for (Side engine : kSides) {
        if (!Drives(engine)) continue;
        double lever = LeverForN1(N1AtLever(MoveTowards(ThrustLever(engine), wantedLever, step)));
        if (g_N1LimitEngine[engine] > 0) lever = std::min(lever, LeverForN1(g_N1LimitEngine[engine]));
        MoveLever(engine, ToInt(lever * kAxisFullScale));
    }
}
