/*
 * Moves the aircraft on by one tick, rolling on its wheels or flying. StepMotion turns thrust,
 * drag and weight into one push along the path, moves the aileron, lets either the wheels or the
 * air work out heading, attitude and true airspeed, and then shifts the position over the ground.
 * Forces come from the state at the start of the tick; turn rate, pitch rate and acceleration come
 * last, from the difference to a copy of that state. Control positions are read from the
 * variables, and only the aileron's is written back.
 */
#include "host/aircraft/motion.h"

#include <algorithm>

#include "airframe/aerodynamics.h"
#include "airframe/configuration_drag.h"
#include "airframe/engine_model.h"
#include "common/countdown.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "host/aircraft/key_effects.h"
#include "nav/geodesy.h"

namespace host {
namespace {

constexpr double kTickSeconds = 1.0 / kTicksPerSecond;
constexpr double kGravityFps2 = 32.174;
constexpr double kFpsPerKnot = 1.68781;
constexpr double kSlowestFlightFps = 80; // keeps a fall from dividing by zero

constexpr double kWingAreaFt2 = 1341;
constexpr double kPsfPerKnotSquared = 0.003386;
constexpr double kLiftPerDegree = 0.09;
constexpr CurvePoint kLiftAtZeroAlphaByFlapDeg[] = {{0, 0.2}, {1, 0.45}, {5, 0.6}, {15, 0.75}, {30, 0.9}, {40, 1.05}};
constexpr double kStallAlphaDeg = 16;

constexpr double kAlphaPerElevator = 0.2;
constexpr double kAlphaPerTrim = 0.4;
constexpr double kShortPeriodRadPerSecond = 2.5;
constexpr double kShortPeriodDamping = 0.7;
constexpr double kPathLagSeconds = 1.5;
constexpr double kSteepestPathDeg = 80;

constexpr double kAileronLagSeconds = 0.1;
constexpr double kRollLagSeconds = 0.3;
constexpr double kRollRatePerAileron = 1;
constexpr double kSideslipPerRudder = 0.5;
constexpr double kSideslipLagSeconds = 1.5;

constexpr double kSlowestDragTableKt = 130;
constexpr double kSpoilerDragShare = 0.6;
constexpr double kReverseThrustShare = 0.4;

constexpr double kRollingFrictionFps2 = 0.5;
constexpr double kFullBrakeFps2 = 16;
constexpr double kFullBrakePressure = 32767;
constexpr double kYawRatePerRudder = 0.3;
constexpr double kFullSteeringKt = 30;
constexpr double kRotationPerAlpha = 1.3; // degrees a second, at the speed below
constexpr double kRotationSpeedKt = 140;
constexpr double kNoseDropDegPerSecond = 2;
constexpr double kTailStrikeDeg = 11;

// Closes the same share of the gap in each tick, about 63% over one lag time, and cannot overshoot
// however short the lag is.
double Lagged(double value, double target, double lagSeconds) {
    return Blend(target, value, std::exp(-kTickSeconds / lagSeconds));
}

double Travel(const Variables& variables, Token surface) { return variables.Get(surface) / kAxisFullScale; }
double DeflectionDeg(const Variables& variables, Token surface) { return Degrees(variables.Get(surface)); }
double WeightLb(const Variables& variables) { return variables.Get("TOTAL WEIGHT"); }

// The angle of attack at which the wing carries the weight.
double LevelAlphaDeg(const FlightState& flight, const Variables& variables) {
    const double pressurePsf = kPsfPerKnotSquared * Square(std::max(flight.airspeedKt, 1.0));
    const double flapLift = Interpolate(kLiftAtZeroAlphaByFlapDeg, Travel(variables, Token::LeftFlap) * 40);
    // With 120,000 lb at 140 kt the wing needs a lift coefficient of about 1.35; flaps 30 give 0.9
    // of it, and the rest takes 5 degrees.
    return (WeightLb(variables) / (pressurePsf * kWingAreaFt2) - flapLift) / kLiftPerDegree;
}

// The angle of attack asked for beyond the level one: 10 degrees of elevator ask for 2 degrees,
// and neutral controls ask for none.
double PullDeg(const Variables& variables) {
    return kAlphaPerElevator * DeflectionDeg(variables, Token::Elevator) +
           kAlphaPerTrim * DeflectionDeg(variables, Token::StabiliserTrim);
}

double ThrustLbf(const FlightState& flight, const Variables& variables) {
    double totalLbf = 0;
    for (Side engine : kSides) {
        if (variables.Get(kEngineRunningToken[engine]) == 0) continue;
        const double lbf = ComputeNetThrust(variables.Get(kEngineN1Token[engine]), std::max(flight.airspeedKt, 0.0),
                                            {.altitudeFt = flight.altitudeFt});
        // A lever below zero means reverse, and 40% of the thrust then counts backwards.
        totalLbf += variables.Get(kEngineThrustLeverToken[engine]) < 0 ? -kReverseThrustShare * lbf : lbf;
    }
    return totalLbf;
}

double DragLbf(const FlightState& flight, const Variables& variables, const VariantProfile& variant) {
    // On its wheels the wing carries next to nothing, and most of the table's drag at low speed comes of lift.
    constexpr double kGroundRollShare = 0.4;
    // Below 130 kt the table is read at 130 and scaled by the square of the speed, so 65 kt gives
    // a quarter of that drag.
    const double tableKt = std::max(flight.airspeedKt, kSlowestDragTableKt);
    const double cleanLbf =
        CleanDragLbf(variant, flight.altitudeFt, tableKt, WeightLb(variables)) * Square(flight.airspeedKt / tableKt);
    return cleanLbf * FlapDragFactor(variables.Get(Token::FlapHandle)) *
           Blend(1, kGearDragFactor, Travel(variables, Token::NoseGear)) *
           (1 + kSpoilerDragShare * Travel(variables, Token::LeftSpoiler)) * (flight.onGround ? kGroundRollShare : 1);
}

double BrakingFps2(const Variables& variables) {
    if (variables.Get(Token::ParkingBrake) != 0) return kFullBrakeFps2;
    return kFullBrakeFps2 * (variables.Get(Token::LeftBrake) + variables.Get(Token::RightBrake)) / 2 /
           kFullBrakePressure;
}

void MoveAileron(FlightState& flight, Variables& variables) {
    flight.aileronDeg = Lagged(flight.aileronDeg, Degrees(variables.Get(kAileronDemand)), kAileronLagSeconds);
    variables.Set(Token::Aileron, Radians(flight.aileronDeg));
}

// These two turn the aircraft, and give its new true airspeed.
double RollOnWheels(FlightState& flight, const Variables& variables, double pushFps2) {
    const double gainKt = (pushFps2 - kRollingFrictionFps2 - BrakingFps2(variables)) * kTickSeconds / kFpsPerKnot;
    // Stops at zero, so that brakes and friction bring the aircraft to rest but do not push it
    // backwards.
    const double speedKt = std::max(GroundVelocityOf(flight).speedKt + gainKt, 0.0);
    const double grip = std::min(speedKt / kFullSteeringKt, 1.0);
    flight.trueHeadingDeg += kYawRatePerRudder * DeflectionDeg(variables, Token::Rudder) * grip * kTickSeconds;

    // At 140 kt a pull of 5 degrees lifts the nose at 6.5 degrees a second, less the 2 by which it
    // drops. At 70 kt the same pull gives only 1.6, and the nose stays down.
    const double rotation = kRotationPerAlpha * PullDeg(variables) * Square(flight.airspeedKt / kRotationSpeedKt);
    flight.pitchDeg = Clamp(flight.pitchDeg + (rotation - kNoseDropDegPerSecond) * kTickSeconds, 0.0, kTailStrikeDeg);
    flight.angleOfAttackDeg = flight.pitchDeg;

    const double spareAlphaDeg = flight.pitchDeg - LevelAlphaDeg(flight, variables);
    // Spare lift alone is not enough: after a touchdown with the nose high, the aircraft stays
    // down unless the controls are raising the nose.
    if (spareAlphaDeg > 0 && rotation > kNoseDropDegPerSecond) {
        flight.onGround = false;
        // Fly adds this to the level angle, so the flight starts from the angle of attack reached
        // on the wheels.
        flight.pullDeg = spareAlphaDeg;
    }
    return speedKt + HeadwindKt(flight);
}

// A damped spring draws the pull towards the demand: from rest, 1 degree of difference starts it
// at 6.25 degrees per second squared.
void PitchTowards(FlightState& flight, double pullDeg) {
    const double stiffness = Square(kShortPeriodRadPerSecond) * (pullDeg - flight.pullDeg);
    flight.pullRate +=
        (stiffness - 2 * kShortPeriodDamping * kShortPeriodRadPerSecond * flight.pullRate) * kTickSeconds;
    flight.pullDeg += flight.pullRate * kTickSeconds;
}

void RollAndTurn(FlightState& flight, const Variables& variables, double speedFps) {
    flight.rollRate = Lagged(flight.rollRate, kRollRatePerAileron * flight.aileronDeg, kRollLagSeconds);
    flight.bankDeg = Wrap180(flight.bankDeg + flight.rollRate * kTickSeconds);

    const double slipDeg =
        Lagged(flight.sideslipDeg, kSideslipPerRudder * DeflectionDeg(variables, Token::Rudder), kSideslipLagSeconds);
    // The sideways part of the lift bends the track: at 400 ft/s, 30 degrees of bank and 1.155 g
    // it gives about 2.7 degrees a second.
    const double turnRate = Degrees(kGravityFps2 * flight.loadFactor * SinDeg(flight.bankDeg) / speedFps);
    // Only the change in sideslip goes into the heading, so a held rudder yaws the nose to a fixed
    // angle instead of turning it further and further.
    flight.trueHeadingDeg += turnRate * kTickSeconds + slipDeg - flight.sideslipDeg;
    flight.sideslipDeg = slipDeg;
}

double Fly(FlightState& flight, const Variables& variables, double pushFps2) {
    const double speedFps = std::max(TrueAirspeedKt(flight) * kFpsPerKnot, kSlowestFlightFps);
    // The path angle is not stored but recovered from the vertical speed; the limit keeps the
    // ratio within what asin accepts.
    double pathDeg = Degrees(std::asin(ClampMagnitude(flight.verticalSpeedFpm / 60 / speedFps, 1.0)));

    PitchTowards(flight, PullDeg(variables));
    const double levelAlphaDeg = LevelAlphaDeg(flight, variables);
    flight.angleOfAttackDeg = std::min(levelAlphaDeg + flight.pullDeg, kStallAlphaDeg);
    // Two degrees beyond the level angle at 400 ft/s add about 0.29 g. Where the stall limit cuts
    // the angle below the level one, this turns negative and the path bends down.
    const double pullG = Radians(flight.angleOfAttackDeg - levelAlphaDeg) / kPathLagSeconds * speedFps / kGravityFps2;
    flight.loadFactor = std::max(CosDeg(pathDeg) + pullG, 0.0);

    // Zero with wings level and no pull, so the path holds. At 60 degrees of bank in level flight,
    // 1 g lifts only 0.5 and the path drops.
    const double liftingG = flight.loadFactor * CosDeg(flight.bankDeg) - CosDeg(pathDeg);
    pathDeg = ClampMagnitude(pathDeg + Degrees(liftingG * kGravityFps2 / speedFps) * kTickSeconds, kSteepestPathDeg);
    flight.pitchDeg = pathDeg + flight.angleOfAttackDeg * CosDeg(flight.bankDeg);
    RollAndTurn(flight, variables, speedFps);

    const double nextFps = speedFps + (pushFps2 - kGravityFps2 * SinDeg(pathDeg)) * kTickSeconds;
    flight.verticalSpeedFpm = nextFps * SinDeg(pathDeg) * 60;
    flight.altitudeFt += flight.verticalSpeedFpm / kTicksPerMinute;
    return nextFps / kFpsPerKnot;
}

// Runs in each tick of rolling too, to keep the altitude on the ground. Pitch is left alone, so
// that RollOnWheels can lower the nose gradually after a touchdown.
void RestOnWheels(FlightState& flight) {
    flight.onGround = true;
    flight.altitudeFt = flight.groundElevationFt;
    flight.loadFactor = 1;
    flight.verticalSpeedFpm = flight.bankDeg = flight.rollRate = flight.sideslipDeg = flight.pullDeg = flight.pullRate =
        0;
}

void MoveOverGround(FlightState& flight) {
    const GroundVelocity velocity = GroundVelocityOf(flight);
    const double arcDeg = velocity.speedKt / Minutes(60) / kNmPerDegree;
    flight.latitude = ClampMagnitude(flight.latitude + arcDeg * CosDeg(velocity.trackDeg), 90.0);
    // Meridians close up away from the equator: at 60 degrees north the same distance east spans
    // twice the longitude.
    flight.longitude = Wrap180(flight.longitude + arcDeg * SinDeg(velocity.trackDeg) / CosDeg(flight.latitude));
}

} // namespace

void StepMotion(FlightState& flight, Variables& variables, const VariantProfile& variant) {
    const FlightState before = flight;
    const double pushFps2 =
        kGravityFps2 * (ThrustLbf(flight, variables) - DragLbf(flight, variables, variant)) / WeightLb(variables);

    MoveAileron(flight, variables);
    const double trueKt =
        flight.onGround ? RollOnWheels(flight, variables, pushFps2) : Fly(flight, variables, pushFps2);
    // A tick that began on the wheels does not count as a touchdown, or a lift-off could be undone
    // at once.
    const bool sinking = flight.altitudeFt < flight.groundElevationFt && !before.onGround;
    if (flight.onGround || sinking) RestOnWheels(flight);
    SetTrueAirspeed(flight, trueKt);
    MoveOverGround(flight);

    flight.stallMarginDeg = kStallAlphaDeg - flight.angleOfAttackDeg;
    // Taken before the heading is wrapped, or passing north from 359.9 to 0.1 would read as almost
    // a full circle.
    flight.turnRate = (flight.trueHeadingDeg - before.trueHeadingDeg) / kTickSeconds;
    flight.trueHeadingDeg = Wrap360(flight.trueHeadingDeg);
    // The first tick after being placed finds the attitude; that is no rotation.
    flight.pitchRate = before.settled ? (flight.pitchDeg - before.pitchDeg) / kTickSeconds : 0;
    flight.settled = true;
    // The headwind is taken out, so that on the wheels a turn into the wind, which raises the
    // airspeed, is no acceleration.
    const double gainKt = trueKt - HeadwindKt(flight) - (TrueAirspeedKt(before) - HeadwindKt(before));
    flight.accelerationFps2 = gainKt * kFpsPerKnot / kTickSeconds;
}

} // namespace host
