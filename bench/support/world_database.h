#pragma once

#include <string>

// An invented navigation database of the size that users load. It is the same every time.

inline constexpr int kWorldNavaids = 25'000;
inline constexpr int kWorldAirports = 20'000;
inline constexpr int kWorldRunways = 50'000;
inline constexpr int kWorldFixes = 300'000;
inline constexpr int kWorldAirways = 15'000;

// The identifier of the nth record. As in the real world, those of navaids and fixes repeat.
std::string WorldNavaidIdent(int number);
std::string WorldAirportIdent(int number);
std::string WorldFixIdent(int number);

// Writes the five files over those of the installation that paths lead to.
bool WriteWorldDatabase();
