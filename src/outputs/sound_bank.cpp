#include "outputs/sound_bank.h"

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

std::unique_ptr<SoundBuffer> LoadWavToSoundBuffer(const char* fileName) {
    const std::optional<std::string> file = ReadWholeFile(std::string(kSoundFolder) + fileName);
    const std::optional<Wave> wave = file ? ParseWave(*file) : std::nullopt;
    return wave ? SoundDevice().CreateBuffer(fileName, *wave) : nullptr;
}

} // namespace

void OpenSoundBank() {
    if (g_DeviceState != DeviceState::Closed) return;
    g_DeviceState = SoundDevice().Open() ? DeviceState::Ready : DeviceState::Failed;
}

void CloseSoundBank() {
    if (g_DeviceState != DeviceState::Ready) return;
    g_DeviceState = DeviceState::Closed;
    g_SoundLoadScore = 0;
    for (auto& buffer : g_Buffers) buffer.reset();
    SoundDevice().Close();
}

bool SoundLoadingDue() { return g_DeviceState == DeviceState::Ready && g_SoundLoadScore < kFinalScore; }

void LoadMissingSounds() {
    for (const SoundFile& file : kSoundFiles) {
        auto& buffer = g_Buffers[file.sound];
        if (buffer) continue;
        buffer = LoadWavToSoundBuffer(file.name);
        if (!buffer) continue;
        buffer->SetVolume(file.volume);
        ++g_SoundLoadScore;
    }
    g_SoundLoadScore += kScorePerPass;
}

SoundBuffer* BufferOf(Sound sound) { return g_Buffers[sound].get(); }
