#include "fmc/route/entry_shapes.h"

#include <algorithm>
#include <initializer_list>

#include "common/text.h"

namespace {

constexpr std::size_t kBearingDigits = 3;
constexpr std::size_t kLongestPlace = 5;
constexpr std::size_t kLongestStation = 4;

bool FitsShape(char c, char shape) {
    switch (shape) {
        case 'd': return IsDigit(c);
        case 'X': return c == 'N' || c == 'S';
        case 'Y': return c == 'E' || c == 'W';
        default: return c == shape;
    }
}

bool HasAnyShape(std::string_view text, std::initializer_list<std::string_view> shapes) {
    return std::ranges::any_of(shapes, [text](std::string_view shape) { return HasShape(text, shape); });
}

std::optional<PlaceBearing> ReadPlaceBearing(std::string_view text, std::size_t longestPlace) {
    if (text.size() <= kBearingDigits || text.size() > longestPlace + kBearingDigits) return std::nullopt;
    const std::string_view place = text.substr(0, text.size() - kBearingDigits);
    const std::string_view bearing = text.substr(place.size());
    if (!IsAllDigits(bearing)) return std::nullopt;
    return PlaceBearing{place, LeadingInt(bearing)};
}

std::optional<PlaceBearing> ReadStationBearing(std::string_view text) {
    const auto station = ReadPlaceBearing(text, kLongestStation);
    return station && std::ranges::all_of(station->place, IsLetter) ? station : std::nullopt;
}

} // namespace

bool HasShape(std::string_view text, std::string_view shape) { return std::ranges::equal(text, shape, FitsShape); }

bool HasLatLonShape(std::string_view entry) {
    return HasAnyShape(entry, {"XddYddd", "Xdddd.dYddddd.d", "XddYddddd.d", "Xdddd.dYddd", "Xdddd.dYddddd",
                               "XddddYddddd.d", "XddddYddddd"});
}

std::optional<PlaceBearingDistance> ReadPlaceBearingDistance(std::string_view entry) {
    const auto parts = Split(entry, '/');
    if (parts.size() != 2 || !HasAnyShape(parts[1], {"d", "dd", "ddd", "d.d", "dd.d", "ddd.d"})) return std::nullopt;
    const auto start = ReadPlaceBearing(parts[0], kLongestPlace);
    if (!start) return std::nullopt;
    return PlaceBearingDistance{*start, LeadingDouble(parts[1])};
}

std::optional<TwoPlaceBearings> ReadTwoPlaceBearings(std::string_view entry) {
    const auto parts = Split(entry, '/');
    if (parts.size() != 2) return std::nullopt;
    const auto first = ReadStationBearing(parts[0]);
    const auto second = ReadStationBearing(parts[1]);
    if (!first || !second) return std::nullopt;
    return TwoPlaceBearings{*first, *second};
}
