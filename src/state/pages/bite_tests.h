#pragma once

#include "common/countdown.h"
#include "common/side.h"

// The timed tests of the maintenance pages. A key starts one; the FMC executive runs it.

// ADIRS ground tests, by IRS. A countdown holds at 5 ticks until its test is stopped.
inline PerSide<Countdown> g_IrGroundTestCountdown{};
inline PerSide<Countdown> g_AdrGroundTestCountdown{};

// FMCS FIXED OUTPUTS
inline Countdown g_FixedOutputsCountdown;

// DFCS, autothrottle and FQIS, by CDU.
inline PerSide<Countdown> g_DfcsSelfTestCountdown{};
inline PerSide<Countdown> g_AtBiteCountdown{};
inline PerSide<Countdown> g_FqisGroundTestCountdown{};

// The autothrottle's interactive test, which no page starts yet. Its ramps run each thrust lever up and back.
inline constexpr int kAtLimitTestStep = 6; // the engine display shows A/T LIMIT
inline int g_AtInteractiveTestStep = 0;

enum class RunUpState { Idle, Ready, Done };
inline PerSide<Countdown> g_RunUpDelay{};
inline PerSide<RunUpState> g_RunUpState{};

enum class RampState { Idle, Rising, Falling, Done };
struct ThrottleRamp {
    RampState state = RampState::Idle;
    int lever = 0; // as the simulator's key events count it
};
inline PerSide<ThrottleRamp> g_ThrottleRamp{};
inline Countdown g_ThrottleRampTopCountdown; // both ramps turn back near the top once it is idle

// Display system, by DEU.
enum class DuLoopTestMode { Off, Coax1ToLeft, Coax2ToLeft };
enum class DuOpticalTestPattern { None, Red, Blue, Green, Stripe };
inline PerSide<Countdown> g_DeuSelfTestCountdown{};
inline PerSide<Countdown> g_DeuResultStoreCountdown{}; // starts as the self-test ends
inline PerSide<DuLoopTestMode> g_DuLoopTestMode{};
inline PerSide<DuOpticalTestPattern> g_DuOpticalTestPattern{};

// Engines, by engine.
enum class IgniterTestPhase { On, Off, Ended };
inline Countdown g_EecSortCountdown;      // the EEC initialises and sorts its faults before the menu shows
inline PerSide<bool> g_EecBothChannels{}; // tests run on channel A and then B, not on A alone
inline PerSide<Countdown> g_EecLightsOffCountdown{};
inline PerSide<Countdown> g_EecLightsOnCountdown{};
inline PerSide<int> g_ReverserTestStep{}; // 1 to 4 while the test runs
inline PerSide<int> g_ActuatorTestStep{}; // 1 or 2 while the procedure is shown
inline PerSide<Countdown> g_ActuatorTestCountdown{};
inline PerSide<bool> g_ActuatorTestOnChannelB{};
inline Side g_IgniterTestSide = Side::Left; // which of an engine's two igniters
inline PerSide<Countdown> g_IgniterTestCountdown{};
inline PerSide<IgniterTestPhase> g_IgniterTestPhase{};
inline PerSide<bool> g_IgniterTestOnChannelB{};
