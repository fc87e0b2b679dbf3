#pragma once

// The file in which the painter leaves the bitmaps of all gauges, by resource id, and from which the host takes them.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "canvas/geometry.h"
#include "canvas/image.h"

// Relative to the simulator's folder.
inline constexpr char kArtworkPath[] = "Gauges\\Vyrn737.art";

struct BitmapInfo {
    std::uint64_t fingerprint = 0; // of what was drawn; equal bitmaps are stored once
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t density = 1; // pixels to a gauge pixel

    Size InGaugePixels() const { return Size{1.0 * width / density, 1.0 * height / density}; }
};

// Runs of equal pixels, of which flat panels mostly consist.
using PackedPixels = std::vector<std::uint32_t>;

PackedPixels Pack(const Image& image);

struct PackedBitmap {
    BitmapInfo info;
    PackedPixels pixels; // may be left empty where an earlier bitmap has the same fingerprint
};

[[nodiscard]] bool WriteArtwork(const std::string& path, const std::vector<PackedBitmap>& bitmaps);

// Reads a bitmap only when it is asked for. A file that is missing, or is no artwork, holds none.
class ArtworkFile {
public:
    explicit ArtworkFile(const std::string& path);

    int Count() const { return static_cast<int>(m_index.size()); }
    // These throw for an id that the file does not have.
    const BitmapInfo& Info(int resourceId) const;
    PackedPixels ReadPacked(int resourceId);
    Image Read(int resourceId);

    struct IndexEntry {
        std::uint32_t offsetWords = 0; // from the end of the index
        std::uint32_t lengthWords = 0;
        BitmapInfo info;
    };

private:
    const IndexEntry& Entry(int resourceId) const;

    std::ifstream m_file;
    std::vector<IndexEntry> m_index;
    std::streamoff m_pixelsStart = 0;
};
