/*
 * Turns errors of altitude, path angle or attitude into small elevator steps, one per tick. The
 * altitude, path and CWS laws each add up terms for pitch rate, present error and summed recent
 * history, clamp the result to a step limit, and pass it through PitchProtection to
 * ElevatorServoOutput. VerticalSpeedLaw and VnavPathLaw only work out a path angle and leave the
 * flying to FlightPathLaw, or to AltitudeHoldLaw at level-off. While a CWS channel is engaged, the
 * altitude and path laws hand the elevator to CwsPitchLaw.
 */
#include "autoflight/laws/pitch_laws.h"

#include <algorithm>

#include "autoflight/laws/altitude_capture.h"
#include "autoflight/laws/elevator.h"
#include "autoflight/laws/law_inputs.h"
#include "autoflight/sensors.h"
#include "common/interpolation.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/law_gains.h"
#include "state/autoflight/pilot_input.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/servos.h"
#include "state/autoflight/vnav.h"
#include "state/perf/profile.h"
#include "state/sim/airframe.h"
#include "state/sim/frame_data.h"

// Each law sums its terms nose down positive, and negates them for the servo.

namespace {

constexpr double kLargestAngleErrorDeg = 2.5;
constexpr double kLargestAngleSumDeg = 10;
constexpr double kTrimShareOfAltitudeStep = 0.4;
constexpr double kTurningBankDeg = 5;

// True when a step, nose up positive, brings the load factor back towards that of a level turn. At
// 1.2 G where 1.0 G would do, a step of -0.1 gives -0.2 * -0.1, which is above zero.
bool EasesLoad(double stepDeg) { return (LevelTurnG() - LoadFactorG()) * stepDeg > 0; }

bool OvershootingFromBelow(double toGoFt) { return toGoFt > 0 && toGoFt < 100 && VerticalSpeedFpm() > 3000; }

double PushOverAllowanceG(double toGoFt) {
    constexpr struct {
        double withinFt;
        double aboveFpm;
    } kFastClosures[] = {{100, 1500}, {300, 2500}, {400, 4000}, {600, 5000}, {1000, 6000}, {1250, 7000}};
    if (OvershootingFromBelow(toGoFt)) return 0.2;
    const auto applies = [toGoFt](const auto& closure) {
        return toGoFt < closure.withinFt && VerticalSpeedFpm() > closure.aboveFpm;
    };
    return toGoFt > 0 && std::ranges::any_of(kFastClosures, applies) ? 0.06 : 0;
}

// Tighter near the altitude in a turn; the nearness is measured on the aircraft's own altitude, the error that the
// law steers by on the master altimeter.
AltitudeGains ScheduledAltitudeGains(double altitudeFt) {
    // The pitch rate gain also grows with altitude, by 35 percent at 30,000 ft.
    AltitudeGains gains{.pathAngle = PerSimRate(g_AltitudeGains.pathAngle) * 2,
                        .pitchRate = PerSimRate(g_AltitudeGains.pitchRate) * 18.75 * (1 + AltitudeFt() / 30000 * 0.35),
                        .error = PerSimRate(g_AltitudeGains.error),
                        .integral = PerSimRate(g_AltitudeGains.integral),
                        .verticalSpeed = PerSimRate(g_AltitudeGains.verticalSpeed)};
    if (BankMagnitudeDeg() <= 1) return gains;
    // One at the altitude itself, and zero from 100 ft away on: 25 ft off at normal simulation
    // rate gives 0.75. It scales how strongly the bank tightens each gain, so a turn far from the
    // altitude is flown with the plain gains.
    const double nearness = 1 - std::min(std::abs(PerSimRate(AltitudeFt() - altitudeFt)), 100.0) / 100;
    gains.pathAngle *= GrowthWithBank(0.005 * nearness);
    gains.pitchRate *= GrowthWithBank(0.015 * nearness);
    gains.error *= GrowthWithBank(0.025 * nearness);
    gains.verticalSpeed *= GrowthWithBank(0.01 * nearness) + 0.2 * nearness;
    gains.integral *= GrowthWithBank(0.02 * nearness);
    return gains;
}

// From 0 to 1.
double Roughness() {
    constexpr CurvePoint kByRollRate[] = {{kTurbulentRollRate, 0}, {0.03, 1}};
    return InTurbulence() ? Interpolate(kByRollRate, std::abs(g_BodyRollRate)) : 0;
}

// Strengthens the path and altitude terms in rough air, most of all when nearly level. With full
// roughness at 250 kt, level at 13,000 ft, the factor is 2 * 1.5 = 3; at 150 kt the speed share is
// zero and nothing is added.
double TurbulenceBoost(double climbFpm) {
    constexpr CurvePoint kShareByKt[] = {{150, 0}, {250, 1}};
    constexpr CurvePoint kBoostByFpm[] = {{0, 2}, {500, 1}};
    const double boost =
        Interpolate(kBoostByFpm, std::abs(climbFpm)) * LineThrough({13000, 1.5}, {35000, 2}, AltitudeFt());
    return Blend(1, boost, Roughness() * Interpolate(kShareByKt, AirspeedKt()));
}

double AltitudeStepDeg(double altitudeFt) {
    // The path angle counts in full near the altitude and half as much 250 ft away, where a path
    // that leads back to the altitude should not be resisted as strongly.
    constexpr CurvePoint kPathGainByErrorFt[] = {{10, 1}, {250, 0.5}};
    const double errorFt = PerSimRate(MasterAltitudeFt() - altitudeFt);
    // The vertical speed that is heeded shrinks from 4000 towards 250 fpm as the air gets rougher,
    // so gusts do not drive the elevator.
    const double climbFpm = ClampMagnitude(VerticalSpeedFpm() * SimulationRate(), Blend(4000, 250, Roughness()));
    const AltitudeGains gains = ScheduledAltitudeGains(altitudeFt);
    const double boost = TurbulenceBoost(climbFpm);
    // The clamps on error and history keep one term from swamping the rest: an aircraft 1000 ft
    // off is steered no harder by the error term than one 150 ft off.
    return LimitedPitchRateDeg() * gains.pitchRate +
           g_FlightPathAngle * gains.pathAngle * boost * Interpolate(kPathGainByErrorFt, std::abs(errorFt)) +
           g_PathGains.integral * PathSumDeg() + climbFpm * gains.verticalSpeed / kTicksPerMinute +
           ClampMagnitude(errorFt, 150.0) * gains.error * boost +
           gains.integral * ClampMagnitude(SumAbove(g_FlightHistory.altitude, altitudeFt), 1500.0);
}

// The first case that fits wins, so an overshoot from below gets its 1.5 even in turbulence.
double AltitudeStepWidening(double toGoFt) {
    if (OvershootingFromBelow(toGoFt)) return 1.5;
    if (!g_PitchByTrim && std::abs(VerticalSpeedFpm()) >= 4500) return 1.05;
    return InTurbulence() ? LineThrough({kTurbulentRollRate, 1}, {0.05, 1.25}, std::abs(g_BodyRollRate)) : 1;
}

double PathPitchRateGain() {
    return g_PathGains.pitchRate * GainsForAirspeed(AirspeedKt()).pitchRate * DampingForAltitude();
}

double PathErrorTerm(double errorDeg) {
    const double gain = PerSimRate(g_PathGains.error) * GainsForAirspeed(AirspeedKt()).error * GrowthWithBank(0.025);
    return ClampMagnitude(errorDeg, kLargestAngleErrorDeg) * gain;
}

// With the bank at 5 degrees or less the limit grows with the error, up to three times at 3
// degrees. An error of 2 degrees at 4 degrees of bank, without the doubled base, allows (0.02 +
// 0.002) * 2 = 0.044, times the servo factor.
double PathStepLimitDeg(double errorDeg, double stepDeg) {
    const bool returning = std::abs(errorDeg) > 0.25 && std::abs(PitchPlaneRate()) > 0.0025 &&
                           errorDeg * PitchPlaneRate() > 0 && errorDeg * stepDeg > 0;
    const double urgency = BankMagnitudeDeg() > kTurningBankDeg ? 1 : Clamp(std::abs(errorDeg), 1.0, 3.0);
    return ((returning ? 0.04 : 0.02) + 0.0005 * BankMagnitudeDeg()) * ServoRateFactor() * urgency;
}

double CwsHighestG() {
    const double bankDeg = BankMagnitudeDeg();
    return 1.2 * (bankDeg > 20 ? 1 + 0.015 * (bankDeg - 20) : 1 + 0.01 * std::max(bankDeg - 10, 0.0));
}

// While the pilot moves the column, the reference follows the nose and the command follows the
// actual elevator, so that on release the law starts from there without a jump. The timer restarts
// each tick, so the fast phase is counted from the last movement.
void FollowColumn() {
    g_CwsPitchReference = PitchUpDeg();
    g_CwsFastPhase = true;
    g_CwsFastPhaseTicks.Start(kCwsFastPhaseTicks);
    SetElevatorCommand(-Degrees(ElevatorRad()));
}

} // namespace

