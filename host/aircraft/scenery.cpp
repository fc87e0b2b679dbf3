#include "host/aircraft/scenery.h"

#include <cstdint>
#include <cstring>

#include "common/files.h"
#include "common/numeric.h"
#include "common/text.h"

namespace host {

Scenery::Scenery(const std::string& root)
    : m_variationFile(ReadWholeFile(root + "/Scenery/BASE/Scenery/magdec.bgl").value_or("")) {
    const std::string runways = ReadWholeFile(root + "/Vyrn/737VE/navdata/wpNavAPT.txt").value_or("");
    for (std::string_view line : SplitLines(runways)) {
        const auto latitude = ParseDouble(Slice(line, 39, 10));
        const auto longitude = ParseDouble(Slice(line, 49, 11));
        if (latitude && longitude) m_runways.push_back({*latitude, *longitude, LeadingDouble(Slice(line, 69, 5))});
    }
}

double Scenery::ElevationFt(double latitude, double longitude) const {
    double nearestNm = 10;
    double elevationFt = 0;
    for (const Runway& runway : m_runways) {
        const double eastDeg = Wrap180(runway.longitude - longitude) * CosDeg(latitude);
        const double distanceNm = 60 * std::hypot(runway.latitude - latitude, eastDeg);
        if (distanceNm >= nearestNm) continue;
        nearestNm = distanceNm;
        elevationFt = runway.elevationFt;
    }
    return elevationFt;
}

double Scenery::VariationDeg(double latitude, double longitude) const {
    // After its header the file has a column of 181 angles, south to north, for each degree of longitude.
    constexpr size_t kHeaderBytes = 136;
    const int column = RoundToInt(Wrap360(longitude)) % 360;
    const int row = RoundToInt(ClampMagnitude(latitude, 90.0)) + 90;
    int16_t angle = 0;
    const size_t offset = kHeaderBytes + (column * 181 + row) * sizeof angle;
    if (offset + sizeof angle <= m_variationFile.size()) std::memcpy(&angle, &m_variationFile[offset], sizeof angle);
    // In hundredths, so that a file's 5 degrees are not 4.9988.
    return std::round(angle * 36000.0 / 65536) / 100;
}

} // namespace host
