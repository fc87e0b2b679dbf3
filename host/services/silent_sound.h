#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/services/schedule.h"
#include "platform/sound_device.h"

namespace host {

// A sound device that makes no noise but keeps time, and can be asked what a pilot would have heard.
class SilentSound final : public SoundService {
public:
    struct Track {
        int timesPlayed = 0;
        int timesTold = 0; // timesPlayed as it stood when last told
        bool playing = false;
        bool looping = false;
        int volume = 0;
        int frequencyHz = 0; // 0 is the file's own
        double positionBytes = 0;

        double lengthBytes = 0;
        int samplesPerSecond = 0;
        int bytesPerSample = 0;
        int64_t updatedMs = 0;
    };

    explicit SilentSound(const Schedule& clock) : m_clock(clock) {}

    // The present state of a sound, by its file's name. One that was never loaded has never played.
    Track TrackOf(std::string_view fileName);

    struct Heard {
        std::string fileName;
        int starts = 0;
        bool playing = false;
    };
    // The sounds that play now or were started since the last time, by their files' names in order, each with how
    // often it was started since then.
    std::vector<Heard> TakeHeard();

    bool present = true;

    bool Open() override { return present; }
    void Close() override {}
    std::unique_ptr<SoundBuffer> CreateBuffer(std::string_view fileName, const Wave& wave) override;

private:
    const Schedule& m_clock;
    std::map<std::string, Track> m_tracks;
};

} // namespace host
