/*
 * Decides whether the requested autothrottle mode engages now, waits or is dropped.
 * JudgeAutothrottleRequest picks the judge by the requested mode, and a mode without one engages
 * at once. Judging can have effects too: level change may reset the speed window and notes whether
 * the change is small, and VNAV may post a message.
 */
#include <algorithm>

#include "autoflight/mcp_values.h"
#include "autoflight/modes/refusals.h"
#include "autoflight/modes/requests.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pitch.h"

namespace {

constexpr double kSmallLevelChangeFt = 1100;

void TakePresentSpeed() {
    const int speed = g_McpSpeedIsIas ? std::min(RoundToInt(AirspeedKt()), kMaxMcpIasKt)
                                      : std::min(RoundToInt(Mach() * kMcpMachScale), kMaxMcpMach);
    if (speed != g_McpSpeed) SetMcpSpeed(speed);
}

Verdict JudgeLevelChange() {
    // In Speed mode the window keeps its value; from another mode it takes the present speed.
    if (g_AutothrottleMode != AutothrottleMode::Speed) TakePresentSpeed();
    // The limit itself counts as small: from 10000 ft, 11100 is a small change and 11200 is not.
    g_LvlChgSmallChange = std::abs(g_McpAltitude - MasterAltitudeFt()) <= kSmallLevelChangeFt;
    return Verdict::Engage;
}

bool TakeoffThrustIsLocked() {
    return g_AutothrottleMode == AutothrottleMode::Toga && RadioHeightFt() <= kLowestModeChangeHeightFt;
}

Verdict JudgeVnav() {
    if (const Refusal refusal = VnavRefusal(); refusal != Refusal::None) {
        // A discontinuity is dropped silently on this axis; the pitch axis posts it.
        if (refusal != Refusal::Discontinuity) PostRefusal(refusal);
        return Verdict::Drop;
    }
    return RadioHeightFt() < kLowestModeChangeHeightFt || TakeoffThrustIsLocked() ? Verdict::Wait : Verdict::Engage;
}

Verdict JudgeN1() {
    const bool thrustFollowsPitchMode =
        IsOneOf(g_AutothrottleMode, AutothrottleMode::LevelChange, AutothrottleMode::Vnav);
    return thrustFollowsPitchMode || TakeoffThrustIsLocked() ? Verdict::Drop : Verdict::Engage;
}

} // namespace

Verdict JudgeAutothrottleRequest() {
    switch (g_RequestedAutothrottleMode) {
        case AutothrottleMode::LevelChange: return JudgeLevelChange();
        case AutothrottleMode::Vnav: return JudgeVnav();
        case AutothrottleMode::N1: return JudgeN1();
        default: return Verdict::Engage;
    }
}
