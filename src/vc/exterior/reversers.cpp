/*
 * Slides each engine's reverser sleeve out or in when its thrust lever crosses zero. The lever
 * sets a motion that stays in force over the ticks until the sleeve reaches its end, while the
 * rate is worked out afresh each tick from failures and pressure.
 */
#include <algorithm>

#include "common/numeric.h"
#include "common/side.h"
#include "state/panels/fire.h"
#include "state/sim/engines.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/failures.h"
#include "state/systems/hydraulics.h"
#include "state/vc/exterior.h"
#include "vc/exterior/motion.h"

namespace {

void FollowLever(Side engine) {
    constexpr double kClearlyInReverse = -0.02;
    constexpr int kDeployPulseTicks = 5;
    const auto [lever, previous] = g_ThrustLeverAtTick[engine];
    // A crossing is seen on one tick only. This asks again while the lever has been below -0.02
    // for two ticks and the sleeve is still under 1 percent.
    const bool stillStowed = std::max(lever, previous) < kClearlyInReverse && g_ReverserPosition[engine] < 1;
    if ((lever < 0 && previous >= 0) || stillStowed) {
        g_ReverserMotion[engine] = ReverserMotion::Deploying;
        g_ReverserDeployPulse[engine].Start(kDeployPulseTicks);
    } else if (lever >= 0 && previous < 0) {
        g_ReverserMotion[engine] = ReverserMotion::Stowing;
        g_ReverserDeployPulse[engine].Stop();
    }
}

// Percent per tick.
double SleeveRate(Side engine) {
    if (g_FireHandle[EngineFireZone(engine)].Pulled() || g_ReverserSleeveInhibit[engine] ||
        g_ReverserUnavailable[engine] || IsFailed(kReverserFailure[engine])) {
        return 0;
    }
    // The engine's own system comes first and gives full travel in 20 ticks; standby pressure
    // needs 34.
    if (g_HydPressurised[HydSystemOf(engine)]) return 5;
    return g_StandbyHydPressurised ? 3 : 0;
}

} // namespace

void MoveReverser(Side engine) {
    // The lever is read before the rate is tested, so a crossing is noted even while the sleeve
    // cannot move.
    FollowLever(engine);
    const double rate = SleeveRate(engine);
    // At rate 0 the motion is kept, and the sleeve resumes once it has power again.
    if (g_ReverserMotion[engine] == ReverserMotion::Idle || rate == 0) return;
    const double target = ExtendedIf(g_ReverserMotion[engine] == ReverserMotion::Deploying);
    g_ReverserPosition[engine] = MoveTowards(g_ReverserPosition[engine], target, rate);
    // The exact comparison relies on MoveTowards ending on the target itself.
    if (g_ReverserPosition[engine] == target) g_ReverserMotion[engine] = ReverserMotion::Idle;
}
