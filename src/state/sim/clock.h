#pragma once

#include "common/numeric.h"
#include "state/sim/tokens.h"

// The simulator's clock and calendar, as of the last refresh.

inline int ZuluHour() { return ToInt(Sim(Token::ZuluHour).value); }
inline int ZuluMinute() { return ToInt(Sim(Token::ZuluMinute).value); }
inline int ZuluSecond() { return ToInt(Sim(Token::ZuluSecond).value); }
inline int ZuluSecondsOfDay() { return (ZuluHour() * 60 + ZuluMinute()) * 60 + ZuluSecond(); }
inline int ZuluYear() { return ToInt(Sim(Token::ZuluYear).value); }
inline int ZuluDayOfYear() { return ToInt(Sim(Token::ZuluDayOfYear).value); }

inline int g_ZuluMonth = 0; // 1 to 12
inline int g_ZuluDayOfMonth = 0;

inline constexpr double kRawRealTimeRate = 256;                             // as the simulator and FSUIPC count
inline double SimulationRate() { return Sim(Token::SimulationRate).value; } // 1 is real time
inline int SimTickCount() { return ToInt(Sim(Token::TickCount).value); }
inline double SimTicksSinceLastRefresh() { return Sim(Token::TickCount).value - Sim(Token::TickCount).previous; }
