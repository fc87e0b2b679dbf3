/*
 * Plays, stops and adjusts sounds through their device buffers. A sound without a buffer is
 * skipped, and its position reads 0.
 */
#include "outputs/sounds.h"

#include "outputs/sound_bank.h"
#include "platform/sound_device.h"
#include "state/sim/link.h"

namespace {

void Start(Sound sound, bool looping) {
    // The sound option gates starting only; stopping, rewinding and volume work regardless.
    if (!SoundLoaded(sound) || !g_SimSoundOn) return;
    BufferOf(sound)->Rewind();
    BufferOf(sound)->Play(looping);
}

} // namespace

void PlaySound(Sound sound) { Start(sound, false); }

void LoopSound(Sound sound) { Start(sound, true); }

void StopSound(Sound sound) {
    if (SoundLoaded(sound)) BufferOf(sound)->Stop();
    // Without the rewind, a sound stopped midway could keep a nonzero position, which SoundPlaying
    // takes as playing.
    RewindSound(sound);
}

void RewindSound(Sound sound) {
    if (SoundLoaded(sound)) BufferOf(sound)->Rewind();
}

void SetSoundVolume(Sound sound, int volume) {
    if (SoundLoaded(sound)) BufferOf(sound)->SetVolume(volume);
}

void SetSoundFrequency(Sound sound, int hertz) {
    if (SoundLoaded(sound)) BufferOf(sound)->SetFrequency(hertz);
}

bool SoundLoaded(Sound sound) { return BufferOf(sound) != nullptr; }

std::uint32_t SoundPosition(Sound sound) { return SoundLoaded(sound) ? BufferOf(sound)->Position() : 0; }
