#pragma once

#include "common/countdown.h"
#include "common/side.h"
#include "state/panels/switches.h"

enum class ApuSwitchPosition { Off, On, Start };
enum class EngineStartPosition { Ground, Off, Continuous, Flight };
enum class IgnitionPosition { Left, Both, Right };

// A push switch whose guard closes over either position. The EEC logic lights the ALTN legend.
struct EecSwitch {
    bool on = true;
    bool altnLight = false;
    bool guardOpen = false;
    Countdown guardTimer;

    int Shown() const { return (guardOpen ? 1 : 0) + (on ? 2 : 0) + (altnLight ? 4 : 0); }
};

inline SpringSwitch<ApuSwitchPosition::On> g_ApuSwitch; // only START springs back

inline PerSide<EngineStartPosition> g_EngineStartSwitch{EngineStartPosition::Off, EngineStartPosition::Off};
inline IgnitionPosition g_IgnitionSelector = IgnitionPosition::Both;
inline PerSide<EecSwitch> g_EecSwitch{};
inline PerSide<bool> g_StartLever{true, true}; // true is IDLE, false CUTOFF
