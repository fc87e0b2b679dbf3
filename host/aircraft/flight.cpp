/*
 * Turns a FlightState into the variables the rest of the simulation reads, and converts between
 * indicated airspeed, Mach, true airspeed and ground velocity. All the conversions rest on one
 * standard atmosphere, so a speed means something only together with the altitude in the same
 * state. PublishFlight runs the publishing steps, none of which needs what another has written.
 * The altimeter settings are the only thing it takes from the variables; the rest flows one way,
 * out of the state.
 */
#include "host/aircraft/flight.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "host/aircraft/key_effects.h"
#include "state/sim/flight.h"

namespace host {
namespace {

constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600;
constexpr double kSeaLevelHpa = 1013.25;
constexpr double kSeaLevelKelvin = 288.15;
constexpr double kFreezingKelvin = 273.15;
constexpr double kSeaLevelSoundSpeedKt = 661.4788;
constexpr double kTropopauseFt = 36089;
constexpr double kFeetPerInHg = 925;
constexpr double kRadioHeightOnWheelsFt = 16;
constexpr int kAltimeterCount = 4;
// What the airspeed of an aircraft at rest in a wind leaves of its standstill when it is turned back into a ground
// speed.
constexpr double kStandstillKt = 1e-6;

struct Air {
    double kelvin;
    double pressureHpa;
};

// One formula serves both sides of the tropopause. Below it the exponential is 1; above it the
// temperature stays at about 216.65 K, which fixes the power term, and the exponential alone
// lowers the pressure. At 36,089 ft the pressure is about 226 hPa.
Air StandardAir(double altitudeFt) {
    const double kelvin = kSeaLevelKelvin - 0.0019812 * std::min(altitudeFt, kTropopauseFt);
    const double aboveTropopauseFt = std::max(altitudeFt - kTropopauseFt, 0.0);
    return {kelvin, kSeaLevelHpa * std::pow(kelvin / kSeaLevelKelvin, 5.25588) * std::exp(-aboveTropopauseFt / 20806)};
}

// Finds the impact pressure that the airspeed stands for at sea level, then the Mach number that
// gives the same pressure in this air. At 36,089 ft, 280 knots gives about Mach 0.84, or 482 knots
// true. Squaring loses the sign, so callers that need it must restore it.
double MachOf(double airspeedKt, const Air& air) {
    const double impactHpa = kSeaLevelHpa * (std::pow(1 + 0.2 * Square(airspeedKt / kSeaLevelSoundSpeedKt), 3.5) - 1);
    return std::sqrt(5 * (std::pow(impactHpa / air.pressureHpa + 1, 1 / 3.5) - 1));
}

double SoundSpeedKt(const Air& air) { return kSeaLevelSoundSpeedKt * std::sqrt(air.kelvin / kSeaLevelKelvin); }

double AirspeedOfMach(double mach, const Air& air) {
    const double impactHpa = air.pressureHpa * (std::pow(1 + 0.2 * Square(mach), 3.5) - 1);
    return std::sqrt(5 * (std::pow(impactHpa / kSeaLevelHpa + 1, 1 / 3.5) - 1)) * kSeaLevelSoundSpeedKt;
}

void PublishPosition(const FlightState& flight, Variables& variables) {
    // Metres from the equator: 45 degrees becomes 5,000,875.
    variables.Set(Token::Latitude, flight.latitude * 40'007'000 / 360);
    // A fraction of a full turn, scaled by 2 to the 48th: 90 degrees becomes 2 to the 46th.
    variables.Set(Token::Longitude, std::ldexp(flight.longitude / 360, 48));
    variables.Set(Token::Altitude, flight.altitudeFt / kFeetPerMetre);
    variables.Set(Token::GroundElevation, flight.groundElevationFt / kFeetPerMetre * 256);
    variables.Set(Token::RadioHeight,
                  (flight.altitudeFt - flight.groundElevationFt + kRadioHeightOnWheelsFt) / kFeetPerMetre);
    variables.Set(Token::VerticalSpeed, flight.verticalSpeedFpm / 60);
    variables.Set(Token::OnGround, flight.onGround);
}

void PublishAttitude(const FlightState& flight, Variables& variables) {
    // The published sign is nose down positive. Subtracting from zero, unlike negating, gives a
    // plain zero and not a negative one when the aircraft is level.
    for (Token token : {Token::Pitch, Token::IndicatorPitch}) variables.Set(token, 0 - flight.pitchDeg);
    for (Token token : {Token::Bank, Token::IndicatorBank}) variables.Set(token, Wrap360(0 - flight.bankDeg));
    for (Token token : {Token::MagneticHeading, Token::CompassHeading}) {
        variables.Set(token, Wrap360(flight.trueHeadingDeg - flight.variationDeg));
    }
    variables.Set(Token::TrueHeading, Wrap360(flight.trueHeadingDeg));
    variables.Set(Token::MagneticVariation, flight.variationDeg);
    variables.Set(Token::AngleOfAttack, Radians(flight.angleOfAttackDeg));
    variables.Set(Token::StallMargin, flight.stallMarginDeg * 32767 / 12);
    variables.Set(Token::LoadFactor, flight.loadFactor * 624);
}

void PublishRates(const FlightState& flight, Variables& variables) {
    const double cosBank = CosDeg(flight.bankDeg);
    const double sinBank = SinDeg(flight.bankDeg);
    // Pitch and turn rates are about the horizon, so bank shares them between the body axes: a
    // turn of 3 degrees a second at 30 degrees of bank is 1.5 of pitch and 2.6 of yaw. These signs
    // are the reverse of the state's.
    variables.Set("ROTATION VELOCITY BODY X", 0 - Radians(flight.pitchRate * cosBank + flight.turnRate * sinBank));
    variables.Set("ROTATION VELOCITY BODY Y", Radians(flight.turnRate * cosBank - flight.pitchRate * sinBank));
    variables.Set("ROTATION VELOCITY BODY Z", 0 - Radians(flight.rollRate));
    variables.Set(Token::TurnRate, flight.turnRate * 65536 / 360);
    variables.Set(Token::LongitudinalAcceleration, flight.accelerationFps2);
}

void PublishWind(const FlightState& flight, Variables& variables) {
    variables.Set(Token::WindSpeed, flight.windSpeedKt);
    variables.Set(Token::WindDirection, flight.windFromDeg);
    variables.Set("AIRCRAFT WIND X", flight.windSpeedKt * SinDeg(flight.windFromDeg - flight.trueHeadingDeg));
    variables.Set("AIRCRAFT WIND Z", HeadwindKt(flight));
}

void PublishAirData(const FlightState& flight, Variables& variables) {
    const Air air = StandardAir(flight.altitudeFt);
    const double mach = MachOf(flight.airspeedKt, air);
    // The state's airspeed is negative at rest in a tailwind, but the published one stops at zero.
    variables.Set(Token::Airspeed, std::max(flight.airspeedKt, 0.0));
    variables.Set(Token::Mach, mach * 20480);
    variables.Set(Token::GroundSpeed, GroundVelocityOf(flight).speedKt * kMetresPerSecondPerKnot);
    variables.Set(Token::AmbientPressure, air.pressureHpa * 16);
    variables.Set(Token::OutsideAirTemperature, air.kelvin - kFreezingKelvin);
    variables.Set(Token::TotalAirTemperature, (air.kelvin * (1 + 0.2 * Square(mach)) - kFreezingKelvin) / 256);
}

void PublishAltimeters(const FlightState& flight, Variables& variables) {
    for (int i = 0; i < kAltimeterCount; ++i) {
        // The inHg setting is the input and the millibar one is derived from it, so a change
        // belongs in the former. A setting 0.10 inHg above standard reads 92.5 ft higher.
        const double settingInHg = variables.Get(IndexedName("KOHLSMAN SETTING HG", i));
        variables.Set(IndexedName("KOHLSMAN SETTING MB", i), settingInHg * kSeaLevelHpa / kStandardPressureInHg);
        variables.Set(IndexedName("INDICATED ALTITUDE", i),
                      flight.altitudeFt + (settingInHg - kStandardPressureInHg) * kFeetPerInHg);
    }
    variables.Set(Token::BaroAltitude, variables.Get("INDICATED ALTITUDE"));
}

} // namespace

double StandardTemperatureC(double altitudeFt) { return StandardAir(altitudeFt).kelvin - kFreezingKelvin; }

double HeadwindKt(const FlightState& flight) {
    return flight.windSpeedKt * CosDeg(flight.windFromDeg - flight.trueHeadingDeg);
}

double TrueAirspeedKt(const FlightState& flight) {
    const Air air = StandardAir(flight.altitudeFt);
    return std::copysign(MachOf(flight.airspeedKt, air) * SoundSpeedKt(air), flight.airspeedKt);
}

// Uses the altitude already in the state, so set that first. The sign survives through copysign,
// as in TrueAirspeedKt.
void SetTrueAirspeed(FlightState& flight, double knots) {
    const Air air = StandardAir(flight.altitudeFt);
    flight.airspeedKt = std::copysign(AirspeedOfMach(knots / SoundSpeedKt(air), air), knots);
}

double AirspeedOfMachKt(double mach, double altitudeFt) { return AirspeedOfMach(mach, StandardAir(altitudeFt)); }

GroundVelocity GroundVelocityOf(const FlightState& flight) {
    const double trueKt = TrueAirspeedKt(flight);
    // On the wheels the track is the heading, and a backward or vanishing speed counts as
    // standstill.
    if (flight.onGround) {
        const double speedKt = trueKt - HeadwindKt(flight);
        return {speedKt > kStandstillKt ? speedKt : 0.0, flight.trueHeadingDeg};
    }

    const double climbKt = flight.verticalSpeedFpm / 60 / kFeetPerMetre / kMetresPerSecondPerKnot;
    // The climb takes its share of the true airspeed; the floor avoids the root of a negative
    // number when the climb is the greater.
    const double levelKt = std::sqrt(std::max(Square(trueKt) - Square(climbKt), 0.0));
    const double pathDeg = flight.trueHeadingDeg - flight.sideslipDeg;
    // The wind is named by where it comes from, hence the subtraction. Flying 090 at 200 knots in
    // 20 from the north gives 20 south and 200 east: 201 knots on a track of about 095.7.
    const double northKt = levelKt * CosDeg(pathDeg) - flight.windSpeedKt * CosDeg(flight.windFromDeg);
    const double eastKt = levelKt * SinDeg(pathDeg) - flight.windSpeedKt * SinDeg(flight.windFromDeg);
    return {std::hypot(northKt, eastKt), Wrap360(Degrees(std::atan2(eastKt, northKt)))};
}

void PublishFlight(const FlightState& flight, Variables& variables) {
    PublishPosition(flight, variables);
    PublishAttitude(flight, variables);
    PublishRates(flight, variables);
    PublishWind(flight, variables);
    PublishAirData(flight, variables);
    PublishAltimeters(flight, variables);
}

} // namespace host
