#pragma once

#include "nav/air_data.h"

constexpr double Kelvin(double celsius) { return celsius + 273.15; }

// In ft/min, with the avionics' 3.28 ft to the metre.
constexpr double KnotsToFpm(double knots) { return knots * 1852 / 60 * 3.28; }

inline double TemperatureC(const Air& air) { return air.temperatureC.value_or(IsaTemperature(air.altitudeFt)); }

double TotalTemperatureC(double oatC, double mach);
double SoundSpeedKt(double temperatureC);
double IsaSpeedOfSoundKt(double altitudeFt);

// At a constant CAS, each foot of height goes with `factor` feet's worth of true airspeed.
struct EnergyShare {
    double bracket = 0; // the effect of compressibility and of the lapse rate
    double factor = 0;
};
// The air cools on the way up, which gives some of the energy back.
inline constexpr double kLapseRateKelvin = 54.82428345;
EnergyShare EnergyShareAt(double tasKt, const Air& air, bool coolsWithHeight,
                          double lapseRateKelvin = kLapseRateKelvin);

// Whether the air at 36089 ft itself still cools with height. The formulas that use the factor put the tropopause on
// one side or the other of that altitude, and their figures differ only there.
enum class TropopauseBoundary { Below, AtOrBelow };
bool CoolsWithHeight(double altitudeFt, TropopauseBoundary boundary);

// A climb at a constant CAS also gains true airspeed, and needs this much more thrust than its gradient alone.
double ClimbAccelerationFactor(double tasKt, const Air& air, TropopauseBoundary boundary = TropopauseBoundary::Below);

// Of the N1 that one thrust takes at two temperatures.
double FanSpeedRatio(double temperatureC, double referenceC);

// At which one engine gives that thrust, or comes nearest to it.
double N1ForThrust(double thrustLbf, double casKt, const Air& air);
