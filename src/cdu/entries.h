#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "cdu/units.h"
#include "state/nav/lat_lon.h"

// What a scratchpad entry means. Each parser gives nothing for a text of another form or a value out of range, and the
// page passes in its own forms and limits. SplitAtSlash (fmc/route/names.h) parts a double entry.

// Forms are parted by '|'. In a form, 'd' is a digit and any other character stands for itself: "d|dd|dd.d|FLddd".
bool HasForm(std::string_view text, std::string_view forms);

// Both bounds are allowed. Without any, every value is.
struct Limits {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();

    constexpr bool Contains(double value) const { return value >= min && value <= max; }
};

// Without the bounds themselves.
Limits Between(double low, double high);

// The number that an entry of one of the forms starts with.
std::optional<double> ParseNumber(std::string_view text, std::string_view forms, Limits limits = {});
std::optional<int> ParseInteger(std::string_view text, std::string_view forms, Limits limits = {});

// Up to three digits are a flight level, with or without "FL"; four or five are feet.
struct AltitudeRule {
    int fewestDigits = 1; // of a flight level without "FL"
    int maxFt = 99999;
    bool flIsUnlimited = false; // maxFt does not hold for an entry with "FL"
};
std::optional<int> ParseAltitudeFt(std::string_view text, AltitudeRule rule = {});

// Three digits.
std::optional<int> ParseSpeedKt(std::string_view text, Limits limits = {});
// ".78" or "0.785".
std::optional<double> ParseMach(std::string_view text, Limits limits = {});

// Typed in thousands of the crew's unit.
inline constexpr char kAircraftWeightForms[] = "dd|ddd|dd.d|ddd.d";
inline constexpr char kFuelWeightForms[] = "d|dd|ddd|d.d|dd.d|ddd.d";
std::optional<double> ParseWeightKg(std::string_view text, std::string_view forms, Limits limitsKg = {});

// Up to three digits, with or without a sign before and a C or an F after them: "15", "-40F", "+8C".
std::optional<double> ParseTemperatureC(std::string_view text, TemperatureKind kind, Limits limitsC = {},
                                        TemperatureScale withoutLetter = TemperatureScale::Celsius);

// Three digits, up to 360.
std::optional<int> ParseDirectionDeg(std::string_view text);

// "270/35". Without a slash it is all speed. Some pages take either part alone, so each is judged by itself.
struct WindEntry {
    std::optional<int> directionDeg;
    std::optional<int> speedKt;

    bool IsWhole() const { return directionDeg && speedKt; }
};
WindEntry ParseWind(std::string_view text, Limits speedKt = {});

// Seconds of the day from hours and minutes, followed by seconds or by tenths of a minute where the forms have them.
// Only the total is checked.
std::optional<int> ParseTimeOfDay(std::string_view text, std::string_view forms = "dddd|dddd.d|dddddd");

std::optional<double> ParseRnpNm(std::string_view text);

// "N4727.5W12218.5"
std::optional<LatLon> ParsePosition(std::string_view text);
