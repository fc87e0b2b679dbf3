#pragma once

#include "common/countdown.h"

// Where the flight stands. Not to be confused with the phase of a route leg, which has other codes.
enum class FlightPhase {
    Preflight = 0,
    Takeoff = 1, // also on the ground, before and after a flight
    Climb = 2,
    Cruise = 3,
    Descent = 4,
    Approach = 5, // counts as descent
};

inline FlightPhase g_FlightPhase = FlightPhase::Takeoff;

inline constexpr int kNoTouchdown = -1;
inline constexpr int kNoTakeoffRoll = -1;
inline constexpr int kLandingCompleteTicks = Seconds(2); // after touchdown: too late for a go-around

inline int g_AirborneTicks = 0;                 // since lift-off; 0 on the ground
inline int g_TouchdownTicks = kNoTouchdown;     // since a touchdown at 80 kt or more
inline int g_TakeoffRollTicks = kNoTakeoffRoll; // since the takeoff roll passed 80 kt
inline bool g_LandedFlag = false;               // the flight is reset when the aircraft has slowed down

inline bool g_MissedApproachActive = false;      // the runway was passed and the flight began anew
inline Countdown g_MissedApproachTimer;          // until that state may end
inline Countdown g_MissedApproachPhaseCountdown; // until the FMC goes back to the take-off phase

inline bool InClimbPhase() { return g_FlightPhase == FlightPhase::Takeoff || g_FlightPhase == FlightPhase::Climb; }
inline bool InDescentPhase() { return g_FlightPhase >= FlightPhase::Descent; }
