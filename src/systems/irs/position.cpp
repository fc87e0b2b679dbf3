/*
 * Works out where each position sensor believes the aircraft to be, and from that the FMC position
 * and its accuracy. The sensors do not navigate: each position is derived from the true
 * g_AircraftPosition plus an error of its own. UpdatePositions first refreshes GPS, radio and
 * inertial positions, then measures their distances, and last navigates by the best one valid, in
 * the order GPS, radio, mixed inertial. GpsWeight ties these steps together, since after a loss of
 * GPS it moves both position and accuracy gradually over to the next sensor.
 */
#include "systems/irs/position.h"

#include <algorithm>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "nav/geodesy.h"
#include "platform/random.h"
#include "state/core/aircraft_position.h"
#include "state/pages/nav_options.h"
#include "state/perf/ground_tests.h"
#include "state/perf/rnp.h"
#include "state/persistence/options.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr int kGpsMemoryTicks = Minutes(60);
constexpr double kGpsErrorNm = 0.018;

constexpr CurvePoint kRadioErrorNmByRange[] = {{0, 0.03}, {150, 0.5}};
constexpr double kNoStationWithinDeg = 0.01; // of 0, 0, which the simulator gives for none

constexpr LatLon kIrsTestPosition{22.5, 22.5};
// The quotient turns feet into nautical miles, so 1 ft/s² adds about 0.0000082 nm.
constexpr double kErrorNmPerFps2 = 0.3048 / 1852 * 0.05; // on each tick
constexpr double kDriftNmPerTick = 0.000002;
constexpr int kDriftCycleTicks = 18;
constexpr double kRealignDecay = 0.998;
constexpr double kRealignWithPositionDecay = 0.995;
constexpr double kFastRealignDecay = 0.96;

constexpr double kMaxSensorDistanceNm = 9.9;
constexpr double kApproachRnpNm = 0.3;
constexpr double kApproachErrorKneeNm = 0.2;
constexpr double kAnpPerError = 0.95;
constexpr CurvePoint kVerticalAnpFtByAltitude[] = {{0, 30},     {3000, 50},   {4000, 60},   {7000, 70},
                                                   {16000, 90}, {17000, 100}, {21000, 130}, {39000, 185}};

Countdown g_GpsLossCountdown;
Countdown g_DriftCycle;

// The short way round, also across the date line: averaged degree by degree, two positions either side of it would
// meet near longitude 0, half a world away from both.
LatLon Blend(LatLon from, LatLon to, double share) {
    // From longitude 179 to -179 the difference of -358 wraps to 2, so half way lies at 180 and
    // not at 0.
    return {std::lerp(from.lat, to.lat, share), Wrap180(from.lon + Wrap180(to.lon - from.lon) * share)};
}

// A single valid position is returned unchanged, two give the point half way between them, and
// none gives kNoPosition.
LatLon MeanOfValid(const PerSide<LatLon>& positions) {
    const auto& [left, right] = positions.items;
    if (!IsValidPosition(left)) return IsValidPosition(right) ? right : kNoPosition;
    return IsValidPosition(right) ? Blend(left, right, 0.5) : left;
}

// After the loss of GPS the FMC position wanders from the true one to the other sensors' within an hour.
double GpsWeight() { return std::max(g_GpsLossCountdown.TicksLeft(), 0) / static_cast<double>(kGpsMemoryTicks); }

void UpdateGps() {
    for (Side side : kSides)
        g_GpsReceiverPosition[side] = g_GpsUpdate && !g_GpsInvalid[side] ? g_AircraftPosition : kNoPosition;
    g_GpsPosition = MeanOfValid(g_GpsReceiverPosition);
    g_GpsLossCountdown.Skip(ToInt(SimulationRate()));
    // Restarted after the skip, so the weight is exactly 1 in each tick that has a GPS position.
    if (IsValidPosition(g_GpsPosition)) g_GpsLossCountdown.Start(kGpsMemoryTicks);
}

