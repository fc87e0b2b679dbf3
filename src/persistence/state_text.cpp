/*
 * Turns values into the fields of a state file and back. StateReader walks a view of the text, and
 * its reads all go through TakeField(), which moves the view on and remembers whether the text ran
 * out. Numbers are cut to whole steps and written at fixed width, so positions can be parsed by
 * character offset.
 */
#include "persistence/state_text.h"

#include <cmath>

#include "common/numeric.h"
#include "common/text.h"

namespace {

constexpr std::size_t kMaxFieldLength = 255;
constexpr std::size_t kLineEndLength = 2;

constexpr int kLatitudeDigits = 2;
constexpr int kLongitudeDigits = 3;
constexpr int kPositionDecimals = 6;
// Sign, 2 digits, point and 6 decimals: 1 + 2 + 1 + 6 = 10. The longitude has one digit more,
// which makes 21 for both.
constexpr std::size_t kLatitudeTextLength = 10;

int PowerOfTen(int exponent) { return RoundToInt(std::pow(10, exponent)); }

// The width never changes: the first place takes all that is left, so the latitude of no position is "D0".
std::string FixedWidthDigits(int number, int width) {
    std::string digits(width, '0');
    for (int place = width - 1; place > 0; --place, number /= 10) digits[place] = static_cast<char>('0' + number % 10);
    // 200 in two places leaves 20 for the front, and '0' + 20 is 'D'.
    digits.front() = static_cast<char>('0' + number);
    return digits;
}

// Also undoes an overfull first place: "D0" gives 10 * 20 + 0 = 200. Empty text gives 0.
int ValueOfDigits(std::string_view digits) {
    int number = 0;
    for (const char digit : digits) number = 10 * number + digit - '0';
    return number;
}

std::string DegreesText(double degrees, int wholeDigits) {
    return (degrees < 0 ? '-' : ' ') + FixedPointText(std::abs(degrees), wholeDigits, kPositionDecimals);
}

double ParseDegrees(std::string_view text, int wholeDigits) {
    const double decimals = ValueOfDigits(Slice(text, 1 + wholeDigits + 1, kPositionDecimals));
    const double degrees = ValueOfDigits(Slice(text, 1, wholeDigits)) + decimals / PowerOfTen(kPositionDecimals);
    // The sign goes on last, since a whole part of 0 could not carry it: "-00.500000" must give
    // -0.5.
    return text.starts_with('-') ? -degrees : degrees;
}

} // namespace

// Without a comma the rest of the text is the field. One that is too long is still consumed whole;
// just the part returned is cut.
std::string_view StateReader::Field() { return Slice(TakeField(m_rest.find(',')), 0, kMaxFieldLength); }

std::string_view StateReader::Item() {
    const std::string_view text = Field();
    SkipLineEnd();
    return text;
}

std::string_view StateReader::FixedField(std::size_t width) { return TakeField(width); }

void StateReader::SkipLineEnd() { m_rest = Slice(m_rest, kLineEndLength); }

void StateReader::SkipItems(std::size_t count) {
    while (count-- > 0) Item();
}

std::string_view StateReader::TakeField(std::size_t length) {
    const std::string_view text = Slice(m_rest, 0, length);
    // A field that reaches the very end had no comma after it. The flag is never reset, so one
    // check after many reads is enough.
    if (text.size() == m_rest.size()) m_ranOut = true;
    m_rest = Slice(m_rest, text.size() + 1);
    return text;
}

int CutToSteps(double value, int stepsPerUnit) {
    // In binary 0.57 lies a hair below 57 hundredths. Without this it would lose a step with every save.
    constexpr double kHair = 1e-6;
    // The hair points away from zero on both sides: at 100 steps 0.57 gives 57, and -0.57 gives
    // -57.
    return ToInt(value * stepsPerUnit + std::copysign(kHair, value));
}

std::string FixedPointText(double value, int wholeDigits, int decimals) {
    const int stepsPerUnit = PowerOfTen(decimals);
    // Cutting once, before the split, keeps both parts consistent: 87.5 with 5 decimals is 8750000
    // steps, so 87 and 50000. The steps must fit an int, which with 6 decimals limits the value to
    // about 2147.
    const int steps = CutToSteps(value, stepsPerUnit);
    return FixedWidthDigits(steps / stepsPerUnit, wholeDigits) + '.' + FixedWidthDigits(steps % stepsPerUnit, decimals);
}

std::string PositionText(LatLon position) {
    return DegreesText(position.lat, kLatitudeDigits) + DegreesText(position.lon, kLongitudeDigits);
}

LatLon ParsePositionText(std::string_view text) {
    return {ParseDegrees(text, kLatitudeDigits), ParseDegrees(Slice(text, kLatitudeTextLength), kLongitudeDigits)};
}
