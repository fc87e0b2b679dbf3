/*
 * Works out how one step is flown: the N1, the vertical speed and the change of speed that a point
 * mass gets from its thrust and drag. MotionTowards compares the altitude with its target to
 * choose climb, level flight or descent, and each of these compares the CAS with its own target to
 * share the energy between height and speed. Phase, altitude and distance flown come from the run
 * state, so they must be current before the call. FlightModel::Fly applies the result, and asks
 * for MachClimbAcceleration once the altitude has moved.
 */
#include "fmc/perf/prediction/flight_motion.h"

#include <algorithm>
#include <cmath>

#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/prediction/run_state.h"
#include "nav/winds.h"
#include "state/perf/climb.h"
#include "state/perf/cruise.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"

namespace {

constexpr double kLeastTradedRateFpm = 1000; // where height is traded for speed, or speed for height
constexpr double kSluggishKtPerS = 0.15;     // a descent that slows down less is helped with the speedbrake

int EnginesGivingThrust() {
    // An engine-out mode alone does not halve the thrust: the aircraft must also be airborne
    // without both engines running. A descent counts two engines in every case.
    const bool engineOut = (g_PredPhase == LegPhase::Climb && IsEngineOut(g_ClimbSpeedMode.active)) ||
                           (g_PredPhase == LegPhase::Cruise && IsEngineOut(g_CruiseSpeedMode.active));
    return engineOut && !OnGround() && !BothEnginesRunning() ? 1 : 2;
}

double TotalThrust(const PointMass& aircraft, double n1) { return EnginesGivingThrust() * aircraft.EngineThrust(n1); }

double FlownRate(const PointMass& aircraft, double thrust) {
    return aircraft.ProfileFactor(g_PredCruiseAltitude) * aircraft.EnergyRate(thrust);
}

double FlownRateAtConstantCas(const PointMass& aircraft, double thrust) {
    // Climbing at a constant CAS also raises the true airspeed, which takes its part of the
    // energy: with a factor of 0.25, a rate of 1250 fpm leaves 1000.
    return FlownRate(aircraft, thrust) / (1 + aircraft.Share().factor);
}

FlightMotion Climb(const PointMass& aircraft, double targetCas) {
    const double n1 = aircraft.LimitN1();
    const double thrust = TotalThrust(aircraft, n1);
    const double rate = FlownRateAtConstantCas(aircraft, thrust);
    if (aircraft.casKt == targetCas) return {n1, std::max(0.0, rate)};

    if (aircraft.casKt < targetCas) {
        const double verticalSpeed = std::max(0.0, 0.5 * rate);
        return {n1, verticalSpeed, aircraft.PathAcceleration(thrust, verticalSpeed)};
    }
    const double verticalSpeed = std::max(kLeastTradedRateFpm, 1.15 * rate);
    // A rate of 2000 fpm climbs at 2300 and slows as if at 3450; one of 800 gives 920, which is
    // raised to 1000 and gets no extra braking.
    const double brakingFpm = verticalSpeed == kLeastTradedRateFpm ? verticalSpeed : 1.5 * verticalSpeed;
    return {n1, verticalSpeed, aircraft.PathAcceleration(thrust, brakingFpm), /*zooming=*/true};
}

FlightMotion IdleDescent(const PointMass& aircraft, double targetCas) {
    const double n1 = aircraft.IdleN1();
    const double thrust = TotalThrust(aircraft, n1);
    if (aircraft.casKt == targetCas) return {n1, std::min(0.0, FlownRate(aircraft, thrust))};

    const double rate = FlownRateAtConstantCas(aircraft, thrust);
    if (aircraft.casKt < targetCas) {
        // Rates down are negative, so min picks the steeper: -400 doubles to -800 and becomes
        // -1000, while -1500 becomes -3000.
        const double verticalSpeed = std::min(-kLeastTradedRateFpm, 2 * rate);
        return {n1, verticalSpeed, aircraft.PathAcceleration(thrust, verticalSpeed)};
    }
    const double verticalSpeed = std::min(0.0, 0.5 * rate);
    double deceleration = std::abs(aircraft.PathAcceleration(thrust, verticalSpeed));
    // 0.12 becomes 0.18, while 0.15 stays as it is.
    if (deceleration < kSluggishKtPerS) deceleration *= 1.5;
    return {n1, verticalSpeed, std::min(kHardestDecelerationKtPerS, deceleration)};
}

// Down at a set rate, with the thrust that holds the speed, or with idle or limit thrust while it is changing.
FlightMotion DescentAtRate(const PointMass& aircraft, double verticalSpeed, double targetCas) {
    if (aircraft.casKt == targetCas) {
        return {aircraft.N1ForTotalThrust(aircraft.drag + aircraft.SlopeDrag(verticalSpeed)), verticalSpeed};
    }
    const bool fast = aircraft.casKt > targetCas;
    const double n1 = fast ? aircraft.IdleN1() : aircraft.LimitN1();
    const double change = std::abs(aircraft.PathAcceleration(TotalThrust(aircraft, n1), verticalSpeed));
    return {n1, verticalSpeed, fast ? std::min(kHardestDecelerationKtPerS, change) : change};
}

FlightMotion FinalApproach(const PointMass& aircraft, const RouteLeg& leg, double targetCas) {
    const double tailwindKt =
        LegTailwindComponent(&leg, g_PredDistanceFlown, g_PredAltitude, g_LandingElevation, LegPhase::Descent);
    // A headwind stronger than the airspeed can turn this upwards, which Fly then takes as no
    // change of height.
    const double verticalSpeed =
        aircraft.FinalPathVerticalSpeed(tailwindKt) * aircraft.ProfileFactor(g_PredCruiseAltitude);
    return DescentAtRate(aircraft, verticalSpeed, targetCas);
}

FlightMotion LevelFlight(const PointMass& aircraft, double targetCas) {
    if (aircraft.casKt == targetCas) return {aircraft.N1ForTotalThrust(aircraft.drag)};
    const bool fast = aircraft.casKt > targetCas;
    const double n1 = fast ? aircraft.IdleN1() : aircraft.N1AtLever(1);
    const double acceleration = aircraft.LevelAcceleration(TotalThrust(aircraft, n1));
    // The caller uses only the size, so without these limits thrust below the drag, when too slow,
    // would count as speeding up. At zero the speed stays where it is.
    return {n1, 0, fast ? std::min(0.0, acceleration) : std::max(0.0, acceleration)};
}

} // namespace

