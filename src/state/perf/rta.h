#pragma once

#include <string>

#include "common/countdown.h"
#include "state/act_mod_pair.h"
#include "state/markers.h"

enum class RtaTimeKind { None = -1, At, AtOrAfter, AtOrBefore };

// The required time of arrival is part of the CLB, CRZ and DES modifications alike.
inline ActModPair<std::string> g_RtaWaypointName;
inline ActModPair<std::string> g_RtaWaypointIdent;
inline ActModPair<int> g_RtaTime{kNoValue}; // seconds of the day
inline ActModPair<RtaTimeKind> g_RtaTimeKind{RtaTimeKind::None};

inline ActModPair<double> g_RtaTargetSpeed{200}; // kt true
inline ActModPair<double> g_RtaEarliestTime;     // seconds to go at the fastest speeds of PERF LIMITS
inline ActModPair<double> g_RtaLatestTime;       // and at the slowest

inline constexpr int kRtaCheckTicks = 90;
inline Countdown g_RtaCheckCountdown; // gives the predictions time to follow a change
