/*
 * Exercises the step and click functions for cockpit controls: selectors, guarded and
 * spring-loaded switches, held buttons and knobs. A test acts on a control of its own, lets time
 * pass by ticking that control, and then checks its position, the return value or the count of
 * sounds played. The knob arithmetic at the end needs no started cockpit, so it runs without the
 * fixture.
 */
#include "panels/switch_kinds.h"

#include "state/panels/electrical.h"
#include "tests/support/cockpit.h"

namespace {

// The controls are the test's own, so that no system moves them.
class SwitchKinds : public Cockpit {
protected:
    void SetUp() override {
        Cockpit::SetUp();
        Start();
    }

    // Ticks only the given control, so the numbers in these tests are exact ticks of that
    // control's own timer.
    static void Wait(auto& control, int ticks) {
        for (int i = 0; i < ticks; ++i) control.Tick();
    }
};

TEST_F(SwitchKinds, SelectorIsSilentAtItsStops) {
    DcMeterSource selector = DcMeterSource::StandbyPower;
    EXPECT_FALSE(StepSwitch(selector, Step::Back, Sound::Selector));
    // Tr3 is passed as the last stop. Six steps reach it from StandbyPower; the other three
    // neither move the selector nor sound, hence 6.
    for (int i = 0; i < 9; ++i) StepSwitch(selector, Step::Forward, Sound::Selector, DcMeterSource::Tr3);
    EXPECT_EQ(selector, DcMeterSource::Tr3);
    EXPECT_EQ(TimesPlayed(Sound::Selector), 6);

    EXPECT_TRUE(StepSwitch(selector, Step::Forward));
    EXPECT_FALSE(StepSwitch(selector, Step::Forward));
    StepEndlessSelector(selector, Step::Forward);
    EXPECT_EQ(selector, DcMeterSource::StandbyPower);
    StepEndlessSelector(selector, Step::Back);
    EXPECT_EQ(selector, DcMeterSource::Test);
}

TEST_F(SwitchKinds, GuardClosesOnlyOverTheGuardedPosition) {
    GuardedSwitch<BatteryPosition::On> battery;
    EXPECT_FALSE(ClickGuardedSwitch(battery));
    EXPECT_EQ(battery.Shown(), 2);
    EXPECT_EQ(TimesPlayed(Sound::Guard), 1);

    EXPECT_TRUE(ClickGuardedSwitch(battery));
    // Away from On the guard has nothing to close over, so even 100 ticks leave it up. Back at On
    // it stays open for 35 ticks and drops on the 36th.
    Wait(battery, 100);
    EXPECT_EQ(battery.Shown(), 1);

    ClickGuardedSwitch(battery);
    Wait(battery, 35);
    EXPECT_EQ(battery.Shown(), 2);
    Wait(battery, 1);
    EXPECT_EQ(battery.Shown(), 0);
}

TEST_F(SwitchKinds, ThreePositionGuardOpensFromEitherSideWithoutMovingTheSwitch) {
    GuardedSwitch<StandbyPowerPosition::Auto> standby;
    StepGuardedSwitch(standby, Step::Forward);
    EXPECT_EQ(standby.Shown(), 3);
    EXPECT_FALSE(StepGuardedSwitch(standby, Step::Forward));

    for (int i = 0; i < 3; ++i) StepGuardedSwitch(standby, Step::Back);
    EXPECT_EQ(standby.position, StandbyPowerPosition::Battery);
}

TEST_F(SwitchKinds, SpringSwitchReturnsNineTicksAfterTheLastClick) {
    PowerSourceSwitch generator;
    ClickSpringSwitch(generator, PowerSourcePosition::On);
    Wait(generator, 5);
    // The second click restarts the count. Had the first count gone on, the switch would be at
    // rest four ticks into the wait of eight.
    ClickSpringSwitch(generator, PowerSourcePosition::On);
    Wait(generator, 8);
    EXPECT_FALSE(generator.AtRest());
    Wait(generator, 1);
    EXPECT_TRUE(generator.AtRest());
}

TEST_F(SwitchKinds, HeldTestButtonClicksOnceAndOutlastsTheHand) {
    const int clicksBefore = TimesPlayed(Sound::Click);
    PushButton test;
    for (int repeat = 0; repeat < 3; ++repeat) {
        HoldTestButton(test);
        // Each wait is shorter than the hold time, so the next call finds the button still down
        // and adds no click. The thirteenth tick after the last call releases it.
        Wait(test, 12);
    }
    EXPECT_TRUE(test.pressed);
    EXPECT_EQ(TimesPlayed(Sound::Click) - clicksBefore, 1);
    Wait(test, 1);
    EXPECT_FALSE(test.pressed);
}

TEST(Knob, WheelGoesItsOwnWayOnEitherHalfAndALevelStopsAtItsLimits) {
    EXPECT_EQ(KnobStep(Step::Back, kMouseRepeat), Step::Back);
    EXPECT_EQ(KnobStep(Step::Back, kMouseWheelUp), Step::Forward);
    EXPECT_EQ(KnobStep(Step::Forward, kMouseWheelDown), Step::Back);

    double brightness = 0.03;
    // 0.03 less 0.05 would be -0.02; the lower limit turns that into exactly 0.
    StepLevel(brightness, Step::Back, 0.05, 0.0, 1.0);
    EXPECT_EQ(brightness, 0);
}

} // namespace
