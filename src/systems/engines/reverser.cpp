/*
 * Moves each reverser's command, isolation valve, lock and deployed state from the thrust lever,
 * and reports a fault when they do not follow in time. A lever below zero means reverse. Within a
 * tick the command comes first, then the valve, then the lock and sleeve state, and the timers
 * that judge them last. The state of each side is kept between ticks in g_Reversers, because a
 * stow goes on after the lever has left reverse.
 */
#include "systems/engines/reverser.h"

#include "state/panels/fire.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/electrical.h"
#include "state/systems/engine_control.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/failures.h"
#include "state/systems/hydraulics.h"
#include "state/vc/exterior.h"

namespace {

constexpr int kValveCloseTicks = Seconds(18);
constexpr int kSleeveHomeTicks = Seconds(9.5);
constexpr int kLockTicks = Seconds(14);
constexpr int kResponseTicks = Seconds(1);
constexpr int kCautionDelayTicks = Seconds(13);

struct Reverser {
    ReverserMotion lastMotion = ReverserMotion::Stowing;
    Countdown valveCloseTimer;

    // The time that each part is allowed to follow a stow command,
    Countdown sleeveHomeTimer;
    Countdown lockTimer;
    // or a deploy command.
    Countdown valveOpenTimer;
    Countdown deployTimer;

    bool disagrees = false;
};

PerSide<Reverser> g_Reversers;

bool InReverse(Side engine) { return ThrustLever(engine) < 0; }
bool HasPressure(Side engine) { return g_HydPressurised[HydSystemOf(engine)] || g_StandbyHydPressurised; }
bool StowCommanded(Side engine) { return g_EngineControlPowered[engine] && g_ReverserCommand[engine] == 0; }

void FollowLever(Side engine) {
    const bool free = !g_FireHandle[EngineFireZone(engine)].Pulled() && !g_ReverserUnavailable[engine] &&
                      HasPressure(engine) && !IsFailed(kReverserFailure[engine]) && g_ReverserValveOpen[engine];
    if (!InReverse(engine)) {
        g_ReverserCommand[engine] = 0;
    } else if (free) {
        g_ReverserCommand[engine] = ThrustLever(engine);
    }
}

// It stays open long enough for the sleeve to be driven home.
void MoveIsolationValve(Side engine) {
    Countdown& closeTimer = g_Reversers[engine].valveCloseTimer;
    closeTimer.Tick();
    // Without this bus the valve stays where it is, though its timer goes on counting.
    if (!g_DcStandbyBusPowered) return;
    if (InReverse(engine)) {
        g_ReverserValveOpen[engine] = true;
        // Restarted on each tick in reverse, so the 18 seconds run from when the lever leaves it.
        closeTimer.Start(kValveCloseTicks);
    } else if (!closeTimer.Running()) {
        g_ReverserValveOpen[engine] = false;
    }
}

void Actuate(Side engine) {
    const bool driven = HasPressure(engine) && g_EngineControlPowered[engine];
    // A sleeve that is out with the valve closed has nothing to hold it, so it counts as unlocked
    // even without pressure or control power.
    const bool stranded = g_ReverserPosition[engine] > 0 && !g_ReverserValveOpen[engine];
    g_ReverserUnlocked[engine] = (driven && InReverse(engine)) || stranded;

    ReverserMotion& lastMotion = g_Reversers[engine].lastMotion;
    // Idle is not recorded, so a sleeve that stops still counts as moving the way it last did.
    if (g_ReverserValveOpen[engine] && HasPressure(engine) && g_ReverserMotion[engine] != ReverserMotion::Idle) {
        lastMotion = g_ReverserMotion[engine];
    }
    if (!driven) return;
    const bool deploying = InReverse(engine) || lastMotion == ReverserMotion::Deploying;
    // The ground is needed only for the first tick of a deployment; after that the state holds
    // itself until the sleeve is stowing.
    g_ReverserDeployed[engine] = deploying && (g_ReverserDeployed[engine] || g_SensedOnGround);
}

void TimeResponse(Side engine) {
    Reverser& reverser = g_Reversers[engine];
    const bool stow = StowCommanded(engine);
    const bool deploy = g_EngineControlPowered[engine] && !stow && !g_ReverserUnavailable[engine];
    // The deploy time starts only after the lock has let go, so a slow valve is not counted
    // against the sleeve as well.
    const bool released = g_ReverserUnlocked[engine] || g_ReverserDeployed[engine];
    reverser.sleeveHomeTimer.TickWhile(stow, kSleeveHomeTicks);
    reverser.lockTimer.TickWhile(stow, kLockTicks);
    reverser.valveOpenTimer.TickWhile(deploy, kResponseTicks);
    reverser.deployTimer.TickWhile(deploy && released, kResponseTicks);
}

// The valve takes longer to close than it is allowed here, so the light shows for a while in every stow.
bool Disagrees(Side engine) {
    const Reverser& reverser = g_Reversers[engine];
    const bool valveOpen = g_ReverserValveOpen[engine];
    const bool unlocked = g_ReverserUnlocked[engine];
    const bool deployed = g_ReverserDeployed[engine];
    const bool sleeveOut = g_ReverserPosition[engine] > 0;
    // A timer that no longer runs means that its command has lasted the whole allowance. In a
    // normal stow the valve exceeds its 9.5 seconds and closes at 18, so this holds for about 8.5
    // seconds.
    return (!reverser.sleeveHomeTimer.Running() && (valveOpen || sleeveOut)) ||
           (!reverser.lockTimer.Running() && (unlocked || deployed)) ||
           (!reverser.valveOpenTimer.Running() && !valveOpen) ||
           (!reverser.deployTimer.Running() && !(unlocked && deployed && sleeveOut));
}

} // namespace

void UpdateReverser(Side engine) {
    if (!g_EngineControlPowered[engine]) g_ReverserDeployPulse[engine].Stop();
    g_ReverserDeployPulse[engine].Tick();

    FollowLever(engine);
    MoveIsolationValve(engine);
    Actuate(engine);
    TimeResponse(engine);

    // Without control power the last verdict stands.
    if (g_EngineControlPowered[engine]) g_Reversers[engine].disagrees = Disagrees(engine);
    g_ReverserFault[engine] = g_Reversers[engine].disagrees || g_ReverserDeployPulse[engine].Running();
    // The 13 seconds are longer than the 8.5 of a normal stow, so that disagreement ends before
    // the delay does.
    g_ReverserCautionTimer[engine].TickWhile(g_ReverserFault[engine], kCautionDelayTicks);
}
