/*
 * Checks the moving parts outside the aircraft by counting the ticks they take: wipers, reverser
 * sleeves and the nose gear. Each test works a control or holds a simulator input, then uses
 * RunUntil to measure how long the part needs to reach a position.
 */
#include "state/vc/exterior.h"
#include "common/side.h"
#include "panels/anti_ice.h"
#include "panels/gear.h"
#include "state/panels/anti_ice.h"
#include "state/sim/key_events.h"
#include "state/sim/tokens.h"
#include "state/systems/failures.h"
#include "systems/failures.h"
#include "tests/support/healthy_aircraft.h"

namespace {

using Exterior = HealthyAircraft;

const Wiper& LeftWiper() { return g_Wiper[Side::Left]; }

TEST_F(Exterior, AWiperSetToParkFinishesItsStrokeAndThenTheRainGathers) {
    Park();
    const auto rain = [this] { return Host().panelServer.NamedVariable("Animation_Wiper_L_Rain_VAL"); };
    for (int click = 0; click < 2; ++click) WiperSelectorStep(Side::Left, Step::Forward);
    RunTicks(3);
    EXPECT_EQ(LeftWiper().sweepPosition, 30);
    EXPECT_EQ(rain(), 0);

    for (int click = 0; click < 2; ++click) WiperSelectorStep(Side::Left, Step::Back);
    // The blade moves 10 a tick and cannot turn back midway: 7 ticks from 30 out to 100, then 10
    // back to 0.
    EXPECT_EQ(RunUntil([] { return LeftWiper().sweepPosition == 0; }), 17);
    EXPECT_EQ(rain(), 1);
    // Rain gathers by 2 a tick, from 1 to 21 here, and stops at 100.
    RunTicks(10);
    EXPECT_EQ(rain(), 21);
    RunSeconds(5);
    EXPECT_EQ(rain(), 100);
}

TEST_F(Exterior, TheIntermittentWiperSweepsOnceAndWaitsSevenSeconds) {
    Park();
    WiperSelectorStep(Side::Left, Step::Forward);
    EXPECT_EQ(RunUntil([] { return LeftWiper().waiting; }), 20);
    EXPECT_EQ(LeftWiper().sweepPosition, 0);
    EXPECT_EQ(RunUntil([] { return LeftWiper().sweepPosition > 0; }), 107);
    EXPECT_EQ(Host().panelServer.NamedVariable("Animation_Wiper_L_Rain_VAL"), 0);
}

TEST_F(Exterior, TheReverserSleeveRunsOutAndBackInTwentyTicks) {
    Park();
    Hold(Token::Engine1ThrustLever, -0.2);
    EXPECT_EQ(RunUntil([] { return g_ReverserPosition[Side::Left] == 100; }), 20);
    EXPECT_EQ(g_ReverserPosition[Side::Right], 0);
    Hold(Token::Engine1ThrustLever, 0);
    EXPECT_EQ(RunUntil([] { return g_ReverserPosition[Side::Left] == 0; }), 20);
}

TEST_F(Exterior, AJammedNoseGearFallsOutWhenThePilotPullsG) {
    FlyAt(5000, 200);
    ASSERT_EQ(g_GearPosition[GearLeg::Nose], 0);
    ActivateFailure(Failure::Gear);
    GearLeverDown();
    EXPECT_EQ(RunUntil([] { return g_GearPosition[GearLeg::Nose] == 25; }), 50);
    RunSeconds(2);
    EXPECT_EQ(g_GearPosition[GearLeg::Nose], 25);

    // Drops the events sent so far, so the check at the end sees only what the freed leg sends.
    TakeSentEvents();
    Hold(Token::LoadFactor, 1.7 * 624);
    RunTicks(17);
    EXPECT_EQ(g_GearPosition[GearLeg::Nose], 25);
    RunTicks(1);
    EXPECT_EQ(g_GearPosition[GearLeg::Nose], 25.5);
    // The leg moves 0.5 a tick, so the 74.5 left from 25.5 to 100 take 149 ticks.
    EXPECT_EQ(RunUntil([] { return g_GearPosition[GearLeg::Nose] == 100; }), 149);
    EXPECT_THAT(TakeSent(KeyEvent::GearSet), testing::ElementsAre(1));
}

} // namespace
