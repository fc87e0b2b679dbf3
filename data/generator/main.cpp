// Writes the binary files of the sample installation: the sounds, a terrain tile and the magnetic variation.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/files.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/paths.h"
#include "common/text.h"

namespace {

// The invented region, in degrees.
constexpr int kNorthEdge = 39;
constexpr int kSouthEdge = 31;
constexpr int kWestEdge = -100;
constexpr int kEastEdge = -88;

void AppendLittleEndian(std::string& bytes, std::int64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// A sine wave as a 16-bit mono WAV file.
std::string Tone(double pitchHz, double seconds) {
    constexpr int kSamplesPerSecond = 8000;
    constexpr int kBytesPerSample = 2;
    constexpr int kAmplitude = 8000;
    const int samples = RoundToInt(seconds * kSamplesPerSecond);

    std::string wave = "WAVEfmt ";
    AppendLittleEndian(wave, 16, 4); // size of the format
    AppendLittleEndian(wave, 1, 2);  // PCM
    AppendLittleEndian(wave, 1, 2);  // channels
    AppendLittleEndian(wave, kSamplesPerSecond, 4);
    AppendLittleEndian(wave, kSamplesPerSecond * kBytesPerSample, 4);
    AppendLittleEndian(wave, kBytesPerSample, 2);
    AppendLittleEndian(wave, 8 * kBytesPerSample, 2);
    wave += "data";
    AppendLittleEndian(wave, samples * kBytesPerSample, 4);
    for (int i = 0; i < samples; ++i) {
        const double level = SinDeg(360 * pitchHz * i / kSamplesPerSecond);
        AppendLittleEndian(wave, RoundToInt(kAmplitude * level), kBytesPerSample);
    }

    std::string file = "RIFF";
    AppendLittleEndian(file, std::ssize(wave), 4);
    return file + wave;
}

// The installation is made from nothing, so its folders are made here: the module's own writes make none.
bool WriteInstallationFile(std::string_view path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(ResolvePath(path)).parent_path(), error);
    return WriteWholeFile(path, bytes);
}

bool WriteSounds(std::string_view list) {
    for (std::string_view line : SplitLines(list)) {
        if (line.starts_with('#')) continue;
        const auto fields = SplitWords(line);
        if (fields.size() != 3) return false;
        const std::string path = "Vyrn/737VE/Sound/" + std::string(fields[0]);
        if (!WriteInstallationFile(path, Tone(LeadingDouble(fields[1]), LeadingDouble(fields[2])))) return false;
    }
    return true;
}

// A plain that is level around the airports, hills well north of the airways, and a coast in the south.
double ElevationMetres(double lat, double lon) {
    constexpr CurvePoint kPlainByLongitude[] = {{-96, 366}, {-93.5, 132}};
    constexpr CurvePoint kLandByLatitude[] = {{33.2, 0}, {34.2, 1}};
    struct Hill {
        double lat, lon, radiusDeg, heightMetres;
    };
    constexpr Hill kHills[] = {
        {35.9, -97.3, 0.22, 1300}, {36.0, -96.7, 0.28, 1900}, {36.3, -95.0, 0.35, 2600}, {35.9, -92.1, 0.2, 1200}};

    const double coastWiggleDeg = 0.1 * std::sin(5 * lon);
    double elevation = Interpolate(kPlainByLongitude, lon) * Interpolate(kLandByLatitude, lat + coastWiggleDeg);
    const double roughness = 1 + 0.15 * std::sin(31 * lat) * std::cos(23 * lon);
    for (const Hill& hill : kHills) {
        const double distance = std::hypot(lat - hill.lat, lon - hill.lon) / hill.radiusDeg;
        elevation += hill.heightMetres * roughness * std::exp(-Square(distance));
    }
    return elevation;
}

// Only the region's posts are written. The rest of the tile reads as sea level and takes no room on disk.
bool WriteTerrain() {
    constexpr int kPostsPerDegree = 120;
    constexpr int kTileNorthEdge = 40;
    constexpr int kRowBytes = 4800 * 2;
    constexpr int kRows = 6000;
    constexpr std::string_view kTile = "Vyrn/737VE/EGPWS/DEM/W100N40.DEM";

    if (!WriteInstallationFile(kTile, "")) return false;
    std::filesystem::resize_file(ResolvePath(kTile), kRows * kRowBytes);
    std::fstream tile(ResolvePath(kTile), std::ios::binary | std::ios::in | std::ios::out);

    const int endRow = (kTileNorthEdge - kSouthEdge) * kPostsPerDegree;
    for (int row = (kTileNorthEdge - kNorthEdge) * kPostsPerDegree; row < endRow; ++row) {
        tile.seekp(row * kRowBytes);
        const double lat = kTileNorthEdge - (row + 0.5) / kPostsPerDegree;
        for (int column = 0; column < (kEastEdge - kWestEdge) * kPostsPerDegree; ++column) {
            const int metres = RoundToInt(ElevationMetres(lat, kWestEdge + (column + 0.5) / kPostsPerDegree));
            tile.put(static_cast<char>(metres >> 8)).put(static_cast<char>(metres));
        }
    }
    return tile.flush().good();
}

// The same all over the region, so that courses are easy to work out by hand, and zero elsewhere.
bool WriteVariation() {
    constexpr double kVariationEastDeg = 5;
    constexpr int kHeaderBytes = 136;

    std::string file(kHeaderBytes, '\0');
    for (int column = 0; column < 360; ++column) {
        const double lon = Wrap180(column);
        for (int lat = -90; lat <= 90; ++lat) {
            const bool inRegion = lat >= kSouthEdge && lat <= kNorthEdge && lon >= kWestEdge && lon <= kEastEdge;
            AppendLittleEndian(file, inRegion ? RoundToInt(kVariationEastDeg * 65536 / 360) : 0, 2);
        }
    }
    return WriteInstallationFile("Scenery/BASE/Scenery/magdec.bgl", file);
}

} // namespace

int main(int argc, char** argv) {
    const auto soundList = argc == 3 ? ReadWholeFile(argv[1]) : std::nullopt;
    if (!soundList) {
        std::fputs("usage: vyrn-sample-data SOUND_LIST SIMULATOR_FOLDER\n", stderr);
        return 2;
    }
    SetRootFolder(argv[2]);
    if (WriteSounds(*soundList) && WriteTerrain() && WriteVariation()) return 0;
    std::fprintf(stderr, "vyrn-sample-data: cannot write the files in %s\n", argv[2]);
    return 1;
}
