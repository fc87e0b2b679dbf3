#pragma once

#include "common/countdown.h"
#include "common/side.h"
#include "state/panels/switches.h"

enum class ChronographState { Reset, Running, Stopped };
enum class ElapsedTimeState { Reset, Hold, Run };
enum class ClockSetField { None, Hours, Minutes, Day, Month, Year };
enum class ClockSetPosition { Run, HoldOrYear, MinutesOrMonth, HoursOrDay };

inline PerSide<ChronographState> g_ClockChrState{};
inline PerSide<ElapsedTimeState> g_ClockEtState{ElapsedTimeState::Hold, ElapsedTimeState::Hold};
inline PerSide<bool> g_ClockDateDisplay{};

// The business jets' clock.
inline PerSide<ClockSetField> g_ClockSetField{};

// The airliners' clock.
inline PerSide<ClockSetPosition> g_ClockSetSelector{};
inline PerSide<PushButton> g_ClockChrKey{};
inline PerSide<PushButton> g_ClockDateKey{};
inline PerSide<Countdown> g_ClockEtReturnTimer{}; // RESET springs back to HLD
