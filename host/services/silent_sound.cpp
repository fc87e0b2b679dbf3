/*
 * Imitates playback by arithmetic on the schedule's clock. Nothing runs between calls: CatchUp
 * works out the position when a track is asked about or changed. The tracks stay in a map by file
 * name and a buffer only refers to its own, so the counts can still be read after the buffer is
 * gone.
 */
#include "host/services/silent_sound.h"

#include <cmath>
#include <utility>

namespace host {
namespace {

using Track = SilentSound::Track;

// Moves the play position on to the present.
Track& CatchUp(Track& track, int64_t nowMs) {
    if (track.playing) {
        const double hertz = track.frequencyHz > 0 ? track.frequencyHz : track.samplesPerSecond;
        // At 22050 Hz and 2 bytes per sample, 500 ms add 22050 bytes.
        track.positionBytes += static_cast<double>(nowMs - track.updatedMs) / 1000 * hertz * track.bytesPerSample;
        track.playing = track.looping || track.positionBytes < track.lengthBytes;
        // A looping track wraps, so 50000 in a length of 44100 becomes 5900. A track that has run
        // out goes back to 0.
        track.positionBytes = track.playing ? std::fmod(track.positionBytes, track.lengthBytes) : 0;
    }
    track.updatedMs = nowMs;
    return track;
}

class SilentBuffer final : public SoundBuffer {
public:
    SilentBuffer(Track& track, const Schedule& clock) : m_track(track), m_clock(clock) {}
    ~SilentBuffer() override { m_track.playing = false; }

    void Play(bool looping) override {
        Track& track = Now();
        // Play on a track that is under way is no new start, unless it stands at 0, as after
        // Rewind.
        if (!track.playing || track.positionBytes == 0) ++track.timesPlayed;
        track.playing = true;
        track.looping = looping;
    }

    void Stop() override { Now().playing = false; }
    void Rewind() override { Now().positionBytes = 0; }
    uint32_t Position() const override { return static_cast<uint32_t>(Now().positionBytes); }
    void SetVolume(int volume) override { m_track.volume = volume; }
    // Now() first counts the time already played at the old frequency; only what follows uses the
    // new one.
    void SetFrequency(int hertz) override { Now().frequencyHz = hertz; }

private:
    Track& Now() const { return CatchUp(m_track, m_clock.NowMs()); }

    Track& m_track;
    const Schedule& m_clock;
};

} // namespace

Track SilentSound::TrackOf(std::string_view fileName) {
    return CatchUp(m_tracks[std::string(fileName)], m_clock.NowMs());
}

std::vector<SilentSound::Heard> SilentSound::TakeHeard() {
    std::vector<Heard> heard;
    for (auto& [fileName, track] : m_tracks) {
        CatchUp(track, m_clock.NowMs());
        // With 5 plays of which 3 were told, this gives 2 and leaves timesTold at 5.
        const int starts = track.timesPlayed - std::exchange(track.timesTold, track.timesPlayed);
        if (starts > 0 || track.playing) heard.push_back({fileName, starts, track.playing});
    }
    return heard;
}

std::unique_ptr<SoundBuffer> SilentSound::CreateBuffer(std::string_view fileName, const Wave& wave) {
    if (wave.samples.empty()) return nullptr;
    // References into a std::map survive the adding of other entries, so the buffer can keep this
    // one.
    Track& track = m_tracks[std::string(fileName)];
    // Loading a name again clears its counts. The zero in updatedMs does no harm, as Play catches
    // up while the track is still stopped.
    track = {.lengthBytes = static_cast<double>(wave.samples.size()),
             .samplesPerSecond = static_cast<int>(wave.samplesPerSecond),
             .bytesPerSample = wave.blockAlign};
    return std::make_unique<SilentBuffer>(track, m_clock);
}

} // namespace host
