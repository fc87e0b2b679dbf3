#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The contents of a WAV file.
struct Wave {
    uint16_t formatTag = 0; // 1 is PCM
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    std::string formatExtra; // the further format bytes of anything but PCM
    std::string samples;
};

// One sound, ready to play. It must be destroyed before its device is closed.
class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;

    // Plays on from the present position, which Stop() keeps.
    virtual void Play(bool looping) = 0;
    virtual void Stop() = 0;
    virtual void Rewind() = 0;
    // In bytes; returns to 0 when the sound ends.
    virtual uint32_t Position() const = 0;
    // In hundredths of a decibel; 0 is full volume.
    virtual void SetVolume(int volume) = 0;
    // 0 restores the file's own sample rate.
    virtual void SetFrequency(int hertz) = 0;
};

class SoundService {
public:
    virtual ~SoundService() = default;

    // Opens the default device for the simulator's main window.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Null when the device cannot play the wave. The file's name, without its folder, is for diagnostics.
    virtual std::unique_ptr<SoundBuffer> CreateBuffer(std::string_view fileName, const Wave& wave) = 0;
};

SoundService& SoundDevice();
