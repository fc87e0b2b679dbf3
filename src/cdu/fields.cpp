/*
 * Formats values for the CDU pages, as plain strings or as CduText where sizes, colours or degree
 * signs are needed. The small formatters build on each other: courses serve winds, the time figure
 * serves arrival times, and altitude constraints go through the leg and route altitude texts.
 * Missing values are told by their range, such as a negative wind or a speed of zero, and come out
 * as dashes.
 */
#include "cdu/fields.h"

#include "cdu/position_text.h"
#include "common/text.h"
#include "fmc/route/names.h"
#include "state/route/route_leg.h"
#include "state/sim/clock.h"

namespace {

// The position texts leave a blank after the degrees.
// Each blank between degrees and minutes is where the degree sign stands.
CduText WithDegreeSigns(const std::string& degreesAndMinutes) {
    const std::size_t blank = degreesAndMinutes.find(' ');
    if (blank == std::string::npos) return degreesAndMinutes;
    // Calls itself on the rest, so a text with latitude and longitude gets both signs: "N47 27.5"
    // becomes N47, a degree sign and 27.5. A text without a blank ends the recursion.
    return degreesAndMinutes.substr(0, blank) + DegreeSign() + WithDegreeSigns(degreesAndMinutes.substr(blank + 1));
}

} // namespace

CduText ChoiceText(const std::vector<const char*>& words, int chosen) {
    CduText text;
    // A choice outside the list gives an empty text, not a list with nothing chosen.
    if (chosen < 0 || chosen >= std::ssize(words)) return text;
    for (int index = 0; index < std::ssize(words); ++index) {
        // A slash is small only if neither word beside it is chosen. Of three words with the first
        // chosen, the first slash is large and the second small.
        if (index > 0) text += SmallIf(index != chosen && index - 1 != chosen, "/");
        text += index == chosen ? Green(words[index]) : Small(words[index]);
    }
    return text;
}

CduText OnOffText(bool on) { return ChoiceText({"ON", "OFF"}, on ? 0 : 1); }

CduText CourseText(double degrees) { return FormatFigure("%03.0f", degrees) + DegreeSign(); }

std::string SpeedText(double speedKtOrMach) {
    // The size of the number tells the unit: 250 gives "250", and 0.785 is taken as Mach and gives
    // ".785".
    return speedKtOrMach > 1 ? Format("%.0f", speedKtOrMach) : Format(".%.0f", speedKtOrMach * 1000);
}

std::string DistanceFigure(double distanceNm) {
    constexpr std::size_t kRoom = 3;
    const std::string withTenth = FormatFigure("%.1f", distanceNm);
    // The length is judged after rounding: 9.9 keeps its tenth, while 9.96 becomes "10.0", which
    // is too long, and is shown as "10".
    return withTenth.size() <= kRoom ? withTenth : FormatFigure("%.0f", distanceNm);
}

CduText DistanceText(double distanceNm) { return DistanceFigure(distanceNm) + Small("NM"); }

std::string WeightText(double weightKg) { return Format("%.1f", weightKg / KgPerShownWeight()); }

CduText TemperatureText(double degreesC, TemperatureKind kind, TemperatureScale scale) {
    const double shown = scale == TemperatureScale::Fahrenheit ? ToFahrenheit(degreesC, kind) : degreesC;
    return FormatFigure("%.0f", shown) + TemperatureUnit(scale);
}

CduText TemperatureUnit(TemperatureScale scale) {
    return DegreeSign() + Small(scale == TemperatureScale::Fahrenheit ? "F" : "C");
}

CduText WindText(int directionDeg, int speedKt) {
    // A negative direction or speed is dashed by itself, so one may be shown without the other.
    // The speed is padded to three places: 35 gives "/ 35".
    const CduText direction = directionDeg < 0 ? "---" + DegreeSign() : CourseText(directionDeg);
    return direction + (speedKt < 0 ? "/---" : Format("/%3d", speedKt));
}