FlightMotion MotionTowards(const PointMass& aircraft, const RouteLeg* leg, double targetFt, double targetCas,
                           std::optional<double> descentFpm) {
    if (g_PredAltitude < targetFt) return Climb(aircraft, targetCas);
    if (g_PredAltitude == targetFt) return LevelFlight(aircraft, targetCas);
    if (descentFpm) return DescentAtRate(aircraft, *descentFpm, targetCas);
    // A null leg, the direct flight, does not count as final and comes down at idle.
    const bool onFinal = g_PredPhase == LegPhase::Descent && leg && leg->kind == LegKind::ApproachEnd &&
                         g_PredAltitude < g_LandingElevation + kFinalApproachHeightFt;
    return onFinal ? FinalApproach(aircraft, *leg, targetCas) : IdleDescent(aircraft, targetCas);
}

double MachClimbAcceleration(const FlightMotion& motion, SpeedReason reason) {
    using enum SpeedReason;
    // Only the branch of Climb that is too fast sets zooming, so other motions give 0.
    const bool holdsMach = motion.zooming && IsOneOf(reason, ClimbEconMach, ClimbSelectedMach, ClimbEngOutCas,
                                                     ClimbPairMach, ClimbNoModeMach, ClimbConstraintMach);
    return holdsMach ? TasDifferenceAcrossAltitude(g_PredAltitude, g_PredCas, motion.verticalSpeed) : 0;
}
