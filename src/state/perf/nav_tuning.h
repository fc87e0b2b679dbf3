#pragma once

#include "common/side.h"

// The FMC's tuning of NAV 1 and NAV 2.
inline PerSide<bool> g_NavAutoTune{true, true};
inline PerSide<bool> g_NavManualMark{};              // the crew tuned the receiver
inline PerSide<bool> g_NavRetuneRequest{true, true}; // look for the nearest VOR at the next opportunity
inline PerSide<int> g_NavRetuneTimer{5, 40};         // ticks to the next request, run at the simulation rate
inline PerSide<bool> g_NavTunedByFmc{};              // the next frequency event is ours (FMC or panel swap)

inline PerSide<bool> g_NavProcedureTuned{};         // for a procedure leg, on this tick
inline PerSide<bool> g_NavDrivenThisTick{};         // for a procedure leg or an ILS
inline PerSide<bool> g_NavCourseFollow{true, true}; // the FMC sets the course too, until the course knob is turned
