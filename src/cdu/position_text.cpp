/*
 * Turns positions into the degrees and minutes of the CDU, and typed entries back into positions.
 * The formatters share one routine, and an entry must match a fixed shape before it is read.
 */
#include "cdu/position_text.h"

#include <cmath>

#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/entry_shapes.h"

namespace {

constexpr int kLatitudeDigits = 2;
constexpr int kLongitudeDigits = 3;
constexpr int kTenthsPerDegree = 600; // of a minute

std::string DegreesAndMinutes(double degrees, int degreeDigits, char positive, char negative) {
    // Rounding the whole angle to tenths of a minute first lets a carry reach the degrees: 47.9999
    // becomes 28800 tenths and reads 48 00.0, not 47 60.0.
    const int tenths = RoundToInt(std::abs(degrees) * kTenthsPerDegree);
    const int minuteTenths = tenths % kTenthsPerDegree;
    // The letter comes from the angle before rounding, so a latitude of -0.0001 reads S00 00.0.
    return Format("%c%0*d %02d.%d", degrees < 0 ? negative : positive, degreeDigits, tenths / kTenthsPerDegree,
                  minuteTenths / 10, minuteTenths % 10);
}

} // namespace

std::string FormatLatitude(LatLon position) { return DegreesAndMinutes(position.lat, kLatitudeDigits, 'N', 'S'); }
std::string FormatLongitude(LatLon position) { return DegreesAndMinutes(position.lon, kLongitudeDigits, 'E', 'W'); }
std::string FormatLatLonSpaced(LatLon position) { return FormatLatitude(position) + ' ' + FormatLongitude(position); }
std::string FormatLatLonCompact(LatLon position) { return FormatLatitude(position) + FormatLongitude(position); }

std::string CompactLatLonText(std::string_view spaced) {
    std::string entry(spaced);
    std::erase(entry, ' ');
    return entry;
}

bool IsValidLatLonEntry(std::string_view text) { return HasShape(text, "Xdddd.dYddddd.d"); }

LatLon LatLonEntryToPosition(std::string_view entry) {
    return IsValidLatLonEntry(entry) ? ReadLatLon(entry) : kNoPosition;
}
