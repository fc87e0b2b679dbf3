#include <algorithm>
#include <array>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/side.h"
#include "state/panels/control_stand.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/flight_controls.h"
#include "state/systems/hydraulics.h"
#include "state/vc/exterior.h"
#include "vc/exterior/motion.h"

namespace {

constexpr double kMaxDeflectionDeg = 60;
constexpr double kRateDegPerTick = 5;

// Of the speedbrake lever's travel.
constexpr double kGroundSpoilerLever = 125.66666666666666;
constexpr double kOuterGroundPanelDeg = 60;
constexpr double kInnerGroundPanelDeg = 52;

constexpr double kMaxWheelDeg = 70;

// Two flight spoilers at the same place on either wing.
struct FlightPair {
    int fromTip;
    HydSystem system;
    std::array<CurvePoint, 3> rollDegByWheel;
    double atFlightDetentDeg;
    double ceilingDeg; // without the short field package
    Side limitedFirst;
};

constexpr FlightPair kFlightPairs[] = {
    {1, HydSystem::A, {{{10, 0}, {30, 3.5}, {kMaxWheelDeg, 33}}}, 19.5, 33, Side::Left},
    {2, HydSystem::B, {{{10, 0}, {30, 5.5}, {kMaxWheelDeg, 33}}}, 19.5, 33, Side::Right},
    {3, HydSystem::A, {{{10, 0}, {30, 10.5}, {kMaxWheelDeg, 38}}}, 24.5, 38, Side::Left},
    {4, HydSystem::B, {{{10, 0}, {30, 10.5}, {kMaxWheelDeg, 38}}}, 24.5, 38, Side::Right},
};

// In flight the simulator is sent only a share of the lever's travel, which is undone here.
double SpeedbrakeLever() {
    const double lever = SpoilerHandleTravel() / kFullTravel * kSpeedbrakeUp;
    if (OnGround() || !Any(g_SpoilersPowered)) return lever;
    return lever / (All(g_SpoilersPowered) ? 0.5555 : 0.3333);
}

// Positive to the right.
double ControlWheelDeg() { return Degrees(AileronRad()) / 40 * 2 * 107.5; }

void MovePair(int fromTip, HydSystem system, const PerSide<double>& targetDeg) {
    const PerSide<std::size_t> panel{std::size_t(fromTip), g_SpoilerPanelDeflection.size() - 1 - fromTip};
    for (Side wing : kSides) {
        const double target = g_SpoilersPowered[system] ? Clamp(targetDeg[wing], 0.0, kMaxDeflectionDeg) : 0;
        double& deflection = g_SpoilerPanelDeflection[panel[wing]];
        deflection = MoveTowards(deflection, target, kRateDegPerTick);
    }
}

PerSide<double> FlightTargets(const FlightPair& pair, double lever) {
    const double ceiling = g_Options.shortFieldPerformance ? kMaxDeflectionDeg : pair.ceilingDeg;
    const CurvePoint degByLever[] = {
        {kSpeedbrakeArmedDetent, 0}, {kSpeedbrakeFlightDetent, pair.atFlightDetentDeg}, {kSpeedbrakeUp, ceiling}};
    const double brake = std::max(0.0, Extrapolate(degByLever, lever));
    PerSide<double> target{brake + Interpolate(pair.rollDegByWheel, -ControlWheelDeg()),
                           brake + Interpolate(pair.rollDegByWheel, ControlWheelDeg())};
    // Roll comes first: what a panel cannot rise, its twin on the other wing is lowered.
    for (Side wing : {pair.limitedFirst, Other(pair.limitedFirst)}) {
        if (target[wing] <= ceiling) continue;
        target[Other(wing)] -= target[wing] - ceiling;
        target[wing] = ceiling;
    }
    return target;
}

} // namespace

void MoveSpoilers() {
    const double lever = SpeedbrakeLever();
    for (const FlightPair& pair : kFlightPairs) MovePair(pair.fromTip, pair.system, FlightTargets(pair, lever));

    const bool liftDump = OnGround() && lever > kGroundSpoilerLever;
    MovePair(kOuterGroundSpoiler, HydSystem::A, PerSide<double>::Filled(liftDump ? kOuterGroundPanelDeg : 0));
    MovePair(kInnerGroundSpoiler, HydSystem::A, PerSide<double>::Filled(liftDump ? kInnerGroundPanelDeg : 0));
}
