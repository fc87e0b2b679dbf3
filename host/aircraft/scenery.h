#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "state/nav/lat_lon.h"

namespace host {

// The ground and the magnetic field, taken from the installation so that they agree with what the module reads there.
class Scenery {
public:
    explicit Scenery(const std::string& root);

    // That of the nearest runway within some ten miles, and that of the terrain elsewhere.
    double ElevationFt(double latitude, double longitude) const;
    // East positive, at the nearest whole degrees.
    double VariationDeg(double latitude, double longitude) const;
    // Of the runway that a localizer on that frequency ("110.30") serves; none if there is no such runway near it.
    LatLon IlsThreshold(std::string_view frequency, LatLon localizer) const;

private:
    struct Runway {
        LatLon threshold;
        std::string ilsFrequency;
        double elevationFt;
    };

    const Runway* NearestRunway(LatLon position, std::string_view ilsFrequency = {}) const;
    double TerrainFt(LatLon position) const;

    std::vector<Runway> m_runways;
    std::string m_variationFile;
    mutable std::ifstream m_terrainTile;
};

} // namespace host
