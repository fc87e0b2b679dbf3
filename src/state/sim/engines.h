#pragma once

#include "common/side.h"
#include "state/sim/tokens.h"

// The engines as the cockpit indicates them: the refresh has already smoothed the simulator's values.

constexpr double RankineToCelsius(double rankine) { return rankine / 1.8 - 273; }
constexpr double CelsiusToRankine(double celsius) { return (celsius + 273) * 1.8; }

inline bool EngineRunning(Side engine) { return Sim(kEngineRunningToken[engine]).IsSet(); }
inline bool BothEnginesRunning() { return EngineRunning(Side::Left) && EngineRunning(Side::Right); }
inline bool AnyEngineRunning() { return EngineRunning(Side::Left) || EngineRunning(Side::Right); }
inline bool StarterEngaged(Side engine) { return Sim(kEngineStarterToken[engine]).IsSet(); }
inline double N1Percent(Side engine) { return Sim(kEngineN1Token[engine]).value; }
inline double N2Percent(Side engine) { return Sim(kEngineN2Token[engine]).value; }
inline double EgtC(Side engine) { return RankineToCelsius(Sim(kEngineEgtToken[engine]).value); }
inline double FuelFlowLbPerHour(Side engine) { return Sim(kEngineFuelFlowToken[engine]).value; }
inline double OilPressurePsi(Side engine) { return Sim(kEngineOilPressureToken[engine]).value / 144; }
inline double OilTemperatureC(Side engine) { return RankineToCelsius(Sim(kEngineOilTemperatureToken[engine]).value); }
inline double OilQuantityFraction(Side engine) { return Sim(kEngineOilQuantityToken[engine]).value / 16384; }
inline double EngineVibration(Side engine) { return Sim(kEngineVibrationToken[engine]).value; }
inline bool SimApuRunning() { return Sim(Token::ApuSpeed).value > 0.5; }

// 0 idle to 1 full, negative in reverse. Throttle key events also move it between ticks.
inline double ThrustLever(Side engine) { return Sim(kEngineThrustLeverToken[engine]).value; }

// The levers as only the refresh saw them, for logic that compares one tick with the next.
inline PerSide<TokenVar> g_ThrustLeverAtTick{};
