#pragma once

#include <string>

inline constexpr int kNoIlsCourse = 65535;

// The ILS of the active route's landing runway.
inline std::string g_TunedIlsFrequency;     // "110.30"; empty or "000.00" when there is none
inline int g_TunedIlsCourse = kNoIlsCourse; // degrees magnetic
