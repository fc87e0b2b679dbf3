/*
 * Stores many bitmaps in one binary file: a header, then an index with one entry for each resource
 * id, then the packed pixel words in one block. Pack turns an image into runs, WriteArtwork lays
 * the runs out and lets entries of equal fingerprint share them, and ArtworkFile loads the index
 * at construction and seeks to a bitmap's words when they are asked for. Read undoes what Pack
 * does, so the two must change together. Structures are written as their bytes in memory, so a
 * change to FileHeader, IndexEntry or BitmapInfo changes the file format.
 */
#include "artwork/artwork_file.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"

namespace {

struct FileHeader {
    std::uint32_t magic = 0x31545241; // "ART1"
    std::uint32_t count = 0;
};

constexpr std::uint32_t kMaxBitmaps = 1'000'000;

// Packed pixels are counts, each followed by that many pixels or, with this bit, by one pixel to repeat.
constexpr std::uint32_t kRepeat = 0x80000000;

template <typename T>
void Append(std::string& bytes, std::span<const T> values) {
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}

template <typename T>
bool ReadInto(std::ifstream& file, std::span<T> values) {
    return file.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size_bytes())).good();
}

} // namespace

PackedPixels Pack(const Image& image) {
    PackedPixels packed;
    const Pixel* end = image.pixels.data() + image.pixels.size();
    for (const Pixel* at = image.pixels.data(); at != end;) {
        // The first pixel that equals its successor, or the end if there is none; what lies before
        // it goes out as it is. A B C C C becomes 2, A, B, then kRepeat | 3, C.
        const Pixel* run = std::adjacent_find(at, end);
        if (run != at) {
            packed.push_back(static_cast<std::uint32_t>(run - at));
            packed.insert(packed.end(), at, run);
        }
        at = run;
        while (at != end && *at == *run) ++at;
        if (at != run) packed.insert(packed.end(), {kRepeat | static_cast<std::uint32_t>(at - run), *run});
    }
    return packed;
}

bool WriteArtwork(const std::string& path, const std::vector<PackedBitmap>& bitmaps) {
    std::vector<ArtworkFile::IndexEntry> index;
    std::unordered_map<std::uint64_t, ArtworkFile::IndexEntry> stored;
    PackedPixels pixels;
    for (const PackedBitmap& bitmap : bitmaps) {
        const ArtworkFile::IndexEntry entry{static_cast<std::uint32_t>(pixels.size()),
                                            static_cast<std::uint32_t>(bitmap.pixels.size()), bitmap.info};
        // emplace keeps the entry that came first, so a later duplicate takes over its offset and
        // length, and its own pixels are ignored. The first bitmap of a fingerprint must therefore
        // carry the pixels.
        const auto [first, isNew] = stored.emplace(bitmap.info.fingerprint, entry);
        if (isNew) pixels.insert(pixels.end(), bitmap.pixels.begin(), bitmap.pixels.end());
        index.push_back(first->second);
    }

    const FileHeader header{.count = static_cast<std::uint32_t>(index.size())};
    std::string bytes;
    Append<FileHeader>(bytes, {&header, 1});
    Append<ArtworkFile::IndexEntry>(bytes, index);
    Append<std::uint32_t>(bytes, pixels);
    return WriteWholeFile(path, bytes);
}

ArtworkFile::ArtworkFile(const std::string& path) : m_file(ResolvePath(path), std::ios::binary) {
    FileHeader header;
    if (!ReadInto<FileHeader>(m_file, {&header, 1})) return;
    // Checked before the resize, so that a foreign file cannot ask for a huge index.
    if (header.magic != FileHeader{}.magic || header.count > kMaxBitmaps) return;
    m_index.resize(header.count);
    // An index that is cut short is dropped whole, which leaves Count() at 0 and makes each id
    // throw.
    if (!ReadInto<IndexEntry>(m_file, m_index)) m_index.clear();
    m_pixelsStart = m_file.tellg();
}

const ArtworkFile::IndexEntry& ArtworkFile::Entry(int resourceId) const {
    if (resourceId < 0 || resourceId >= Count()) {
        throw std::runtime_error(Format("the artwork has no bitmap %d", resourceId));
    }
    return m_index[resourceId];
}

const BitmapInfo& ArtworkFile::Info(int resourceId) const { return Entry(resourceId).info; }

PackedPixels ArtworkFile::ReadPacked(int resourceId) {
    const IndexEntry& entry = Entry(resourceId);
    PackedPixels packed(entry.lengthWords);
    m_file.seekg(m_pixelsStart + static_cast<std::streamoff>(entry.offsetWords * sizeof(std::uint32_t)));
    if (!ReadInto<std::uint32_t>(m_file, packed)) throw std::runtime_error("the artwork file is cut short");
    return packed;
}

Image ArtworkFile::Read(int resourceId) {
    const PackedPixels packed = ReadPacked(resourceId);
    Image image(Info(resourceId).width, Info(resourceId).height, kTransparent);
    std::size_t filled = 0;
    for (std::size_t at = 0; at < packed.size();) {
        const bool repeats = packed[at] & kRepeat;
        const std::uint32_t count = packed[at++] & ~kRepeat;
        // at() throws where the runs hold more pixels than the image or point past the packed
        // words. Pixels that no run reaches stay transparent.
        for (std::uint32_t i = 0; i < count; ++i) image.pixels.at(filled++) = packed.at(repeats ? at : at + i);
        at += repeats ? 1 : count;
    }
    return image;
}
