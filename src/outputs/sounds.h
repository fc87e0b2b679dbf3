#pragma once

#include <cstdint>

#include "state/sim/sounds.h"

// A sound whose file is missing ignores all of these, and no sound starts while the simulator's sound is off.

// Both begin at the start, also when the sound is playing already.
void PlaySound(Sound sound);
void LoopSound(Sound sound);

// Stops and rewinds.
void StopSound(Sound sound);
void RewindSound(Sound sound);

void SetSoundVolume(Sound sound, int volume); // hundredths of a decibel: 0 is full, -10000 silent
void SetSoundFrequency(Sound sound, int hertz);

bool SoundLoaded(Sound sound);
std::uint32_t SoundPosition(Sound sound); // bytes; 0 again once the sound has ended
inline bool SoundPlaying(Sound sound) { return SoundPosition(sound) != 0; }
