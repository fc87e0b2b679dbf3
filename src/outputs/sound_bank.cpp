#include "outputs/sound_bank.h"

#include <optional>
#include <string>
#include <utility>

#include "common/enum_array.h"
#include "common/files.h"
#include "outputs/sound_files.h"
#include "outputs/wave_file.h"
#include "platform/sound_device.h"

namespace {

enum class DeviceState { Closed, Failed, Ready };

// Each sound that loads scores a point and each pass scores 22, so the more is missing, the more passes there are.
constexpr int kScorePerPass = 22;
constexpr int kFinalScore = kCountOf<Sound> + kScorePerPass;
static_assert(std::size(kSoundFiles) == kCountOf<Sound>);

DeviceState g_DeviceState = DeviceState::Closed;
int g_SoundLoadScore = 0;
EnumArray<Sound, std::unique_ptr<SoundBuffer>> g_Buffers;

// The files as the device opened, which happens as the module starts: the first pass then need not hold its tick up
// while it reads them all. What was missing then is looked for again by every pass.
EnumArray<Sound, std::optional<std::string>> g_ReadAhead;

std::optional<std::string> ReadSoundFile(const SoundFile& file) {
    return ReadWholeFile(std::string(kSoundFolder) + file.name);
}

std::unique_ptr<SoundBuffer> LoadWavToSoundBuffer(const SoundFile& file) {
    std::optional<std::string> bytes = std::exchange(g_ReadAhead[file.sound], std::nullopt);
    if (!bytes) bytes = ReadSoundFile(file);
    const std::optional<Wave> wave = bytes ? ParseWave(*bytes) : std::nullopt;
    return wave ? SoundDevice().CreateBuffer(file.name, *wave) : nullptr;
}

} // namespace

void OpenSoundBank() {
    if (g_DeviceState != DeviceState::Closed) return;
    g_DeviceState = SoundDevice().Open() ? DeviceState::Ready : DeviceState::Failed;
    if (g_DeviceState != DeviceState::Ready) return;
    for (const SoundFile& file : kSoundFiles) g_ReadAhead[file.sound] = ReadSoundFile(file);
}

void CloseSoundBank() {
    if (g_DeviceState != DeviceState::Ready) return;
    g_DeviceState = DeviceState::Closed;
    g_SoundLoadScore = 0;
    for (auto& buffer : g_Buffers) buffer.reset();
    for (auto& bytes : g_ReadAhead) bytes.reset();
    SoundDevice().Close();
}

bool SoundLoadingDue() { return g_DeviceState == DeviceState::Ready && g_SoundLoadScore < kFinalScore; }

void LoadMissingSounds() {
    for (const SoundFile& file : kSoundFiles) {
        auto& buffer = g_Buffers[file.sound];
        if (buffer) continue;
        buffer = LoadWavToSoundBuffer(file);
        if (!buffer) continue;
        buffer->SetVolume(file.volume);
        ++g_SoundLoadScore;
    }
    g_SoundLoadScore += kScorePerPass;
}

SoundBuffer* BufferOf(Sound sound) { return g_Buffers[sound].get(); }
