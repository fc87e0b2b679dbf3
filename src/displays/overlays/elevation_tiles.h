#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "state/nav/lat_lon.h"

// The 33 elevation tiles on disk, with a post every 30 seconds of arc. Each sampling run has a set of its own, which
// keeps open the files that it has needed. It is used without the module lock.
class ElevationTiles {
public:
    // Feet, between the four posts around the position. None where the tile is missing or too short.
    std::optional<double> LookupTerrainElevation(LatLon position);

private:
    struct File {
        std::string nativePath;
        std::ifstream stream;
    };

    std::ifstream& Open(int westDeg, int northDeg);

    std::map<std::pair<int, int>, File> m_files;
};