// A little beyond the aircraft on the station's radial.
LatLon RadioFix(Side radio) {
    if (OnGround() || !(g_VorUpdate || g_DmeUpdate) || !NavReceived(radio)) return kNoPosition;
    const LatLon station = g_NavStation[radio].position;
    if (std::abs(station.lat) <= kNoStationWithinDeg && std::abs(station.lon) <= kNoStationWithinDeg)
        return kNoPosition;

    const double errorNm = Interpolate(kRadioErrorNmByRange, GreatCircleDistanceNm(g_AircraftPosition, station));
    // The course runs from the station to the aircraft and is continued beyond it. At 75 nm the
    // curve gives an error of 0.265 nm.
    const LatLon fix = DestinationPoint(g_AircraftPosition, InitialCourse(station, g_AircraftPosition), errorNm);
    return fix.lat == 0 || fix.lon == 0 ? kNoPosition : fix;
}

// Every acceleration adds a little to the error vector. Without any, the error creeps on in its own direction.
void Drift(Side irs) {
    const double lateralNm = LateralAccelerationFps2() * kErrorNmPerFps2;
    const double forwardNm = g_SpeedTrend * kErrorNmPerFps2;
    const double stepNm = std::hypot(lateralNm, forwardNm);
    double& errorNm = g_IrsPositionError[irs];
    double& course = g_IrsPositionErrorCourse[irs];
    if (stepNm == 0) {
        // On the tick where the cycle expires, the creep is scaled by a random factor of at most 9
        // / 4.5 = 2, otherwise by 1.
        errorNm += kDriftNmPerTick * (g_DriftCycle.Expired() ? Random() % 10 / 4.5 : 1);
        return;
    }

    // Without a forward part the quotient would divide by zero, so the sign of the lateral part
    // alone chooses 90 or -90.
    const double fromNose =
        forwardNm != 0 ? 90 - Degrees(std::atan(lateralNm / forwardNm)) : std::copysign(90, lateralNm);
    const double innerAngle = 180 - (MagneticHeadingDeg() + fromNose) + course;
    // Adds the step to the error as two sides of a triangle. An error of 0.3, a step of 0.4 and an
    // inner angle of 90 give hypot(0.3, 0.4) = 0.5.
    errorNm = std::hypot(errorNm - stepNm * CosDeg(innerAngle), stepNm * SinDeg(innerAngle));
    // Uses the new error length, so it must follow the line above: 0.4 / 0.5 turns the course by
    // about 53 degrees. The clamp keeps rounding from pushing the sine past 1, where asin gives no
    // number, and the test avoids dividing by zero.
    if (errorNm > 0) course += Degrees(std::asin(ClampMagnitude(SinDeg(innerAngle) * stepNm / errorNm, 1.0)));
}

// The factor is applied on each tick, so small differences count: 0.96 halves the error in about
// 17 ticks, 0.995 in about 138 and 0.998 in about 346. A factor of 1 leaves it as it is.
double RealignDecay(IrsState state) {
    if (state == IrsState::Realigning) return kRealignDecay;
    if (g_Options.irsAlignTime == IrsAlignTime::Realistic) return kRealignWithPositionDecay;
    return IsOneOf(g_Options.irsAlignTime, IrsAlignTime::Fast, IrsAlignTime::Custom) ? kFastRealignDecay : 1;
}

void UpdateInertialPosition(Side irs) {
    using enum IrsState;
    const IrsState state = g_IrsState[irs];
    LatLon& position = g_IrsPosition[irs];
    const auto offsetByError = [irs] {
        // Rebuilt from the true position each time, so the error's length and course are all that
        // a unit carries from tick to tick.
        return DestinationPoint(g_AircraftPosition, g_IrsPositionErrorCourse[irs], g_IrsPositionError[irs]);
    };

    if (state != Off && g_IrsTestPhase[irs] == AdiruTestPhase::ValuesShown) {
        position = kIrsTestPosition;
    } else if (IsOneOf(state, Off, Attitude)) {
        position = kNoPosition;
    } else if (state == Nav) {
        Drift(irs);
        position = offsetByError();
    } else if (IsOneOf(state, Realigning, RealigningWithPosition) && IsValidPosition(position)) {
        g_IrsPositionError[irs] *= RealignDecay(state);
        position = offsetByError();
    }
}

LatLon PositionOf(PositionSensor sensor) {
    switch (sensor) {
        case PositionSensor::Gps: return g_GpsPosition;
        case PositionSensor::MixedIrs: return g_IrsMixedPosition;
        case PositionSensor::LeftIrs: return g_IrsPosition[Side::Left];
        case PositionSensor::RightIrs: return g_IrsPosition[Side::Right];
        case PositionSensor::Radio: return g_RadioPosition;
    }
    return kNoPosition;
}

