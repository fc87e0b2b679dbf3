/*
 * Looks up ground elevation, magnetic variation and ILS thresholds by position. Runways and the
 * variation table are read into memory once, while the terrain tile stays open and is read two
 * bytes at a time. Elevation prefers a nearby runway to the terrain. A missing file raises no
 * error: the lookups fall back to the terrain, to zero or to no position.
 */
#include "host/aircraft/scenery.h"

#include <cstdint>
#include <cstring>

#include "common/files.h"
#include "common/numeric.h"
#include "common/text.h"
#include "nav/geodesy.h"
#include "state/sim/flight.h"

namespace host {

Scenery::Scenery(const std::string& root)
    : m_variationFile(ReadWholeFile(root + "/Scenery/BASE/Scenery/magdec.bgl").value_or("")),
      m_terrainTile(root + "/Vyrn/737VE/EGPWS/DEM/W100N40.DEM", std::ios::binary) {
    const std::string runways = ReadWholeFile(root + "/Vyrn/737VE/navdata/wpNavAPT.txt").value_or("");
    for (std::string_view line : SplitLines(runways)) {
        const auto latitude = ParseDouble(Slice(line, 39, 10));
        const auto longitude = ParseDouble(Slice(line, 49, 11));
        if (latitude && longitude)
            m_runways.push_back(
                {{*latitude, *longitude}, std::string(Slice(line, 60, 6)), LeadingDouble(Slice(line, 69, 5))});
    }
}

const Scenery::Runway* Scenery::NearestRunway(LatLon position, std::string_view ilsFrequency) const {
    double nearestNm = 10;
    const Runway* nearest = nullptr;
    for (const Runway& runway : m_runways) {
        const double distanceNm = GreatCircleDistanceNm(runway.threshold, position);
        // Without a frequency any runway will do. The limit of 10 nm shrinks to the best distance
        // found so far.
        if (distanceNm >= nearestNm || (!ilsFrequency.empty() && runway.ilsFrequency != ilsFrequency)) continue;
        nearestNm = distanceNm;
        nearest = &runway;
    }
    return nearest;
}

// The sample's one tile, with rows of big-endian metres from its north-west corner. Beyond it lies the sea.
double Scenery::TerrainFt(LatLon position) const {
    constexpr LatLon kNorthWest{40, -100};
    constexpr int kPostsPerDegree = 120;
    constexpr int kColumns = 4800;
    // At 39.5 north, 99 west this is row 60 and column 120.
    const int row = ToInt(std::floor((kNorthWest.lat - position.lat) * kPostsPerDegree));
    const int column = ToInt(std::floor((position.lon - kNorthWest.lon) * kPostsPerDegree));
    if (row < 0 || column < 0 || column >= kColumns) return 0;

    char bytes[2] = {};
    // Forgets an earlier failed read, which would otherwise block the later ones. A row past the
    // end of the file leaves both bytes at zero, which is sea level.
    m_terrainTile.clear();
    m_terrainTile.seekg((static_cast<std::streamoff>(row) * kColumns + column) * 2).read(bytes, sizeof bytes);
    // The unsigned casts keep a low byte above 127 from spreading its sign over the high one.
    const auto metres = static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]));
    return metres > 0 ? metres * kFeetPerMetre : 0;
}

double Scenery::ElevationFt(double latitude, double longitude) const {
    const Runway* const runway = NearestRunway({latitude, longitude});
    return runway ? runway->elevationFt : TerrainFt({latitude, longitude});
}

LatLon Scenery::IlsThreshold(std::string_view frequency, LatLon localizer) const {
    const Runway* const runway = NearestRunway(localizer, frequency);
    return runway ? runway->threshold : kNoPosition;
}

double Scenery::VariationDeg(double latitude, double longitude) const {
    // After its header the file has a column of 181 angles, south to north, for each degree of longitude.
    constexpr size_t kHeaderBytes = 136;
    // The remainder takes a longitude of 359.7, which rounds to 360, back to column 0.
    const int column = RoundToInt(Wrap360(longitude)) % 360;
    const int row = RoundToInt(ClampMagnitude(latitude, 90.0)) + 90;
    int16_t angle = 0;
    const size_t offset = kHeaderBytes + (column * 181 + row) * sizeof angle;
    // Without the table, or beyond its end, the angle stays 0.
    if (offset + sizeof angle <= m_variationFile.size()) std::memcpy(&angle, &m_variationFile[offset], sizeof angle);
    // In hundredths, so that a file's 5 degrees are not 4.9988.
    return std::round(angle * 36000.0 / 65536) / 100;
}

} // namespace host
