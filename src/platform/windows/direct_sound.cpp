// DirectSound 8: one secondary buffer for each sound, with volume and frequency control, on the simulator's main
// window at the normal cooperative level, so that the simulator keeps the primary buffer's format.

#include <windows.h>

#include <mmsystem.h>

#include <dsound.h>

#include <algorithm>
#include <cstring>

#include "platform/sound_device.h"
#include "platform/windows/windows_services.h"

namespace {

constexpr char kSimulatorWindowClass[] = "FS98MAIN";
// DirectSound grants these controls only at creation; without the flags SetVolume() and
// SetFrequency() on the buffer would fail.
constexpr DWORD kBufferCapabilities = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLFREQUENCY;

template <typename Interface>
void Release(Interface*& object) {
    // Clearing the pointer makes a second release harmless and lets a null check tell whether the
    // object is still held.
    if (object) object->Release();
    object = nullptr;
}

class DirectSoundBuffer final : public SoundBuffer {
public:
    // Takes over the caller's reference, which the destructor gives back; copying is barred
    // because two owners would release it twice.
    explicit DirectSoundBuffer(IDirectSoundBuffer8* buffer) : m_buffer(buffer) {}
    ~DirectSoundBuffer() override { Release(m_buffer); }
    DirectSoundBuffer(const DirectSoundBuffer&) = delete;
    DirectSoundBuffer& operator=(const DirectSoundBuffer&) = delete;

    void Play(bool looping) override { m_buffer->Play(0, 0, looping ? DSBPLAY_LOOPING : 0); }
    void Stop() override { m_buffer->Stop(); }
    void Rewind() override { m_buffer->SetCurrentPosition(0); }

    uint32_t Position() const override {
        DWORD playing = 0;
        // A failed query reads as 0, just like a sound that has ended.
        return m_buffer->GetCurrentPosition(&playing, nullptr) == DS_OK ? playing : 0;
    }

    // DirectSound refuses values outside its range of -10000 to 0, so 300 becomes 0, which is full
    // volume.
    void SetVolume(int volume) override { m_buffer->SetVolume(std::clamp<LONG>(volume, DSBVOLUME_MIN, DSBVOLUME_MAX)); }

    void SetFrequency(int hertz) override {
        // Zero is kept out of the clamp, which would raise it to the lowest frequency, 100 Hz,
        // instead of restoring the original rate.
        const DWORD frequency =
            hertz == 0 ? DSBFREQUENCY_ORIGINAL : std::clamp<DWORD>(hertz, DSBFREQUENCY_MIN, DSBFREQUENCY_MAX);
        m_buffer->SetFrequency(frequency);
    }

private:
    IDirectSoundBuffer8* m_buffer;
};

// The format block of the file, with whatever further bytes a format other than PCM has.
std::string FormatOf(const Wave& wave) {
    WAVEFORMATEX format{};
    format.wFormatTag = wave.formatTag;
    format.nChannels = wave.channels;
    format.nSamplesPerSec = wave.samplesPerSecond;
    format.nAvgBytesPerSec = wave.bytesPerSecond;
    format.nBlockAlign = wave.blockAlign;
    format.wBitsPerSample = wave.bitsPerSample;
    // DirectSound reads this many bytes straight after the structure, so the two must lie in one
    // block. With 32 further bytes, the 18-byte structure grows to a block of 50.
    format.cbSize = static_cast<WORD>(wave.formatExtra.size());
    std::string bytes(reinterpret_cast<const char*>(&format), sizeof format);
    return bytes + wave.formatExtra;
}

// The buffer was created with exactly the size of the samples, so a lock from offset 0 does not
// wrap round and the second part stays empty.
bool CopySamples(IDirectSoundBuffer8* buffer, const std::string& samples) {
    void* first = nullptr;
    void* second = nullptr;
    DWORD firstBytes = 0;
    DWORD secondBytes = 0;
    if (buffer->Lock(0, static_cast<DWORD>(samples.size()), &first, &firstBytes, &second, &secondBytes, 0) != DS_OK) {
        return false;
    }
    std::memcpy(first, samples.data(), std::min<size_t>(firstBytes, samples.size()));
    return buffer->Unlock(first, firstBytes, second, secondBytes) == DS_OK;
}

class DirectSound final : public SoundService {
public:
    bool Open() override {
        // A device that is held has its cooperative level set already, so opening again changes
        // nothing.
        if (m_device) return true;
        if (DirectSoundCreate8(nullptr, &m_device, nullptr) != DS_OK) return false;
        // Without the simulator's window there is no sound.
        HWND window = FindWindowA(kSimulatorWindowClass, nullptr);
        if (!window || m_device->SetCooperativeLevel(window, DSSCL_NORMAL) != DS_OK) {
            // Giving the device back keeps a half-opened one from passing the check above, and a
            // later Open() tries afresh.
            Release(m_device);
            return false;
        }
        return true;
    }

    void Close() override { Release(m_device); }

    std::unique_ptr<SoundBuffer> CreateBuffer(std::string_view, const Wave& wave) override {
        // The upper limit also ensures that the size survives the casts to DWORD here and in
        // CopySamples().
        if (!m_device || wave.samples.empty() || wave.samples.size() > DSBSIZE_MAX) return nullptr;
        // The description only points into this string, so it has to outlive the call to
        // CreateSoundBuffer().
        std::string format = FormatOf(wave);
        DSBUFFERDESC description{};
        description.dwSize = sizeof description;
        description.dwFlags = kBufferCapabilities;
        description.dwBufferBytes = static_cast<DWORD>(wave.samples.size());
        description.lpwfxFormat = reinterpret_cast<WAVEFORMATEX*>(format.data());

        IDirectSoundBuffer* created = nullptr;
        if (m_device->CreateSoundBuffer(&description, &created, nullptr) != DS_OK) return nullptr;
        IDirectSoundBuffer8* buffer = nullptr;
        const HRESULT asked = created->QueryInterface(IID_IDirectSoundBuffer8, reinterpret_cast<void**>(&buffer));
        // A successful query has added a reference of its own, so the first interface can go
        // whatever the outcome.
        Release(created);
        if (asked != S_OK || !buffer) return nullptr;
        // The wrapper owns the buffer before the copy starts, so a failed copy releases it on the
        // way out.
        auto sound = std::make_unique<DirectSoundBuffer>(buffer);
        return CopySamples(buffer, wave.samples) ? std::move(sound) : nullptr;
    }

private:
    IDirectSound8* m_device = nullptr;
};

} // namespace

SoundService& DirectSoundDevice() {
    static DirectSound device;
    return device;
}
