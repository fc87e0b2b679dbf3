/*
 * Works out for each engine the EEC mode, the highest lever position that the mode allows, and
 * pulls a lever back that is beyond it. The order in UpdateEngineEec matters: the reverser comes
 * first because its fault feeds a light, the lights come before the mode because ModeOf reads the
 * ALTN light, and the limit needs the mode. The last N1 limit of the normal mode is kept in
 * g_N1MaxLimit for the alternate modes to build on.
 */
#include "systems/engine_control.h"

#include <algorithm>

#include "airframe/engine_model.h"
#include "common/numeric.h"
#include "outputs/key_events.h"
#include "state/autoflight/modes.h"
#include "state/external/thrust_levers.h"
#include "state/panels/engines.h"
#include "state/perf/thrust.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/engine_control.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "systems/engines/reverser.h"
#include "systems/panel_lamp.h"

namespace {

constexpr double kEngineControlLightBelowKt = 80;

constexpr double kHighestProtectedLever = 0.98;
constexpr double kAboveActiveLimitN1 = 4;
constexpr double kAboveRatingN1 = 1;
constexpr double kAlternateOverboostN1 = 3;
constexpr double kLeverTolerance = 0.001;
constexpr int kPullBackMargin = 10; // of the axis

// Each EEC looks at both air data sources: either one lost beside its running engine lights ALTN.
bool AirDataLostToRunningEngine() {
    return std::ranges::any_of(kSides, [](Side side) { return EngineRunning(side) && g_AirDataInvalid[side]; });
}

void UpdateLights(Side engine) {
    const bool unlit = g_LampSupplyLost[engine];
    const bool failed = g_EecFailedEcho[engine];
    EecSwitch& eec = g_EecSwitch[engine];
    eec.altnLight =
        PanelLamp(unlit, g_EngineControlPowered[engine] && (failed || !eec.on || AirDataLostToRunningEngine()));
    // Shown only on the ground below 80 kt, with the engine running.
    g_EngineControlLight[engine] =
        PanelLamp(unlit, failed && EngineRunning(engine) && OnGround() && AirspeedKt() < kEngineControlLightBelowKt);
    g_ReverserLight[engine] = PanelLamp(unlit, g_ReverserFault[engine] && !g_ReverserLightInhibit[engine]);
}

EecMode ModeOf(Side engine) {
    const EecSwitch& eec = g_EecSwitch[engine];
    // One invalid air data source is enough to take both engines out of the normal mode, whether
    // or not the engine on its side runs.
    const bool healthy = eec.on && !g_EecFailedEcho[engine] && !Any(g_AirDataInvalid);
    if (healthy && !eec.altnLight) return EecMode::Normal;
    if (!g_EngineControlPowered[engine]) return EecMode::Unpowered;
    return healthy ? EecMode::SoftAlternate : EecMode::Alternate;
}

// The highest N1 that the normal mode permits; 0 until the FMC has worked out any limit, as on the first tick after
// loading, since the rule would give a few percent then and pull the levers of running engines back to idle.
double ProtectionN1(Side engine, double highestN1) {
    const double rating = std::max({g_GoAroundN1Limit[engine], g_ConN1Limit, g_ClimbN1Reduced, g_CruiseN1});
    if (rating <= 0 && g_N1LimitEngine[engine] <= 0) return 0;
    // The rating plus 1 is a floor. With a rating of 96 and a highest N1 of 101, an active limit
    // of 90 gives max(94, 97) = 97, and one of 95 gives max(99, 97) = 99.
    return std::max(std::min(highestN1, g_N1LimitEngine[engine] + kAboveActiveLimitN1), rating + kAboveRatingN1);
}

void UpdateLeverLimit(Side engine) {
    const Air air = AmbientAir();
    const double highestN1 = ComputeN1(kHighestProtectedLever, AirspeedKt(), air);
    const double protectionN1 = ProtectionN1(engine, highestN1);
    double& leverMax = g_ThrottleLeverMax[engine];

    if (g_EecMode[engine] == EecMode::Normal && protectionN1 > 0) {
        g_N1MaxLimit[engine] = protectionN1;
        const bool autothrottle = g_AutothrottleMode > AutothrottleMode::Armed;
        // With the autothrottle beyond Armed the lever stops at the active limit itself, without
        // the margin of 4. The comparison relies on the order of the enum.
        leverMax = SolveLeverForN1(autothrottle ? g_N1LimitEngine[engine] : protectionN1, AirspeedKt(), air);
    } else if (g_EecMode[engine] == EecMode::Unpowered) {
        leverMax = 1;
    } else {
        // A last normal limit of 97 allows 100 here, unless the highest N1 is lower. If no normal
        // limit has been stored yet, there is no lever limit.
        const double n1 = std::min(highestN1, g_N1MaxLimit[engine] + kAlternateOverboostN1);
        leverMax = g_N1MaxLimit[engine] > 0 && n1 > 0 ? SolveLeverForN1(n1, AirspeedKt(), air) : kNoLeverLimit;
    }
}

void PullLeverBack(Side engine) {
    const double leverMax = g_ThrottleLeverMax[engine];
    if (!EngineRunning(engine) || leverMax <= 0 || ThrustLever(engine) <= leverMax + kLeverTolerance) return;
    // Aims 10 axis units below the limit, so that the lever comes to rest under it and the next
    // tick need not send the command again.
    g_ProtectedThrottleCommand[engine] = ToInt(leverMax * kAxisFullScale - kPullBackMargin);
    SendKeyEvent(kThrustSetEvent[engine], g_ProtectedThrottleCommand[engine]);
}

} // namespace

void UpdateEngineEec() {
    for (Side engine : kSides) {
        if (g_EecSwitch[engine].guardTimer.Tick()) g_EecSwitch[engine].guardOpen = false;
        g_SdkThrottleHold[engine].Tick();
        UpdateReverser(engine);
        UpdateLights(engine);
        g_EecMode[engine] = ModeOf(engine);
        UpdateLeverLimit(engine);
        PullLeverBack(engine);
    }
}
