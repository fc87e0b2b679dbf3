#include "autoflight/laws/speed_on_elevator.h"

#include <algorithm>

#include "autoflight/laws/altitude_capture.h"
#include "autoflight/laws/elevator.h"
#include "autoflight/laws/law_inputs.h"
#include "autoflight/laws/pitch_laws.h"
#include "autoflight/sensors.h"
#include "common/interpolation.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/law_gains.h"
#include "state/systems/speed_limits.h"

// Errors are positive when the aircraft is too fast, and steps nose down until they go to the servo.

namespace {

constexpr double kBelowLimitKt = 5;
constexpr double kFarTooSlowKt = 25;
constexpr CurvePoint kLookAheadSecondsByFt[] = {{0, 5}, {30000, -2.5}};

struct Situation {
    double targetKt;
    double beyondLimitKt; // what the speed limit has taken off the target
    double expectedKt;    // a few seconds from now
    bool machTarget;
    ClimbKind kind;

    double ErrorKt() const { return expectedKt - targetKt; }

    // The speed is off by more than that, and moving further off at more than that.
    bool Diverging(double errorKt, double accelerationFps2) const {
        return std::abs(ErrorKt()) > errorKt && std::abs(g_SpeedTrend) > accelerationFps2 &&
               ErrorKt() * g_SpeedTrend > 0;
    }
};

Situation Assess(double speed, bool speedIsCas, ClimbKind kind) {
    const double wantedKt = speedIsCas ? speed : FiniteOrZero(AirspeedKt() * speed / Mach());
    const double targetKt =
        g_MaxOperatingSpeed == kNoSpeedLimit ? wantedKt : std::min(wantedKt, g_MaxOperatingSpeed - kBelowLimitKt);
    return {.targetKt = targetKt,
            .beyondLimitKt = wantedKt - targetKt,
            .expectedKt = AirspeedKt() + SpeedTrendKt(Interpolate(kLookAheadSecondsByFt, AltitudeFt())),
            .machTarget = !speedIsCas,
            .kind = kind};
}

// A climb does not dive to gain speed, nor does a descent climb to lose it.
bool SpeedMustWait(const Situation& now) {
    if (now.kind == ClimbKind::Descent)
        return now.ErrorKt() > 0 && (g_FlightPathAngle >= -0.25 || VerticalSpeedFpm() > -400);
    return now.kind != ClimbKind::Level && now.ErrorKt() < 0 && g_FlightPathAngle <= 0.25;
}

SpeedOnElevatorGains ScheduledGains(const Situation& now) {
    constexpr CurvePoint kAccelerationGainByExcessKt[] = {{0, 1}, {50, 0.25}};
    const AirspeedGains bySpeed = now.expectedKt < 150   ? AirspeedGains{60, 6.5}
                                  : now.expectedKt < 200 ? AirspeedGains{50, 5}
                                                         : GainsForAirspeed(now.expectedKt);
    SpeedOnElevatorGains gains = g_SpeedOnElevatorGains;
    gains.pitchRate *= bySpeed.pitchRate * DampingForAltitude() * GrowthWithBank(0.02);
    gains.pathAngle = PerSimRate(gains.pathAngle) * bySpeed.error * GrowthWithBank(0.01);
    gains.error *= GrowthWithBank(0.005);
    gains.acceleration *= Interpolate(kAccelerationGainByExcessKt, now.beyondLimitKt);
    gains.integral = PerSimRate(gains.integral) * GrowthWithBank(0.005);

    // At a constant Mach number the airspeed to hold changes all the time.
    if (now.machTarget) {
        const double growth = 0.005 * std::abs(VerticalSpeedFps() * LineThrough({1, 1}, {30, 0.1}, BankMagnitudeDeg()));
        gains.error *= 1 + 60 * growth;
        gains.acceleration *= 1 + 45 * growth;
        gains.integral *= 1 + 30 * growth;
    }
    const bool steep = std::abs(VerticalSpeedFpm()) > 1500 && VerticalSpeedFpm() * now.ErrorKt() > 0;
    if (now.Diverging(steep ? 5 : 10, 1)) gains.error *= 2;
    if (SpeedMustWait(now)) gains.error = gains.acceleration = gains.integral = 0;
    return gains;
}

double WantedStepDeg(const Situation& now) {
    SpeedOnElevatorGains gains = ScheduledGains(now);
    const double pathSumDeg = SumAbove(g_FlightHistory.flightPathAngle, 0);
    const auto damping = [&] {
        return Degrees(PitchPlaneRate()) * gains.pitchRate + g_FlightPathAngle * gains.pathAngle -
               g_SpeedTrend * gains.acceleration;
    };
    if (now.kind == ClimbKind::Descent && now.ErrorKt() < -kFarTooSlowKt) {
        return damping() + gains.pathIntegral * pathSumDeg + 45 * gains.error;
    }

    if (now.Diverging(1, 0.75)) {
        gains.error *= 5;
        gains.pitchRate *= std::min(std::abs(VerticalSpeedFpm()), 1000.0) / 1000;
        gains.acceleration *= 10;
    }
    const double band = AltitudeFt() > 25000 ? 10 : LineThrough({0, 20}, {15000, 10}, AltitudeFt());
    const double speedSumKt =
        std::abs(now.ErrorKt()) <= band ? ClampMagnitude(SumAbove(g_FlightHistory.ias, now.targetKt), 150.0) : 0;
    return damping() + gains.pathIntegral * ClampMagnitude(pathSumDeg, band) -
           ClampMagnitude(now.ErrorKt(), band) * gains.error - speedSumKt * gains.integral;
}

bool RunningAway(const Situation& now, double smallErrorKt) {
    return now.Diverging(5, 0.5) || now.Diverging(smallErrorKt, 0.75);
}

double StepLimitDeg(const Situation& now, double stepDeg) {
    const bool correcting = RunningAway(now, 0.25) && stepDeg * now.ErrorKt() < 0;
    const double forAccelerationDeg = Clamp((std::abs(g_SpeedTrend) - 0.5) * 0.2 + 0.05, 0.0, 0.25);
    return ((correcting ? 0.04 : 0.02) + 0.0005 * BankMagnitudeDeg() + forAccelerationDeg) * ServoRateFactor();
}

// Keeps some of the energy for the climb or the descent when the speed is changing fast enough already.
double LimitAcceleration(double stepDeg, ClimbKind kind) {
    const auto easeOff = [](double fromFps2) { return 0.002 * ((std::abs(g_SpeedTrend) - fromFps2) * 1.5 + 1); };
    if (kind == ClimbKind::InitialClimb && g_SpeedTrend > 4 && stepDeg > 0) return -easeOff(4);
    if (kind == ClimbKind::Climb && g_SpeedTrend > 1.5 && stepDeg > 0) return -easeOff(1.5);
    if (kind == ClimbKind::Descent && g_SpeedTrend < -2 && stepDeg < 0) return easeOff(2.5);
    return stepDeg;
}

PitchEnvelope EnvelopeFor(const Situation& now, double upDeg) {
    const bool correcting = RunningAway(now, 1) && upDeg * now.ErrorKt() > 0;
    const bool easing = upDeg > 0 ? LoadFactorG() < 1 && g_SpeedTrend > -0.5 : LoadFactorG() > 1 && g_SpeedTrend < 0.5;
    const double extraG = upDeg > 0 ? 0.2 : 0.1;
    return {
        .highestG = HighestG() + (correcting ? extraG : 0), .recoveryFactor = 5, .easingFactor = easing ? 3.0 : 1.0};
}

} // namespace

bool SpeedOnElevatorLaw(double speed, bool speedIsCas, ClimbKind kind, double altitudeFt) {
    const Situation now = Assess(speed, speedIsCas, kind);
    const double wantedDeg = WantedStepDeg(now);
    const double upDeg = -ClampMagnitude(LimitAcceleration(wantedDeg, kind), StepLimitDeg(now, wantedDeg));
    const double stepDeg = PitchProtection(upDeg, EnvelopeFor(now, upDeg));

    const bool captured = IsTimeToLevelOff(altitudeFt);
    if (!captured && Any(g_CwsEngaged) && !(Any(g_CmdEngaged) && Flying())) {
        CwsPitchLaw();
    } else {
        ElevatorServoOutput(stepDeg, captured ? ElevatorUser::Nobody : ElevatorUser::Cmd);
    }
    return captured;
}
