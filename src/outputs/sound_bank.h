#pragma once

// The life of the sound device and of the sounds in it. To play them, see sounds.h.

class SoundBuffer;
enum class Sound;

// A device that fails to open is not tried again.
void OpenSoundBank();
void CloseSoundBank();

// True on the first ticks after opening: on one when all files are there, on at most five when some are missing.
bool SoundLoadingDue();
void LoadMissingSounds();

// Null while the sound is not loaded.
SoundBuffer* BufferOf(Sound sound);
