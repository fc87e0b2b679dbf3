/*
 * Gives the terrain height at a position by blending the four nearest posts of an elevation grid
 * stored in tile files. LookupTerrainElevation picks the tile from the latitude band and the
 * longitude, has Open supply its stream, and reads two neighbouring posts from each of two rows.
 * Streams stay open in m_files between lookups, so each read has to set its own position and clear
 * earlier errors.
 */
#include "displays/overlays/elevation_tiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/paths.h"
#include "common/text.h"
#include "state/sim/flight.h"

namespace {

constexpr int kPostsPerDegree = 120;
constexpr int kBytesPerPost = 2;
constexpr int kHighestPostM = 32764;
// In feet, because it is compared after the conversion from metres.
constexpr double kPolarNoDataBelowFt = -9990;

struct Band {
    int northDeg;
    int heightDeg;
    int tileWidthDeg;
    bool polar = false;
};

// Must run from north to south without gaps: BandAt takes the first band whose southern edge is
// not above the latitude. The last one reaches -90, so a valid latitude is sure to find a band.
constexpr Band kBands[] = {{90, 50, 40}, {40, 50, 40}, {-10, 50, 40}, {-60, 30, 60, true}};

// An edge belongs to the northern tile, and to the western one.
const Band& BandAt(double latitude) {
    return *std::ranges::find_if(kBands,
                                 [latitude](const Band& band) { return latitude >= band.northDeg - band.heightDeg; });
}

int WestEdgeDeg(const Band& band, double longitude) {
    // Rounding up and taking one off puts an edge into the western tile: with tiles of 40 degrees,
    // -140 gives -180, while -139.9 gives -140. At -180 itself this would come to -1, hence the
    // lower limit.
    return -180 + band.tileWidthDeg * std::max(0, ToInt(std::ceil((longitude + 180) / band.tileWidthDeg)) - 1);
}

// The outermost posts lie half a spacing inside the tile's edges.
AxisPlace PlaceAmongPosts(double fromEdgeDeg, int spanDeg) {
    const double posts = fromEdgeDeg * kPostsPerDegree - 0.5;
    // Stops at the last post but one, so that a following post exists to blend with. Half a degree
    // from the edge gives 59.5, which is post 59 and a fraction of 0.5; at the far edge the
    // fraction reaches 1.5.
    const int before = std::min(ToInt(posts), spanDeg * kPostsPerDegree - 2);
    return {static_cast<std::size_t>(before), posts - before};
}

double PostFt(unsigned char high, unsigned char low, const Band& band) {
    // The high byte comes first. Stored values above kHighestPostM stand for negative heights:
    // 65436 is -100 m.
    const int stored = high << 8 | low;
    const double heightFt = (stored > kHighestPostM ? stored - 0x10000 : stored) * kFeetPerMetre;
    return band.polar && heightFt < kPolarNoDataBelowFt ? 0 : heightFt;
}

std::optional<double> AlongRowFt(std::ifstream& file, const Band& band, std::size_t row, AxisPlace column) {
    std::array<char, 2 * kBytesPerPost> bytes{};
    // A failed read leaves its error set in the stream, and without this each later lookup in the
    // same tile would fail too.
    file.clear();
    // Rows follow each other from the north without padding. One row of a tile 40 degrees wide
    // holds 4800 posts, or 9600 bytes.
    file.seekg((row * band.tileWidthDeg * kPostsPerDegree + column.cell) * kBytesPerPost);
    if (!file.read(bytes.data(), bytes.size())) return std::nullopt;
    return Blend(PostFt(bytes[0], bytes[1], band), PostFt(bytes[2], bytes[3], band), column.fraction);
}

} // namespace

std::ifstream& ElevationTiles::Open(int westDeg, int northDeg) {
    File& file = m_files[{westDeg, northDeg}];
    if (file.nativePath.empty()) {
        // The name is made from the tile's north-west corner, as in W020N40.DEM. A corner at
        // longitude 0 counts as W.
        file.nativePath = ResolvePath(Format(".\\Vyrn\\737VE\\EGPWS\\DEM\\%c%03d%c%02d.DEM", westDeg > 0 ? 'E' : 'W',
                                             std::abs(westDeg), northDeg > 0 ? 'N' : 'S', std::abs(northDeg)));
        file.stream.rdbuf()->pubsetbuf(nullptr, 0); // the reads are far apart
    }
    // A file that could not be opened is tried again at the next lookup.
    if (!file.stream.is_open()) file.stream.open(file.nativePath, std::ios::binary);
    return file.stream;
}

std::optional<double> ElevationTiles::LookupTerrainElevation(LatLon position) {
    if (!IsValidPosition(position)) return std::nullopt;
    const Band& band = BandAt(position.lat);
    const int westDeg = WestEdgeDeg(band, position.lon);
    std::ifstream& file = Open(westDeg, band.northDeg);

    const AxisPlace column = PlaceAmongPosts(position.lon - westDeg, band.tileWidthDeg);
    const AxisPlace row = PlaceAmongPosts(band.northDeg - position.lat, band.heightDeg);
    const std::optional<double> northFt = AlongRowFt(file, band, row.cell, column);
    const std::optional<double> southFt = AlongRowFt(file, band, row.cell + 1, column);
    // One unreadable row is enough to give no height at all, rather than one made from half the
    // posts.
    if (!northFt || !southFt) return std::nullopt;
    return Blend(*northFt, *southFt, row.fraction);
}