double PathSumDeg(double referenceDeg) {
    return ClampMagnitude(SumAbove(g_FlightHistory.flightPathAngle, referenceDeg), kLargestAngleSumDeg);
}

void AltitudeHoldLaw(double altitudeFt) {
    if (Any(g_CwsEngaged)) return CwsPitchLaw();
    // Steers for whole feet; any fraction is dropped before the errors are taken.
    altitudeFt = std::trunc(altitudeFt);
    const double toGoFt = altitudeFt - AltitudeFt();
    // Bank widens the step: at 20 degrees the base doubles from 0.04 to 0.08.
    const double limitDeg = (0.04 + 0.002 * BankMagnitudeDeg()) * AltitudeStepWidening(toGoFt) * ServoRateFactor();
    const double wantedDeg = -ClampMagnitude(AltitudeStepDeg(altitudeFt), limitDeg);
    const double stepDeg = PitchProtection(wantedDeg, {.highestG = HighestG(),
                                                       .pushOverAllowanceG = PushOverAllowanceG(toGoFt),
                                                       .recoveryFactor = 6,
                                                       .easingFactor = EasesLoad(wantedDeg) ? 3.0 : 1.0,
                                                       .largestStepDeg = 0.35});
    ElevatorServoOutput(g_PitchByTrim ? stepDeg * kTrimShareOfAltitudeStep : stepDeg);
}

