#pragma once

// Each sets the switches and the FMC entries for a start of a flight, and stops or starts the APU.
void ApplyColdAndDarkPreset();
void ApplyNormalPreset();
