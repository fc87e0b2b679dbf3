#pragma once

#include "common/countdown.h"
#include "common/side.h"
#include "state/systems/electrical.h"

// What the engine displays show beyond the simulator's own values.

inline PerSide<double> g_FuelUsed{}; // tonnes
inline Countdown g_FuelUsedShowTimer;
inline Countdown g_FuelUsedResetTimer;

inline double g_MaxN1 = 104; // percent: the red line
inline PerSide<bool> g_N1ExceedLatch{};

inline PerSide<bool> g_EgtExceedLatch{};
inline PerSide<Countdown> g_EgtExceedTimer;

// The EGT is not shown amber during the first five minutes of take-off thrust, while this is 0 or more.
inline constexpr int kNoTakeoffThrust = -10;
inline int g_TakeoffThrustTimer = kNoTakeoffThrust;

inline PerSide<double> g_EgtScatter{};              // degrees C; no two engines read alike
inline PerSide<double> g_OilQuantityOffset{-3, -3}; // of 20; a running engine draws oil from its tank

inline PerSide<Countdown> g_EngineRunningTimer; // runs down after a shutdown
inline PerSide<Countdown> g_EngineStartedTimer; // runs down after a start

inline constexpr double kStartEgtLimitC = 725;
inline constexpr double kEgtLimitC = 950;
inline constexpr double kOilTemperatureAmberC = 144.444444;
inline constexpr double kOilTemperatureRedC = 162.5;
inline constexpr double kHighVibration = 4;
inline constexpr double kOilPressureAmberPsi = 21.21212;
inline constexpr double kOilPressureRedPsi = 10.606061;

// Below this N2 an engine's indications need the aircraft's power, and the start switch away from OFF.
inline constexpr double kSelfPoweredN2 = 15;
inline bool EngineIndicationPowered(Side engine) { return g_AcBusPowered[engine]; }

// The indications come alive one after another when the engine control wakes up.
inline PerSide<Countdown> g_EgtDisplayDelay;
inline PerSide<Countdown> g_OilDisplayDelay;
inline PerSide<Countdown> g_EgtStartLineDelay;

// As they are to be drawn on this tick, flashing included.
inline PerSide<bool> g_StartValveOpenAlert{};
inline PerSide<bool> g_LowOilPressureAlert{};