void FlightPathLaw(double pathDeg) {
    constexpr CurvePoint kDampingByErrorDeg[] = {{1.5, 1}, {3, 0.5}};
    constexpr CurvePoint kGrowthByAccelerationFps2[] = {{0, 1}, {5, 4}};
    // Recorded ahead of the CWS branch, so the target is current even when this law does not fly.
    g_FlightPathLawTarget = pathDeg;
    if (Any(g_CwsEngaged)) return CwsPitchLaw();

    const double errorDeg = g_FlightPathAngle - pathDeg;
    // With little bank, a large path error halves the damping so that the pitch rate needed to
    // correct it is not held back.
    const double damping =
        BankMagnitudeDeg() < kTurningBankDeg ? Interpolate(kDampingByErrorDeg, std::abs(errorDeg)) : 1;
    double downDeg = LimitedPitchRateDeg() * PathPitchRateGain() * GrowthWithBank(0.005) * damping +
                     PathErrorTerm(errorDeg) + PerSimRate(g_PathGains.integral) * PathSumDeg(pathDeg);
    const double limitDeg = PathStepLimitDeg(errorDeg, downDeg);
    // A step with the sign of the speed trend grows up to fourfold. The clamp that follows still
    // caps it, so this makes the law reach its limit sooner, not exceed it.
    if (downDeg * g_SpeedTrend > 0) downDeg *= Interpolate(kGrowthByAccelerationFps2, std::abs(g_SpeedTrend));

    const double stepDeg = -ClampMagnitude(downDeg, limitDeg);
    ElevatorServoOutput(PitchProtection(
        stepDeg, {.highestG = HighestG(), .recoveryFactor = 5, .easingFactor = EasesLoad(stepDeg) ? 4.0 : 1.0}));
}

bool VerticalSpeedLaw(double altitudeFt, double verticalSpeedFpm) {
    if (IsTimeToLevelOff(altitudeFt)) {
        AltitudeHoldLaw(altitudeFt);
        return true;
    }
    // The angle comes from true airspeed: 1000 fpm at 200 kt, some 20,250 ft per minute, is about
    // 2.8 degrees.
    FlightPathLaw(Degrees(std::atan2(std::trunc(verticalSpeedFpm), TrueAirspeedFpm())));
    return false;
}

void CwsPitchLaw() {
    if (PilotMovesColumn()) return FollowColumn();
    if (!g_CwsFastPhaseTicks.Running()) g_CwsFastPhase = false;

    const double pitchSumDeg =
        ClampMagnitude(SumAbove(g_FlightHistory.pitch, g_CwsPitchReference), kLargestAngleSumDeg);
    double downDeg = Degrees(PitchPlaneRate()) * PathPitchRateGain() +
                     PathErrorTerm(PitchUpDeg() - g_CwsPitchReference) + PerSimRate(g_PathGains.integral) * pitchSumDeg;
    // Fifty times is in effect a jump to the step limit applied below.
    if (std::abs(g_SpeedTrend) > 0.5 && downDeg * g_SpeedTrend > 0) downDeg *= 50;

    const double limitDeg = (g_CwsFastPhase ? 0.2 : 0.04) * (InTurbulence() ? 1.25 : 1);
    // The lowest load mirrors the highest about 1 G: 1.2 G with wings level gives 0.8 G.
    const PitchEnvelope envelope{.highestG = CwsHighestG(), .lowestG = 2 - CwsHighestG()};
    ElevatorServoOutput(PitchProtection(-ClampMagnitude(downDeg, limitDeg), envelope), ElevatorUser::Cws);
}

void VnavPathLaw() {
    constexpr double kDegreesPerFoot = 0.005;
    constexpr double kLowHeightFt = 500;
    const double belowFt = ClampMagnitude(-g_VnavPathDeviation, 400.0);
    // Apart from its purpose near the ground, this test keeps the power below from a negative
    // base, as 400 ft above the path would give 1 - 4 = -3.
    const bool lowAndBelow = belowFt > 0 && RadioHeightFt() < kLowHeightFt;
    // The exponent rises from 1 at 500 ft to 2.5 at the ground. At 250 ft of radio height and 100
    // ft below the path it is 1.75, so urgency is 2 to that power, about 3.4, and the correction
    // 1.7 degrees instead of 0.5.
    const double urgency =
        lowAndBelow ? std::pow(belowFt / 100 + 1, LineThrough({0, 2.5}, {kLowHeightFt, 1}, RadioHeightFt())) : 1;
    g_PitchTarget = g_VnavPathAngle + kDegreesPerFoot * urgency * belowFt;
    FlightPathLaw(g_PitchTarget);
}
