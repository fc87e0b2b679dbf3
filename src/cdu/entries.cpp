/*
 * Turns scratchpad text into values in two steps: the whole text must match one of the allowed
 * forms, and only then is a number read from it and held against the limits. ParseNumber does
 * both, and most of the other parsers are built on it. Failure at either step gives an empty
 * optional, which does not tell which step failed.
 */
#include "cdu/entries.h"

#include <algorithm>
#include <cmath>

#include "cdu/position_text.h"
#include "cdu/units.h"
#include "common/numeric.h"
#include "common/text.h"

namespace {

constexpr char kUpToThreeDigits[] = "d|dd|ddd";
constexpr int kFeetPerFlightLevel = 100;

std::optional<double> Within(Limits limits, double value) {
    return limits.Contains(value) ? std::optional(value) : std::nullopt;
}

// Changes the text only on a match, so a caller can go on to try something else on the same text.
bool CutPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool CutSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

} // namespace

bool HasForm(std::string_view text, std::string_view forms) {
    const auto fits = [](char typed, char wanted) { return wanted == 'd' ? IsDigit(typed) : typed == wanted; };
    // The lengths must agree too: "35" does not fit "ddd", and nothing may follow the form.
    return std::ranges::any_of(Split(forms, '|'), [&](auto form) { return std::ranges::equal(text, form, fits); });
}

// Limits includes its bounds, so each is moved inwards by one step of a double. Between(0, 10)
// refuses 0 and 10 but takes every double between them.
Limits Between(double low, double high) { return {std::nextafter(low, high), std::nextafter(high, low)}; }

std::optional<double> ParseNumber(std::string_view text, std::string_view forms, Limits limits) {
    return HasForm(text, forms) ? Within(limits, LeadingDouble(text)) : std::nullopt;
}

std::optional<int> ParseInteger(std::string_view text, std::string_view forms, Limits limits) {
    const auto number = ParseNumber(text, forms, limits);
    return number ? std::optional(ToInt(*number)) : std::nullopt;
}

std::optional<int> ParseAltitudeFt(std::string_view text, AltitudeRule rule) {
    const bool saysFl = CutPrefix(text, "FL");
    const bool isLevel = HasForm(text, kUpToThreeDigits) && (saysFl || std::ssize(text) >= rule.fewestDigits);
    // Refuses "FL3500", and "35" too when fewestDigits is 3. "350" goes on as a level and gives
    // 35000, while "0350" is feet and gives 350.
    if (!isLevel && (saysFl || !HasForm(text, "dddd|ddddd"))) return std::nullopt;

    const int altitudeFt = LeadingInt(text) * (isLevel ? kFeetPerFlightLevel : 1);
    // With maxFt 30000 and flIsUnlimited, "FL410" passes but "410" and "41000" do not.
    if (altitudeFt > rule.maxFt && !(saysFl && rule.flIsUnlimited)) return std::nullopt;
    return altitudeFt;
}

std::optional<int> ParseSpeedKt(std::string_view text, Limits limits) { return ParseInteger(text, "ddd", limits); }

std::optional<double> ParseMach(std::string_view text, Limits limits) {
    return ParseNumber(text, ".d|.dd|.ddd|0.d|0.dd|0.ddd", limits);
}

std::optional<double> ParseWeightKg(std::string_view text, std::string_view forms, Limits limitsKg) {
    // Read without limits, because those are in kilograms and this figure is still in thousands of
    // the crew's unit.
    const auto thousands = ParseNumber(text, forms);
    return thousands ? Within(limitsKg, *thousands * KgPerShownWeight()) : std::nullopt;
}

std::optional<double> ParseTemperatureC(std::string_view text, TemperatureKind kind, Limits limitsC,
                                        TemperatureScale withoutLetter) {
    const bool fahrenheit =
        CutSuffix(text, "F") || (!CutSuffix(text, "C") && withoutLetter == TemperatureScale::Fahrenheit);
    const auto typed = ParseNumber(text, "d|dd|ddd|+d|+dd|+ddd|-d|-dd|-ddd");
    if (!typed) return std::nullopt;
    return Within(limitsC, fahrenheit ? ToCelsius(*typed, kind) : *typed);
}

std::optional<int> ParseDirectionDeg(std::string_view text) { return ParseInteger(text, "ddd", {0, 360}); }

WindEntry ParseWind(std::string_view text, Limits speedKt) {
    const std::size_t slash = text.find('/');
    // "35" is speed alone. In "27/35" the direction fails but the speed is still returned, so a
    // page that needs both must ask IsWhole.
    if (slash == std::string_view::npos) return {std::nullopt, ParseInteger(text, kUpToThreeDigits, speedKt)};
    return {ParseDirectionDeg(text.substr(0, slash)), ParseInteger(text.substr(slash + 1), kUpToThreeDigits, speedKt)};
}

std::optional<int> ParseTimeOfDay(std::string_view text, std::string_view forms) {
    if (!HasForm(text, forms)) return std::nullopt;
    const int minutes = LeadingInt(Slice(text, 0, 2)) * 60 + LeadingInt(Slice(text, 2, 2));
    std::string_view rest = Slice(text, 4);
    // The point decides the unit of what follows: "1234.5" is 45240 + 5 * 6 = 45270 seconds,
    // "123456" is 45240 + 56 = 45296.
    const int secondsPerUnit = CutPrefix(rest, ".") ? kSecondsPerTenthOfMinute : 1;
    const int seconds = minutes * 60 + LeadingInt(rest) * secondsPerUnit;
    return seconds < kSecondsPerDay ? std::optional(seconds) : std::nullopt;
}

std::optional<double> ParseRnpNm(std::string_view text) {
    constexpr double kSmallestNm = 0.01;
    return ParseNumber(text, "d|dd|d.d|dd.d|d.dd|dd.dd", {.min = kSmallestNm});
}

std::optional<LatLon> ParsePosition(std::string_view text) {
    return IsValidLatLonEntry(text) ? std::optional(LatLonEntryToPosition(text)) : std::nullopt;
}
