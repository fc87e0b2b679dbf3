/*
 * Runs the standby display through its power-up states, one step per tick. From off it goes to an
 * eight-second self-test, then to the initialisation, whose last minute has the tapes, and then
 * into operation. One countdown serves every timed state, and each tick first advances it and then
 * lets battery, failure and motion overrule the result.
 */
#include <cmath>
#include <utility>

#include "displays/standby/standby_display.h"
#include "state/displays/standby_display.h"
#include "state/panels/electrical.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/failures.h"

namespace {

using enum StandbyInitState;

constexpr int kSelfTestTicks = Seconds(8);
constexpr int kTapesAppearTicksLeft = Seconds(60);

constexpr double kMovingKt = 1;
constexpr double kSteadyVerticalSpeedFpm = 200;
constexpr double kSteadyBankDeg = 5;
constexpr double kSteadyAccelerationFps2 = 0.25;

// An aircraft that is loaded with its battery on has had its standby display running all along.
Countdown g_LoadPeriod{Seconds(1)};
bool g_FailedAtLastTick = false;

bool BatteryOn() { return g_ElecBatterySwitch.position == BatteryPosition::On; }

// The equipment status is a tick old, so it still tells of a failure that has just been cleared.
bool IsInoperative() {
    const bool failed = IsFailed(Failure::Isfd);
    // The exchange stores this tick's failure for the next one, so the function may run only once
    // per tick.
    const bool justRepaired = std::exchange(g_FailedAtLastTick, failed) && !failed;
    return g_DisplayInoperative[DisplayIndex::Standby] && !justRepaired;
}

void CountDown() {
    // Read before the tick, because the switch to the tapes compares the time left at the start of
    // this tick.
    const int ticksLeft = g_StandbyInitCountdown.TicksLeft();
    if (g_StandbyInitCountdown.Idle()) return;
    const bool ended = g_StandbyInitCountdown.Tick();
    if (g_StandbyInitState == SelfTest && ended) {
        g_StandbyInitState = Initialising;
        g_StandbyInitCountdown.Start(kStandbyAlignmentTicks);
    } else if (g_StandbyInitState == Initialising && ticksLeft <= kTapesAppearTicksLeft) {
        g_StandbyInitState = InitialisingWithTapes;
    } else if (ended && IsOneOf(g_StandbyInitState, InitialisingWithTapes, AttitudeReset)) {
        g_StandbyInitState = Operating;
    }
}

bool IsManoeuvring() {
    return std::abs(VerticalSpeedFpm()) > kSteadyVerticalSpeedFpm || std::abs(BankLeftDeg()) > kSteadyBankDeg ||
           std::abs(g_SpeedTrend) > kSteadyAccelerationFps2;
}

void WatchAttitudeReset() {
    if (!OnGround() && IsManoeuvring()) g_StandbyMotionLatch = true;
    // On the ground only the speed at the deciding tick counts. In the air a single manoeuvre
    // during the reset is remembered until then, for example a bank of 6 degrees.
    const bool moved = OnGround() ? GroundSpeedKt() > kMovingKt : g_StandbyMotionLatch;
    // Decided with one tick left, since on the next one CountDown would turn a reset that is still
    // in progress into normal operation.
    if (moved && g_StandbyInitCountdown.TicksLeft() == 1) g_StandbyInitState = MovedDuringReset;
}

} // namespace

void UpdateStandbyInit() {
    const bool inoperative = IsInoperative();
    if (g_LoadPeriod.Running()) g_StandbyInitState = BatteryOn() ? Operating : Off;
    g_LoadPeriod.Tick();
    CountDown();

    if (!BatteryOn()) {
        g_StandbyInitState = Off;
    } else if (inoperative || g_StandbyInitState == Off) {
        g_StandbyInitState = SelfTest;
        g_StandbyInitCountdown.Start(kSelfTestTicks);
    } else if (g_StandbyInitState == AttitudeReset) {
        WatchAttitudeReset();
    } else if (IsOneOf(g_StandbyInitState, Initialising, InitialisingWithTapes) && GroundSpeedKt() > kMovingKt) {
        g_StandbyInitState = MovedWhileInitialising;
    }
}
