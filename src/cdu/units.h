#pragma once

#include "common/length.h"
#include "common/time_of_day.h"
#include "state/persistence/options.h"
#include "state/sim/fuel.h"

// Between the units that the FMC keeps its values in and those that the crew reads and types.

inline constexpr int kSecondsPerTenthOfMinute = 6;

// Weights are shown and typed in thousands of kilograms or pounds.
inline double KgPerShownWeight() { return UsesPounds() ? 1000 * kKgPerLb : 1000; }

enum class TemperatureKind { Absolute, Deviation };
enum class TemperatureScale { Celsius, Fahrenheit };

inline TemperatureScale CrewsTemperatureScale() {
    return UsesFahrenheit() ? TemperatureScale::Fahrenheit : TemperatureScale::Celsius;
}

constexpr double FahrenheitAtZeroC(TemperatureKind kind) { return kind == TemperatureKind::Absolute ? 32 : 0; }
constexpr double ToCelsius(double degreesF, TemperatureKind kind) {
    return (degreesF - FahrenheitAtZeroC(kind)) * 5 / 9;
}
constexpr double ToFahrenheit(double degreesC, TemperatureKind kind) {
    return degreesC * 9 / 5 + FahrenheitAtZeroC(kind);
}
