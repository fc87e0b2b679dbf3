/*
 * Sets up faults, switch positions and flight values on a simulated aircraft that starts out
 * healthy, then checks which failures, lights, caution groups and sounds follow. A test writes the
 * shared g_ globals or holds a simulator token, runs ticks so the systems can react, and only then
 * reads the results. Failures, Cautions and Fire are the same fixture under three names, which
 * merely groups the tests in the report. Many expectations are exact tick counts, so moving a
 * countdown or a step's place in the tick by one will fail them.
 */
#include "systems/cautions.h"
#include "common/countdown.h"
#include "common/side.h"
#include "state/displays/display_index.h"
#include "state/panels/air_systems.h"
#include "state/panels/electrical.h"
#include "state/panels/engines.h"
#include "state/panels/fire.h"
#include "state/panels/fuel.h"
#include "state/panels/irs.h"
#include "state/perf/takeoff.h"
#include "state/sim/airframe.h"
#include "state/sim/sounds.h"
#include "state/sim/tokens.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/apu.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/failures.h"
#include "state/systems/fire_protection.h"
#include "state/systems/gpws.h"
#include "state/systems/irs.h"
#include "state/systems/speed_limits.h"
#include "state/systems/warning_lights.h"
#include "state/systems/warning_requests.h"
#include "systems/failures.h"
#include "tests/support/healthy_aircraft.h"