// A time rounded up into midnight carries into 0000.
std::string TimeFigure(int secondsOfDay, TimeFormat format) {
    const bool tenths = format == TimeFormat::Tenths || format == TimeFormat::TenthsTo2400;
    // Tenths are rounded to the nearest by adding 3 seconds; the other formats cut off what they
    // do not show.
    const int rounding = tenths ? kSecondsPerTenthOfMinute / 2 : 0;
    // Adding a whole day before the second remainder brings negative times into range: -60 becomes
    // 86340, shown as 2359.
    int time = (secondsOfDay % kSecondsPerDay + kSecondsPerDay + rounding) % kSecondsPerDay;
    // A positive whole number of days reads 2400 in every format but Tenths, while 0 itself reads
    // 0000.
    if (secondsOfDay > 0 && secondsOfDay % kSecondsPerDay == 0 && format != TimeFormat::Tenths) time = kSecondsPerDay;
    const std::string minutes = Format("%02d%02d", time / 3600, time / 60 % 60);
    if (tenths) return minutes + Format(".%d", time % 60 / kSecondsPerTenthOfMinute);
    return format == TimeFormat::Seconds ? minutes + Format(":%02d", time % 60) : minutes;
}

CduText EtaText(int secondsToGo, TimeFormat format) {
    // The sum may run past midnight, as TimeFigure wraps it: 82800 + 7200 gives 0100.
    return TimeFigure(ZuluSecondsOfDay() + secondsToGo, format) + Small("Z");
}

CduText LatitudeText(LatLon position) { return WithDegreeSigns(FormatLatitude(position)); }
CduText LongitudeText(LatLon position) { return WithDegreeSigns(FormatLongitude(position)); }
CduText SpacedPositionText(LatLon position) { return LatitudeText(position) + " " + LongitudeText(position); }
CduText CompactPositionText(LatLon position) { return WithDegreeSigns(FormatLatLonCompact(position)); }

std::string RouteAltitudeText(int altitudeFt, bool descending, LevelDigits digits) {
    const std::string text =
        FormatAltitudeOrFlightLevel(altitudeFt, descending ? Transition::Level : Transition::Altitude);
    if (digits == LevelDigits::OfAltitude || !text.starts_with("FL")) return text;
    // Pads the level to three digits, so "FL80" becomes "FL080".
    return Format("FL%03d", LeadingInt(text.substr(2)));
}

std::string LegAltitudeText(const RouteLeg& leg, int altitudeFt, LevelDigits digits) {
    // Arrival legs use the transition level even if their phase is not descent.
    return RouteAltitudeText(altitudeFt, leg.phase == LegPhase::Descent || leg.IsArrival(), digits);
}

std::string AltitudeConstraintText(const RouteLeg& leg, LevelDigits digits) {
    const auto bound = [&leg, digits](int altitudeFt, char suffix) {
        // Each bound takes six places, so columns line up: 6000 at or above gives " 6000A". A
        // window is two of these, the lower first, and an exact altitude ends in a blank.
        return Format("%5s%c", LegAltitudeText(leg, altitudeFt, digits).c_str(), suffix);
    };
    switch (leg.altType) {
        case AltType::AtOrBelow: return bound(leg.altUpper, 'B');
        case AltType::AtOrAbove: return bound(leg.altLower, 'A');
        case AltType::Window: return bound(leg.altLower, 'A') + bound(leg.altUpper, 'B');
        case AltType::At: return bound(leg.altUpper, ' ');
        case AltType::Step: return bound(leg.altUpper, 'S');
        default: return "";
    }
}

std::string SpeedConstraintText(const RouteLeg& leg) {
    const double speed = leg.speedUnit == SpeedUnit::Knots ? leg.speedKnots : leg.speedMach;
    // Zero or less means that there is no constraint.
    if (speed <= 0) return "---";
    if (leg.speedType == SpeedType::AtOrAbove) return SpeedText(speed) + 'A';
    return leg.speedType == SpeedType::AtOrBelow ? SpeedText(speed) + 'B' : SpeedText(speed);
}
