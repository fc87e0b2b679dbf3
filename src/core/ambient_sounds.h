#pragma once

// The APU, airflow, equipment and pack sounds, and the smoothed rates that the GPWS reads.
void AmbientSoundTimer();
inline constexpr int kAmbientSoundPeriodMs = 100;

// Takes the present height and wind as the ones that those rates start from.
void PrimeAmbientRates();

// After the sound buffers have been made anew, none of them is playing.
void ForgetAmbientSounds();
