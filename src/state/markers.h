#pragma once

// What the FMC's values hold while they are empty. The state files store these numbers as they are.
inline constexpr int kNoValue = -1; // counts, speeds, courses, distances, times and weights
inline constexpr int kNoAltitude = -1000;
inline constexpr int kNoTemperature = -1000;
