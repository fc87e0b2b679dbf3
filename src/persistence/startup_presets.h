#pragma once

enum class Preset { ColdAndDark, Normal };

// Sets the switches and the FMC entries for the start of a flight, and stops or starts the APU. No system runs: the
// next tick brings them into line.
void ApplyStartupPreset(Preset preset);
