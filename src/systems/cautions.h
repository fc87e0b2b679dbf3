#pragma once

// The limit speeds, the master caution system, the fire bell and the horns.
void UpdateSpeedLimitsAndCautions();

// The PSEU light.
void UpdateWarningInputs();
