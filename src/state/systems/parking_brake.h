#pragma once

#include "common/countdown.h"
#include "common/side.h"

inline constexpr double kFullBrakeAccumulatorPsi = 3300;
inline constexpr double kEmptyBrakeAccumulatorPsi = 1000; // the gas precharge

inline double g_BrakeAccumulator = kFullBrakeAccumulatorPsi;
inline double g_BrakePressureNeedle = kFullBrakeAccumulatorPsi;

inline bool g_LampParkingBrake = false;
inline bool g_LampParkingBrakeDelayed = false; // ten ticks later
inline bool g_ParkingBrakeReleaseRequest = false;

// A recent press of a toe brake. Both pressed hard release the parking brake.
inline constexpr int kNoToeBrakeValue = -1;
inline PerSide<Countdown> g_ToeBrakeTimer{};
inline PerSide<int> g_ToeBrakeValue{kNoToeBrakeValue, kNoToeBrakeValue};

// Set before the module toggles the brake, so that the key event handler does not take it for the pilot's.
inline bool g_OwnParkingBrakeEvent = false;
