#pragma once

// Degrees, north and east positive. A position that was never set is none.
struct LatLon {
    double lat = -200;
    double lon = -200;

    friend bool operator==(const LatLon&, const LatLon&) = default;
};

inline constexpr LatLon kNoPosition;

constexpr bool IsValidPosition(LatLon position) {
    return position.lat >= -90 && position.lat <= 90 && position.lon >= -180 && position.lon <= 180;
}
