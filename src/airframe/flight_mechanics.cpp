/*
 * Holds the temperature, speed of sound and climb energy formulas, built on the ram factor and the
 * standard atmosphere, and hands thrust questions to EngineAtSpeed.
 */
#include "airframe/flight_mechanics.h"

#include "airframe/engine_model.h"
#include "common/bisect.h"
#include "common/numeric.h"

namespace {

// Total over static absolute temperature: 1.2 at Mach 1.
double RamFactor(double mach) { return 1 + 0.2 * Square(mach); }

} // namespace

double TotalTemperatureC(double oatC, double mach) { return RamFactor(mach) * Kelvin(oatC) - Kelvin(0); }

double SoundSpeedKt(double temperatureC) { return 38.967854 * std::sqrt(Kelvin(temperatureC)); }

double IsaSpeedOfSoundKt(double altitudeFt) { return SoundSpeedKt(IsaTemperature(altitudeFt)); }

// The Mach number comes from the standard temperature at that altitude, but the lapse term divides
// by the air's actual temperature. At rest in standard air at sea level the bracket is 1 - 54.82 /
// 288.15, about 0.81.
EnergyShare EnergyShareAt(double tasKt, const Air& air, bool coolsWithHeight, double lapseRateKelvin) {
    const double mach = tasKt / IsaSpeedOfSoundKt(air.altitudeFt);
    const double kinetic = 0.7 * Square(mach);
    const double ram = RamFactor(mach);
    const double densityRatio = Square(ram) * std::sqrt(ram);
    // At rest the quotient is 0/0; its limit there is 1.
    double bracket = kinetic > 0 ? (densityRatio * ram - 1) / (kinetic * densityRatio) : 1;
    if (coolsWithHeight) bracket -= lapseRateKelvin / Kelvin(TemperatureC(air));
    return {bracket, kinetic * bracket};
}

bool CoolsWithHeight(double altitudeFt, TropopauseBoundary boundary) {
    return boundary == TropopauseBoundary::AtOrBelow ? altitudeFt <= kTropopauseFt : altitudeFt < kTropopauseFt;
}

double ClimbAccelerationFactor(double tasKt, const Air& air, TropopauseBoundary boundary) {
    return 1 + EnergyShareAt(tasKt, air, CoolsWithHeight(air.altitudeFt, boundary)).factor;
}

// The offset differs from that of Kelvin() by 0.01, so swapping one for the other shifts the
// results slightly.
double FanSpeedRatio(double temperatureC, double referenceC) {
    constexpr double kFreezingKelvinOfCharts = 273.16;
    return std::pow((temperatureC + kFreezingKelvinOfCharts) / (referenceC + kFreezingKelvinOfCharts), 0.478);
}

// Sets up the engine on each call; for several thrusts at one speed, keep an EngineAtSpeed
// instead.
double N1ForThrust(double thrustLbf, double casKt, const Air& air) {
    return EngineAtSpeed(casKt, air).N1ForThrust(thrustLbf);
}
