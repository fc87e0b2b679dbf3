/*
 * Positions the three gear legs and the nose wheel for the model and imitates a jammed nose gear
 * and a loss of hydraulic pressure. Each tick, MoveGear picks one of four cases: hidden, normal,
 * jammed nose or no pressure. The last two share a latch that hard pulling sets and that normal
 * movement clears. Leg positions persist between ticks, so a leg carries on from where the
 * previous case left it.
 */
#include "state/panels/gear.h"
#include "common/countdown.h"
#include "common/numeric.h"
#include "outputs/key_events.h"
#include "state/core/tick.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/key_events.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/gear.h"
#include "state/systems/failures.h"
#include "state/systems/hydraulics.h"
#include "state/vc/exterior.h"
#include "vc/exterior/motion.h"

namespace {

constexpr double kHydraulicRate = 1; // percent per tick
constexpr double kFreeFallRate = 0.5;
constexpr double kJammedNoseGearPosition = 25;
constexpr double kTaxiKt = 50;
constexpr double kStraightAhead = 100;

// The model is to show no gear in the aircraft preview, where the gauges do not run.
bool SimulationRunning() {
    constexpr int kMaxStalledRuns = 10;
    constexpr int kSettlingTicks = 100;
    // All three conditions have to hold. Up to 10 stalled runs are tolerated, so a short pause
    // does not make the gear vanish; the gear stays hidden for the first 100 ticks.
    return (Sim(Token::TickCount).Changed() || g_SimStalledRuns <= kMaxStalledRuns) && g_TickCount >= kSettlingTicks &&
           g_TickCount != g_TickCountAtAmbientRun;
}

void HideGear(ExteriorDetails& details) {
    g_GearPosition.Fill(0);
    details.noseGearAngle = 0;
}

double SimPosition(GearLeg leg) {
    // The first two legs are in the opposite order in the simulator's array. Without the map each
    // would show the other's travel.
    constexpr EnumArray<GearLeg, int> kSimIndex{1, 0, 2};
    return g_GearAnimationPosition[kSimIndex[leg]];
}

void Steer(ExteriorDetails& details) { details.noseGearAngle = g_NoseWheelSteerAngle + kStraightAhead; }

// On the ground the leg takes the simulator's position at once. In the air it closes any gap by 1
// percent a tick, so a leg left behind by a failure does not jump when pressure returns.
void FollowSimulator(GearLeg leg) {
    double& position = g_GearPosition[leg];
    position = OnGround() ? SimPosition(leg) : MoveTowards(position, SimPosition(leg), kHydraulicRate);
}

void Drop(GearLeg leg, double limit) {
    double& position = g_GearPosition[leg];
    // The test makes this a one-way move: a nose leg already at 60 is not pulled back to a limit
    // of 25. A full drop from 0 takes 200 ticks.
    if (position < limit) position = MoveTowards(position, limit, kFreeFallRate);
}

// A second of hard pulling shakes the gear out of its uplocks; a little less is enough if it was selected down.
void WatchForFreeFall(bool released) {
    constexpr int kHandleDown = 16300;
    if (!g_GearFreeFallLatch) {
        const double neededG = g_FailGearHandlePosition >= kHandleDown ? 1.5 : 1.6;
        // One tick below the threshold sets the count back to 0, so the pull has to be unbroken.
        g_GearFreeFallTicks = LoadFactorG() > neededG ? g_GearFreeFallTicks + 1 : 0;
        // The count runs even while the gear is not released, so a release during a long enough
        // pull latches at once.
        g_GearFreeFallLatch = released && g_GearFreeFallTicks >= Seconds(1);
    }
    // Raising the stored handle position from 0 also keeps the key event from being sent again on
    // the next tick.
    if (g_GearFreeFallLatch && g_FailGearHandlePosition == 0) {
        g_FailGearHandlePosition = kAxisFullScale;
        SendKeyEvent(KeyEvent::GearSet, 1);
    }
}

void MoveNormally(ExteriorDetails& details) {
    for (GearLeg leg : kValuesOf<GearLeg>) FollowSimulator(leg);
    Steer(details);
    g_GearFreeFallLatch = false;
}

// The main legs work as usual. With the lever down the nose leg sticks at 25 percent, until the
// latch lets it fall the rest of the way; with the lever up and no latch it stays where it is.
void MoveWithJammedNoseGear(ExteriorDetails& details) {
    const bool leverDown = g_GearLever == GearLever::Down;
    WatchForFreeFall(leverDown);
    if (g_GearFreeFallLatch) {
        Drop(GearLeg::Nose, kFullyExtended);
        Steer(details);
    } else if (leverDown) {
        Drop(GearLeg::Nose, kJammedNoseGearPosition);
    }
    FollowSimulator(GearLeg::Left);
    FollowSimulator(GearLeg::Right);
}

// Release is passed as true whatever the lever says, so a hard pull alone can drop the gear.
// Before that the legs do not move.
void MoveWithoutPressure(ExteriorDetails& details) {
    WatchForFreeFall(true);
    if (!g_GearFreeFallLatch) return;
    for (GearLeg leg : kValuesOf<GearLeg>) {
        if (OnGround()) {
            FollowSimulator(leg);
        } else {
            Drop(leg, kFullyExtended);
        }
    }
    Steer(details);
}

} // namespace

// Takes over the simulator's positions in one step, without the rate limit that MoveGear applies
// in the air.
void PlaceGear(ExteriorDetails& details) {
    if (!SimulationRunning()) return HideGear(details);
    for (GearLeg leg : kValuesOf<GearLeg>) g_GearPosition[leg] = SimPosition(leg);
    Steer(details);
}

void MoveGear(ExteriorDetails& details) {
    const bool pressurised =
        g_HydPressurised[HydSystem::A] || (g_GearTransferEnabled && g_HydPressurised[HydSystem::B]);
    if (!SimulationRunning()) {
        // The hidden case has to be tested first, since a slow aircraft on the ground would
        // otherwise count as normal.
        HideGear(details);
    } else if ((pressurised && !IsFailed(Failure::Gear)) || (OnGround() && AirspeedKt() < kTaxiKt)) {
        MoveNormally(details);
    } else if (pressurised) {
        // Reached only with the gear failure active, because pressure without it was handled
        // above.
        MoveWithJammedNoseGear(details);
    } else {
        MoveWithoutPressure(details);
    }
}