void MeasureSensor(PositionSensor sensor, bool withBearing) {
    const LatLon position = PositionOf(sensor);
    if (!IsValidPosition(position)) {
        g_PositionSensorDistance[sensor] = kNoSensorDistance;
        g_PositionSensorBearing[sensor] = 0;
        return;
    }
    g_PositionSensorDistance[sensor] =
        sensor == PositionSensor::Gps
            ? kGpsErrorNm
            : std::min(GreatCircleDistanceNm(g_AircraftPosition, position), kMaxSensorDistanceNm);
    // Between whole seconds the previous bearing stays in place.
    if (withBearing) g_PositionSensorBearing[sensor] = InitialCourse(position, g_AircraftPosition);
}

// The FMC's own approach RNP is made easier to meet.
double LateralAnpNm(PositionSensor sensor) {
    double errorNm = std::lerp(g_PositionSensorDistance[sensor], kGpsErrorNm, GpsWeight());
    if (!g_RnpEntered && g_Rnp == kApproachRnpNm && errorNm > kApproachErrorKneeNm) {
        // Only a quarter of the error above the knee counts: 0.6 nm becomes 0.3, which gives an
        // ANP of 0.285 and meets the RNP of 0.3, where 0.57 would not.
        errorNm = std::lerp(kApproachErrorKneeNm, errorNm, 0.25);
    }
    return kAnpPerError * errorNm;
}

double VerticalAnpFt() {
    // Level flight at 1 g leaves the figure alone, 1.5 g raises it by 22.5 percent, and the
    // increase stops at 25 percent.
    const double manoeuvring = std::min(1.25, 1 + 0.45 * std::abs(LoadFactorG() - 1));
    return Extrapolate(kVerticalAnpFtByAltitude, std::max(AltitudeFt(), 0.0)) * manoeuvring;
}

void NavigateBy(PositionSensor sensor, PositionSource source, bool wholeSecond) {
    g_PresentPositionSource = source;
    // With a weight of 1 this is the true position, and with 0 the sensor's own.
    g_PresentPosition = Blend(PositionOf(sensor), g_AircraftPosition, GpsWeight());
    // LosePosition leaves this one alone, so it keeps the last position that was known.
    g_LastPosition = g_PresentPosition;
    g_VerticalAnp = VerticalAnpFt();
    // ANP and bearing change only once a second, in the ticks where MeasureSensor has just renewed
    // the bearing. After a lost position they therefore keep their empty values until the next
    // whole second.
    if (!wholeSecond) return;
    g_Anp = LateralAnpNm(sensor);
    g_PresentPositionBearing = std::min(g_PositionSensorBearing[sensor], 360.0);
}

void LosePosition() {
    g_PresentPositionSource = PositionSource::None;
    g_PresentPosition = kNoPosition;
    g_PresentPositionBearing = 0;
    g_Anp = kNoAnpNm;
    g_VerticalAnp = kNoVerticalAnpFt;
}

} // namespace

void UpdatePositions() {
    g_DriftCycle.TickWhile(!g_DriftCycle.Idle(), kDriftCycleTicks);
    UpdateGps();
    g_RadioPosition = MeanOfValid({RadioFix(Side::Left), RadioFix(Side::Right)});
    for (Side irs : kSides) UpdateInertialPosition(irs);
    g_IrsMixedPosition = MeanOfValid(g_IrsPosition);

    const bool wholeSecond = SimTickCount() % kTicksPerSecond == 0;
    // Needs all sensor positions of this tick, and must come before NavigateBy, which reads the
    // distances and bearings.
    for (PositionSensor sensor : kValuesOf<PositionSensor>) MeasureSensor(sensor, wholeSecond);

    if (IsValidPosition(g_GpsPosition)) {
        NavigateBy(PositionSensor::Gps, PositionSource::Gps, wholeSecond);
    } else if (IsValidPosition(g_RadioPosition)) {
        NavigateBy(PositionSensor::Radio, PositionSource::Radio, wholeSecond);
    } else if (IsValidPosition(g_IrsMixedPosition)) {
        NavigateBy(PositionSensor::MixedIrs, PositionSource::Irs, wholeSecond);
    } else {
        LosePosition();
    }
}
