#include <algorithm>
#include <cmath>

#include "common/countdown.h"
#include "common/side.h"
#include "state/panels/anti_ice.h"
#include "state/systems/equipment/anti_ice.h"
#include "state/vc/exterior.h"
#include "vc/exterior/motion.h"

namespace {

constexpr int kIntervalTicks = Seconds(7);
constexpr double kFullRain = 100;

PerSide<bool> g_Returning{};
PerSide<bool> g_Parked{};

// True when the blade has come back to the bottom; its position is then what it overshot by, below zero.
bool Sweep(Side side) {
    const double step = g_WiperSelector[side] == WiperPosition::High ? 15 : 10;
    double& position = g_Wiper[side].sweepPosition;
    if (g_Returning[side]) {
        position -= step;
        g_Returning[side] = position > 0;
        return !g_Returning[side];
    }
    position += step;
    if (position >= kFullyExtended) {
        position = 2 * kFullyExtended - position;
        g_Returning[side] = true;
    }
    return false;
}

void GatherRain(double& rain) { rain = std::min(rain + 1, kFullRain); }

void Park(Side side, double& rain) {
    Wiper& wiper = g_Wiper[side];
    if (wiper.sweepPosition == 0) {
        g_Parked[side] = true;
        GatherRain(rain);
    } else if (Sweep(side)) {
        wiper.sweepPosition = rain = 0;
        g_Parked[side] = true;
    }
    if (g_Parked[side]) GatherRain(rain);
}

void WipeIntermittently(Side side, double& rain) {
    Wiper& wiper = g_Wiper[side];
    if (--wiper.intervalTicks < 1) {
        wiper.waiting = false;
        wiper.intervalTicks = kIntervalTicks;
    }
    if (!wiper.waiting) {
        rain = 0;
        wiper.waiting = Sweep(side);
        if (wiper.waiting) wiper.sweepPosition = 0;
    }
    if (wiper.waiting) GatherRain(rain);
}

void WipeContinuously(Side side, double& rain) {
    if (Sweep(side)) g_Wiper[side].sweepPosition = std::abs(g_Wiper[side].sweepPosition);
    rain = 0;
}

} // namespace

void MoveWiper(Side side, double& rain) {
    if (g_WiperInhibit[side]) return;
    if (g_WiperSelector[side] == WiperPosition::Park) return Park(side, rain);
    g_Parked[side] = false;
    if (g_WiperSelector[side] == WiperPosition::Intermittent) {
        WipeIntermittently(side, rain);
    } else {
        WipeContinuously(side, rain);
    }
}

bool RainChanges(Side side) {
    return !g_WiperInhibit[side] && (g_WiperSelector[side] != WiperPosition::Park || g_Parked[side]);
}
