/*
 * Tells from the pattern of its characters which kind of waypoint an entry defines, and takes the
 * numbers out of it. ReadLatLon relies on a shape test that has passed, whereas the readers of
 * places and bearings test the form themselves and return nullopt when it does not fit. The places
 * they return are views, so the entry must outlive them. Bearings above 360 are left for the
 * caller to refuse.
 */
#include "fmc/route/entry_shapes.h"

#include <algorithm>

#include "common/text.h"

namespace {

bool FitsShape(char c, char shape) {
    switch (shape) {
        case 'd': return IsDigit(c);
        case 'X': return c == 'N' || c == 'S';
        case 'Y': return c == 'E' || c == 'W';
        default: return c == shape;
    }
}

// "N4727.5" or "W122".
double ReadCoordinate(std::string_view text, std::size_t degreeDigits) {
    // "N4727.5" with two degree digits gives 47 + 27.5 / 60, about 47.458. "W122" with three
    // leaves no minutes and gives -122, as south and west are negative.
    const double degrees = LeadingInt(Slice(text, 1, degreeDigits)) + LeadingDouble(Slice(text, 1 + degreeDigits)) / 60;
    return text.starts_with('S') || text.starts_with('W') ? -degrees : degrees;
}

std::optional<PlaceBearing> ReadPlaceBearing(std::string_view text, std::size_t longestPlace) {
    // At least one character must be left for the place. The bearing is taken from the end, so a
    // place may itself hold digits: "AB1090" is AB1 and 90.
    if (text.size() <= kBearingDigits || text.size() > longestPlace + kBearingDigits) return std::nullopt;
    const std::string_view place = text.substr(0, text.size() - kBearingDigits);
    const std::string_view bearing = text.substr(place.size());
    if (!IsAllDigits(bearing)) return std::nullopt;
    return PlaceBearing{place, LeadingInt(bearing)};
}

std::optional<PlaceBearing> ReadStationBearing(std::string_view text, std::size_t longestPlace) {
    const auto station = ReadPlaceBearing(text, longestPlace);
    return station && IsAllLetters(station->place) ? station : std::nullopt;
}

} // namespace

// Ranges of different lengths are not equal, so the whole text has to fit and not just its
// beginning.
bool HasShape(std::string_view text, std::string_view shape) { return std::ranges::equal(text, shape, FitsShape); }

bool HasAnyShape(std::string_view text, std::initializer_list<std::string_view> shapes) {
    return std::ranges::any_of(shapes, [text](std::string_view shape) { return HasShape(text, shape); });
}

bool HasLatLonShape(std::string_view entry) {
    return HasStrictLatLonShape(entry) || HasAnyShape(entry, {"Xdddd.dYddddd", "XddddYddddd.d", "XddddYddddd"});
}

bool HasStrictLatLonShape(std::string_view entry) {
    return HasAnyShape(entry, {"XddYddd", "Xdddd.dYddddd.d", "XddYddddd.d", "Xdddd.dYddd"});
}

LatLon ReadLatLon(std::string_view entry) {
    // The latitude of a fitting entry holds no E or W, so the first one begins the longitude:
    // "N4723.4W00832.1" is split before the W and gives 47.39 and -8.535.
    const std::size_t longitudeStart = entry.find_first_of("EW");
    return {ReadCoordinate(Slice(entry, 0, longitudeStart), 2), ReadCoordinate(Slice(entry, longitudeStart), 3)};
}

// A point needs a digit on both sides: neither ".5" nor "5." fits.
bool HasDistanceShape(std::string_view text) { return HasAnyShape(text, {"d", "dd", "ddd", "d.d", "dd.d", "ddd.d"}); }

// all_of is true for an empty text, hence the test before it.
bool IsAllLetters(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsLetter); }

std::optional<PlaceBearingDistance> ReadPlaceBearingDistance(std::string_view entry) {
    const auto parts = Split(entry, '/');
    // Exactly one slash is allowed. The place may hold digits here, unlike those of
    // ReadTwoPlaceBearings.
    if (parts.size() != 2 || !HasDistanceShape(parts[1])) return std::nullopt;
    const auto start = ReadPlaceBearing(parts[0], kLongestPlace);
    if (!start) return std::nullopt;
    return PlaceBearingDistance{*start, LeadingDouble(parts[1])};
}

std::optional<TwoPlaceBearings> ReadTwoPlaceBearings(std::string_view entry, std::size_t longestPlace) {
    const auto parts = Split(entry, '/');
    if (parts.size() != 2) return std::nullopt;
    const auto first = ReadStationBearing(parts[0], longestPlace);
    const auto second = ReadStationBearing(parts[1], longestPlace);
    if (!first || !second) return std::nullopt;
    return TwoPlaceBearings{*first, *second};
}
