#pragma once

#include "common/countdown.h"
#include "common/side.h"
#include "state/panels/engines.h"

enum class StartEnvelope {
    Outside = 0,
    Windmill = 1, // also on the ground
    StarterAssisted = 2,
};

inline StartEnvelope g_InflightStartEnvelope = StartEnvelope::Windmill;

// The position that the start logic acts on. It moves with the switch, but leaves GRD when a start is abandoned.
inline PerSide<EngineStartPosition> g_EngineStartSwitchMirror{EngineStartPosition::Off, EngineStartPosition::Off};

inline PerSide<bool> g_StartValveCommand{};
inline PerSide<bool> g_StartValveOpen{};
inline PerSide<bool> g_EgtStartFlash{};        // a hot start is impending
inline PerSide<bool> g_GroundStartInhibited{}; // at GRD on this tick, and the starter could not engage

inline PerSide<Countdown> g_GroundStartHoldTimer; // the switch stays at GRD at least this long
inline PerSide<Countdown> g_StartLeverIdleTimer;  // until an abnormal start is abandoned
inline PerSide<Countdown> g_LightOffTimer;        // the start lasts this long after light-off
