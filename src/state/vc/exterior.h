#pragma once

#include <array>

#include "common/countdown.h"
#include "common/enum_array.h"
#include "common/side.h"

// Where the moving parts of the airframe stand. The exterior model moves them, and the systems read them back.

inline std::array<double, 12> g_SpoilerPanelDeflection{}; // degrees, 0 to 60; from the left wing tip to the right
inline double g_AileronTrimPosition = 0;                  // 0 to 200; 100 is neutral

inline double g_TeFlapPosition = 0; // 0, 20, 40, 60, 80, 100, 120, 160 and 200 at the nine detents
inline double g_LeFlapPosition = 0; // percent
inline double g_LeSlatPosition = 0; // percent; 50 is extended, 100 fully extended

inline constexpr double kSlatsExtended = 50;

// Counted from either wing tip.
inline constexpr int kOuterGroundSpoiler = 0;
inline constexpr int kInnerGroundSpoiler = 5;

inline double HighestGroundSpoilerDeg() {
    const auto& panels = g_SpoilerPanelDeflection;
    double highest = 0;
    for (int fromTip : {kOuterGroundSpoiler, kInnerGroundSpoiler}) {
        for (double panel : {panels.begin()[fromTip], panels.rbegin()[fromTip]}) {
            if (panel > highest) highest = panel;
        }
    }
    return highest;
}

enum class ReverserMotion { Idle, Deploying, Stowing };

inline PerSide<double> g_ReverserPosition{}; // percent deployed
inline PerSide<ReverserMotion> g_ReverserMotion{};
inline PerSide<Countdown> g_ReverserDeployPulse{}; // started when the sleeve begins to deploy

enum class GearLeg { Left, Nose, Right };

inline EnumArray<GearLeg, double> g_GearPosition{}; // 0 up to 100 down and locked

// Without hydraulic power the gear falls free after a second under a high load.
inline int g_GearFreeFallTicks = 0;
inline bool g_GearFreeFallLatch = false;

inline bool g_AirstairExtended = false;     // the command
inline double g_AirstairPosition = 0;       // 0 stowed to 100 extended
inline PerSide<double> g_RamDoorPosition{}; // percent open

// Moving the selector restarts the intermittent cycle.
struct Wiper {
    double sweepPosition = 0; // 0 parked to 100
    int intervalTicks = 0;
    bool waiting = false; // between two intermittent sweeps
};

inline PerSide<Wiper> g_Wiper{};