namespace {

using Failures = HealthyAircraft;
using Cautions = HealthyAircraft;
using Fire = HealthyAircraft;

// Battery off and the APU stopped: nothing feeds a bus.
void LeaveWithoutPower() {
    // These lines only move switches and set a state. The loss of power shows in the units during
    // later ticks, so callers run a second before they check for it.
    g_ElecBatterySwitch.position = BatteryPosition::Off;
    g_ApuSwitch.position = ApuSwitchPosition::Off;
    g_ApuState = ApuState::Stopped;
}

// With a count of 18 the failure is still waiting after 18 ticks and takes effect on the 19th. The
// second half shows that a general clear restores the display within a tick but leaves the gear
// failure standing.
TEST_F(Failures, AnArmedFailureBeginsOnTheCountAfterItsLast) {
    Park();
    g_Failures[Failure{56}].arming.Start(18);
    RunTicks(18);
    EXPECT_FALSE(g_DisplayInoperative[DisplayIndex::PfdCaptain]);
    RunTicks(1);
    EXPECT_TRUE(g_DisplayInoperative[DisplayIndex::PfdCaptain]);

    ActivateFailure(Failure::Gear);
    ClearAllFailures();
    RunTicks(1);
    EXPECT_FALSE(g_DisplayInoperative[DisplayIndex::PfdCaptain]);
    EXPECT_TRUE(IsFailed(Failure::Gear));
}

TEST_F(Failures, AnOverheatCoolsForAsMuchLongerAsItWasHeated) {
    Park();
    ActivateFailure(Failure::Pack1Overheat);
    RunTicks(100);
    g_AirPackSwitch[Side::Left] = PackPosition::Off;
    // The time to cool depends on the time spent hot: 100 ticks of heating before the pack goes
    // off give 2160 + 100 + 1 = 2261 ticks. That also shows that the limit of 200 passed to
    // RunUntil is not counted in ticks.
    EXPECT_EQ(RunUntil([] { return !IsFailed(Failure::Pack1Overheat); }, 200), 2160 + 100 + 1);
}

TEST_F(Failures, ClearingAnIrsFailureBringsTheUnitStraightBackOnlyWithItsSelectorAtNav) {
    Park();
    // Both asserts fix the starting point. Without them a unit that was not navigating to begin
    // with would make the later checks meaningless.
    ASSERT_EQ(g_IrsModeSelector[Side::Left], IrsModePosition::Nav);
    ASSERT_EQ(g_IrsState[Side::Left], IrsState::Nav);
    for (Side irs : kSides) ActivateFailure(kIrsFailure[irs]);
    RunTicks(2);
    EXPECT_EQ(g_IrsState[Side::Left], IrsState::Off);

    // Only the right selector is moved away from Nav, after both units have failed, so the
    // selector is the one thing that separates their recovery.
    g_IrsModeSelector[Side::Right] = IrsModePosition::Align;
    ClearFailures(FailureSystem::Irs);
    EXPECT_EQ(g_IrsState[Side::Right], IrsState::Off);
    RunTicks(18);
    EXPECT_EQ(g_IrsState[Side::Left], IrsState::Nav);
    EXPECT_EQ(g_AdiruStatus[Side::Left], UnitStatus::Operating);
    EXPECT_NE(g_IrsState[Side::Right], IrsState::Nav);
}

// A unit with no power has nothing to navigate with: clearing its failure does not bring it back.
TEST_F(Failures, ClearingTheFailureOfAnUnpoweredIrsLeavesItOff) {
    Start();
    LeaveWithoutPower();
    // With the selector at Nav a powered unit would come back once its failure is cleared, so the
    // missing power is what has to keep this one off.
    g_IrsModeSelector[Side::Left] = IrsModePosition::Nav;
    ActivateFailure(Failure::IrsLeft);
    RunSeconds(1);
    ASSERT_EQ(g_AdiruStatus[Side::Left], UnitStatus::Unpowered);

    ClearFailures(FailureSystem::Irs);
    RunTicks(1);
    EXPECT_EQ(g_IrsState[Side::Left], IrsState::Off);
    EXPECT_EQ(g_AdiruStatus[Side::Left], UnitStatus::Unpowered);
}

TEST_F(Failures, AColdAircraftPowersUpFromItsBattery) {
    Start();
    LeaveWithoutPower();
    RunSeconds(1);
    EXPECT_TRUE(g_DisplayInoperative[DisplayIndex::PfdCaptain]);
    EXPECT_TRUE(g_AnnunciatorsInhibited);

    g_ElecBatterySwitch.position = BatteryPosition::On;
    RunSeconds(1);
    EXPECT_FALSE(g_DisplayInoperative[DisplayIndex::PfdCaptain]);
    // The battery alone brings back the left CDU but not the right one, so the two sides must not
    // be treated as one supply.
    EXPECT_FALSE(g_CduUnpowered[Side::Left]);
    EXPECT_TRUE(g_CduUnpowered[Side::Right]);
    EXPECT_FALSE(g_ApuControlUnpowered);
}

TEST_F(Cautions, AHealthyAircraftHasNoneUntilAPumpOverheats) {
    Park();
    // Streaming the index names the offending warning kind when one of the loop's checks fails.
    for (WarningKind kind : kValuesOf<WarningKind>) EXPECT_EQ(g_WarningRequestCounts[kind], 0) << Index(kind);
    EXPECT_FALSE(g_MasterCautionLight || g_GpwsInopLight || g_TcasInoperative);

    ActivateFailure(Failure{89});
    RunTicks(2);
    EXPECT_TRUE(g_AnnunciatorPanelOutput.group[WarningKind::Hydraulics]);
    EXPECT_TRUE(g_AnnunciatorPanelOutput.masterCaution);
}

// A single pump switched off stays dark in normal running and lights the fuel group only after a
// recall. The check on the APU group shows that the recall does not simply light everything.
TEST_F(Cautions, OneMainTankPumpShowsOnlyOnRecall) {
    Park();
    g_FuelAftPump[Side::Left] = false;
    RunSeconds(2);
    EXPECT_FALSE(g_AnnunciatorGroupLights[WarningKind::Fuel]);
    RecallCautions(18);
    RunSeconds(2);
    EXPECT_TRUE(g_AnnunciatorPanelOutput.group[WarningKind::Fuel]);
    EXPECT_FALSE(g_AnnunciatorPanelOutput.group[WarningKind::Apu]);
}

TEST_F(Cautions, AZoneTripShownByItsZoneTempLightCallsNoAirConditioningCaution) {
    Park();
    g_ZoneTripClear[AirZone::ControlCabin] = false;
    RunTicks(2);
    // The light is asserted first, because a count of zero proves nothing if the trip has not been
    // noticed at all.
    ASSERT_TRUE(g_ZoneTempLight[AirZone::ControlCabin]);
    EXPECT_EQ(g_WarningRequestCounts[WarningKind::AirConditioning], 0);
}

TEST_F(Cautions, TakeoffThrustWithTheFlapsUpSoundsTheHorn) {
    Park();
    // One thrust lever is enough: the other engine's lever is left where Park put it.
    Hold(Token::Engine2ThrustLever, 0.95);
    RunTicks(2);
    EXPECT_TRUE(g_TakeoffConfigLight);
    EXPECT_TRUE(IsPlaying(Sound::IntermittentHorn));
}

TEST_F(Cautions, TheLimitSpeedsFollowTheFlaps) {
    FlyAt(10000, 200);
    // Each row pairs a flap travel with the three speeds expected in knots. At 2048, for example,
    // the maximum is 250, the manoeuvring speed 210 and the stick shaker speed 118.375; at 16384
    // the first two meet at 162.
    const struct {
        double flapTravel, maximum, manoeuvre, shaker;
    } cases[] = {{0, 340, 333.2, 122}, {2048, 250, 210, 118.375}, {8192, 195, 182.5, 107.5}, {16384, 162, 162, 93}};
    for (const auto& [flapTravel, maximum, manoeuvre, shaker] : cases) {
        for (Token flap : kFlapToken) Hold(flap, flapTravel);
        RunTicks(1);
        EXPECT_NEAR(g_MaxOperatingSpeed, maximum, 0.01);
        EXPECT_NEAR(g_MaxManeuverSpeed, manoeuvre, 0.01);
        EXPECT_NEAR(g_StickShakerSpeed, shaker, 0.01);
    }
    // The flaps still stand at 16384 from the last row. At 100 kt the aircraft is above that row's
    // shaker speed of 93, yet the call is due, and it must sound once in the 20 seconds rather
    // than repeat.
    Flight().airspeedKt = 100;
    RunSeconds(20);
    EXPECT_EQ(TimesPlayed(Sound::AirspeedLow), 1);
}

// Climbing out with the take-off flaps, before the bar is shown, a light aircraft flies below it at a good speed.
// AIRSPEED LOW waits for a lasting loss of speed below V2 as well; once the bar is shown, the bar alone counts.
TEST_F(Cautions, AfterTakeoffAirspeedLowIsCalledBelowV2) {
    FlyAt(1000, 145);
    for (Token flap : kFlapToken) Hold(flap, kFlaps5Travel);
    Hold(Token::LongitudinalAcceleration, -1);
    // The bar sits at 134.95 kt in each row. With V2 at 125 and the bar hidden, 133 kt is silent
    // and 120 kt calls. Without a V2, or with the bar shown, 133 kt calls because it is below the
    // bar.
    const struct {
        double v2Kt, airspeedKt;
        bool barShown;
        int calls;
    } cases[] = {{125, 133, false, 0}, {125, 120, false, 1}, {kNoValue, 133, false, 1}, {125, 133, true, 1}};
    for (const auto& [v2Kt, airspeedKt, barShown, calls] : cases) {
        // A tick on the ground followed by a release makes every row a fresh take-off, so nothing
        // left from the previous row decides the result.
        Hold(Token::OnGround, 1);
        RunTicks(1);
        Release(Token::OnGround);
        Flight().airspeedKt = 145;
        RunSeconds(6);
        ASSERT_TRUE(g_AirborneSpeedBars);
        ASSERT_NEAR(g_MinManeuverSpeed, 134.95, 0.01);
        g_MinManeuverBarEnabled = barShown;
        g_TakeoffSpeed[VSpeed::V2] = v2Kt;
        // The play count keeps growing across rows, so each row compares against its own starting
        // value.
        const int before = TimesPlayed(Sound::AirspeedLow);
        Flight().airspeedKt = airspeedKt;
        RunSeconds(10);
        EXPECT_EQ(TimesPlayed(Sound::AirspeedLow) - before, calls) << "V2 " << v2Kt << ", " << airspeedKt << " kt";
    }
}

TEST_F(Fire, AnEngineFireRingsTheBellUntilABottlePutsItOut) {
    Park();
    // A reference, not a copy, so the checks further down see what the ticks have done to the
    // handle.
    FireHandle& handle = g_FireHandle[FireZone::Engine1];
    ActivateFailure(Failure::Engine1Fire);
    RunTicks(3);
    EXPECT_TRUE(IsPlaying(Sound::FireBell));
    EXPECT_TRUE(handle.fireLight && g_LampEngOverheat[Side::Left] && g_AnnunciatorPanelOutput.fireWarning);

    handle.position = FireHandlePosition::TurnedRight;
    // The discharge is started directly with 72 ticks to run, and the fire must go out on the tick
    // the countdown ends.
    g_FireDischarge[FireZone::Engine1] = {.timer = Countdown(72), .extinguishing = true};
    EXPECT_EQ(RunUntil([] { return !IsFailed(Failure::Engine1Fire); }), 72);
    // After one more tick the handle has come back from the turned position to merely pulled, and
    // only the right bottle's lamp is lit, matching the turn to the right.
    RunTicks(1);
    EXPECT_EQ(handle.position, FireHandlePosition::Pulled);
    EXPECT_FALSE(IsPlaying(Sound::FireBell) || handle.fireLight);
    EXPECT_EQ(g_LampBottleDisch, (PerSide<bool>{false, true}));
}

TEST_F(Fire, ACargoFireSpreadsAndTakesBothCharges) {
    Park();
    ActivateFailure(Failure::FwdCargoFire);
    // Left alone, the forward fire reaches the aft hold after 1800 ticks.
    EXPECT_EQ(RunUntil([] { return IsFailed(Failure::AftCargoFire); }, 120), 1800);

    // Only the forward hold is armed, so the aft fire is expected to burn on. Its left squib is
    // already spent, and the fire needs 72 + 71 = 143 ticks, about twice the 72 of the engine
    // bottle above.
    g_CargoArm[CargoHold::Forward].armed = g_CargoDischarging = true;
    g_CargoSquibIntact[CargoHold::Forward][Side::Left] = false;
    EXPECT_EQ(RunUntil([] { return !IsFailed(Failure::FwdCargoFire); }), 72 + 71);
    EXPECT_TRUE(IsFailed(Failure::AftCargoFire) && g_CargoDischargeSwitch.dischargeLight);
}

} // namespace
