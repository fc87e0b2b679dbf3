#pragma once

#include "common/countdown.h"

// The power-up of the integrated standby display.
enum class StandbyInitState {
    Off,
    SelfTest,
    Initialising,
    InitialisingWithTapes,
    MovedWhileInitialising, // waits for ATT RST
    Operating,
    AttitudeReset,
    MovedDuringReset, // waits for ATT RST
};

inline constexpr int kStandbyAlignmentTicks = Seconds(90);

inline StandbyInitState g_StandbyInitState = StandbyInitState::Off;
inline Countdown g_StandbyInitCountdown;
inline bool g_StandbyMotionLatch = false; // the aircraft has manoeuvred during the attitude reset
