/*
 * Reads the simulator's grid of magnetic variation, one value per whole degree, and blends the
 * four values around a position. LoadMagVarTable must run first; until then the table is all
 * zeros.
 */
#include "nav/magnetic_variation.h"

#include <algorithm>
#include <cstdint>

#include "common/files.h"
#include "common/interpolation.h"
#include "common/numeric.h"

namespace {

constexpr std::string_view kVariationFile = R"(.\Scenery\BASE\Scenery\magdec.bgl)";
constexpr std::size_t kHeaderBytes = 136;
constexpr double kDegreesPerUnit = 360.0 / 65536;

constexpr int kColumns = 360; // eastwards from Greenwich
constexpr int kRows = 181;    // northwards from the south pole

std::int16_t g_MagVarTable[kColumns][kRows]; // in the file's units, east positive
int g_MagVarTableLoads = 0;

} // namespace

void LoadMagVarTable() {
    // Counted even when the file can't be read and the table stays as it was.
    ++g_MagVarTableLoads;
    const auto file = ReadWholeFile(kVariationFile);
    if (!file || file->size() < kHeaderBytes + sizeof g_MagVarTable) return;

    const auto* bytes = reinterpret_cast<const unsigned char*>(file->data()) + kHeaderBytes;
    for (auto& column : g_MagVarTable) {
        for (std::int16_t& value : column) {
            // Low byte first; the cast brings back the sign, so FF FF is -1.
            value = static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
            bytes += sizeof value;
        }
    }
}

int MagVarTableLoads() { return g_MagVarTableLoads; }

double MagVarAt(LatLon position) {
    if (!IsValidPosition(position)) return 0;

    // The cap keeps row + 1 inside the table at the north pole.
    const int row = std::min(ToInt(position.lat + 90), kRows - 2);
    const double northward = std::fmod(position.lat + 90, 1);
    const auto onMeridian = [&](int lon) {
        // Longitude -1 becomes column 359.
        const auto& column = g_MagVarTable[(lon + kColumns) % kColumns];
        // The sign turns here, from east positive to west positive.
        return Blend(-column[row], -column[row + 1], northward) * kDegreesPerUnit;
    };

    const int inner = ToInt(position.lon);
    // Steps away from Greenwich: -10.25 lies a quarter of the way from -10 to -11.
    const int outer = position.lon < 0 ? inner - 1 : inner + 1;
    return Blend(onMeridian(inner), onMeridian(outer), std::abs(position.lon - inner));
}
