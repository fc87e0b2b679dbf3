/*
 * Reads a RIFF WAVE file held in memory. ParseWave checks the file header, finds the format and
 * sample chunks by their ids, and decodes the format; a missing or cut-off piece at any stage
 * gives nothing.
 */
#include "outputs/wave_file.h"

#include "common/text.h"

namespace {

constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kPcmFormatSize = 16;
constexpr uint16_t kPcmFormatTag = 1;

// The caller has checked that the bytes are there.
template <typename Number>
Number LittleEndianAt(std::string_view bytes, std::size_t offset) {
    Number number = 0;
    // Goes from the highest byte down: the bytes 44 AC (hex) give AC first, then AC44, which is
    // 44100.
    for (std::size_t i = sizeof(Number); i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return number;
}

std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view id) {
    while (chunks.size() >= kChunkHeaderSize) {
        const std::size_t size = LittleEndianAt<uint32_t>(chunks, 4);
        const std::string_view contents = Slice(chunks, kChunkHeaderSize, size);
        // A chunk that claims more bytes than remain has shorter contents, and is refused.
        if (chunks.starts_with(id)) return contents.size() == size ? std::optional(contents) : std::nullopt;
        // A chunk of 5 bytes moves the search on by 8 + 5 + 1 = 14.
        chunks = Slice(chunks, kChunkHeaderSize + size + size % 2); // a chunk is padded to an even length
    }
    return std::nullopt;
}

std::optional<Wave> ParseFormat(std::string_view format) {
    // The last fixed field starts at 14 and takes two bytes, so 16 cover them all.
    if (format.size() < kPcmFormatSize) return std::nullopt;
    Wave wave{.formatTag = LittleEndianAt<uint16_t>(format, 0),
              .channels = LittleEndianAt<uint16_t>(format, 2),
              .samplesPerSecond = LittleEndianAt<uint32_t>(format, 4),
              .bytesPerSecond = LittleEndianAt<uint32_t>(format, 8),
              .blockAlign = LittleEndianAt<uint16_t>(format, 12),
              .bitsPerSample = LittleEndianAt<uint16_t>(format, 14)};
    if (wave.formatTag == kPcmFormatTag) return wave;

    // Other formats than PCM must go on with a two-byte count and that many extra bytes.
    const std::string_view extension = format.substr(kPcmFormatSize);
    if (extension.size() < sizeof(uint16_t)) return std::nullopt;
    const std::size_t extraSize = LittleEndianAt<uint16_t>(extension, 0);
    wave.formatExtra = extension.substr(sizeof(uint16_t), extraSize);
    if (wave.formatExtra.size() < extraSize) return std::nullopt;
    return wave;
}

} // namespace

std::optional<Wave> ParseWave(std::string_view file) {
    if (!file.starts_with("RIFF") || Slice(file, kChunkHeaderSize, 4) != "WAVE") return std::nullopt;
    // The WAVE match proves that 12 bytes are there, so this substr cannot throw.
    const std::string_view chunks = file.substr(kChunkHeaderSize + 4);
    const auto format = FindChunk(chunks, "fmt ");
    const auto samples = FindChunk(chunks, "data");
    if (!format || !samples || samples->empty()) return std::nullopt;

    std::optional<Wave> wave = ParseFormat(*format);
    if (wave) wave->samples = *samples;
    return wave;
}
