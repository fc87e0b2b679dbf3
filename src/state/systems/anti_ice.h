#pragma once

#include "common/countdown.h"
#include "common/enum_array.h"
#include "common/side.h"
#include "state/panels/anti_ice.h"
#include "state/systems/indicators.h"

// Window heat, probe heat, and wing and engine anti-ice.

// The first four are on probe heat A, the others on B.
enum class Probe {
    CaptainPitot,
    LeftElevatorPitot,
    LeftAlphaVane,
    Temperature,
    FirstOfficerPitot,
    RightElevatorPitot,
    RightAlphaVane,
    AuxPitot,
};

inline PerSide<int> g_CowlValvePosition{}; // percent open

// A valve is more than 89 % open.
inline PerSide<bool> g_EngAntiIceOpen{};
inline bool g_WingAntiIceOpen = false;

// A test goes on after its switch has sprung back.
inline WindowTestPosition g_WindowHeatTestKind = WindowTestPosition::Centre;
inline Countdown g_WindowHeatTestTimer;

inline EnumArray<HeatedWindow, bool> g_WindowOnLight{};
inline EnumArray<HeatedWindow, bool> g_WindowOverheatLight{};
inline EnumArray<Probe, bool> g_ProbeHeatLight{};
inline PerSide<ValveLight> g_WingValveOpenLight{};
inline PerSide<ValveLight> g_CowlValveOpenLight{};

// Only the lights test lights these.
inline PerSide<bool> g_CowlAntiIceLight{};
inline bool g_IceDetectorLight = false;
