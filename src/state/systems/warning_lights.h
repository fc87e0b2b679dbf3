#pragma once

#include "common/countdown.h"
#include "common/side.h"
#include "state/systems/warning_requests.h"

// The warning lights as they are seen: the latched cautions after recall, lights test and lamp supplies.

struct AnnunciatorLamps {
    bool fireWarning = false;
    bool masterCaution = false;
    EnumArray<WarningKind, bool> group{};
};

inline AnnunciatorLamps g_AnnunciatorPanelOutput;
inline AnnunciatorLamps g_AnnunciatorVcOutput;              // the 3D cockpit's, which ignore g_AnnunciatorBlanked
inline EnumArray<WarningKind, bool> g_AnnunciatorBlanked{}; // the group's lamp has no supply
inline Countdown g_AnnunciatorRecallCountdown;              // all groups light while it runs

inline bool g_TakeoffConfigLight = false;
inline bool g_CabinAltitudeLight = false;
inline bool g_PseuLight = false;

// An engine that has just started cannot set off the takeoff warning.
inline PerSide<Countdown> g_ThrustAdvanceHoldTimer{};

// The autoflight status lights. The value is the lamp's picture.
enum class AutoflightLamp { Dark, Red, Amber };

inline AutoflightLamp g_LampAp = AutoflightLamp::Dark;
inline AutoflightLamp g_LampAt = AutoflightLamp::Dark;
inline PerSide<bool> g_LampFmc{};
inline bool g_FmcInopLatch = false; // the FMC lights are on because an FMC is inoperative
inline Countdown g_AfTestFmcDelay;  // in a test the FMC lights come on after the others
