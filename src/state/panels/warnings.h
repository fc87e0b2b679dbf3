#pragma once

#include "common/enum_array.h"
#include "common/side.h"
#include "state/panels/switches.h"

enum class ApAtTestPosition { Test1, Centre, Test2 };

inline SpringSwitch<ApAtTestPosition::Centre> g_ApAtTestSwitch;
inline PerSide<PushButton> g_OverspeedTest{};
inline PerSide<PushButton> g_StallTest{};

enum class GpwsInhibit { Flap, Gear, Terrain };
enum class InhibitPosition { Inhibit = 1, Normal };

// The BELOW G/S light, which is pushed to inhibit the alert.
struct GlideSlopeInhibitSwitch {
    bool inhibited = false;
    bool light = false;

    int Shown() const { return (light ? 1 : 0) + (inhibited ? 2 : 0); }
};

inline EnumArray<GpwsInhibit, GuardedSwitch<InhibitPosition::Normal>> g_GpwsInhibitSwitch{};
inline GlideSlopeInhibitSwitch g_GlideSlopeInhibit;
inline PushButton g_GpwsTestKey;

// Outside programs and the 3D cockpit number the open positions 1 NORMAL, 2 INHIBIT.
inline int GpwsInhibitSwitchShownOutside(GpwsInhibit alert) { return g_GpwsInhibitSwitch[alert].ShownGuardedFirst(); }

inline bool GpwsInhibited(GpwsInhibit alert) { return g_GpwsInhibitSwitch[alert].position == InhibitPosition::Inhibit; }
