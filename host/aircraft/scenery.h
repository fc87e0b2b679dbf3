#pragma once

#include <string>
#include <vector>

namespace host {

// The ground and the magnetic field, taken from the installation so that they agree with what the module reads there.
class Scenery {
public:
    explicit Scenery(const std::string& root);

    // That of the nearest runway within some ten miles, and sea level elsewhere.
    double ElevationFt(double latitude, double longitude) const;
    // East positive, at the nearest whole degrees.
    double VariationDeg(double latitude, double longitude) const;

private:
    struct Runway {
        double latitude;
        double longitude;
        double elevationFt;
    };

    std::vector<Runway> m_runways;
    std::string m_variationFile;
};

} // namespace host
