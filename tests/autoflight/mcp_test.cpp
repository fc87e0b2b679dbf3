/*
 * Drives the MCP by clicks at gauge coordinates, by commands and by values stored through
 * simulator events or tokens, then reads the result from the global panel state, the digit windows
 * and the lights. Input goes in first and the simulation runs for some ticks before most checks,
 * because the panel takes much of its input on a tick. Where clicks have to follow one another
 * quickly, a test uses Send without ticks in between. The last test compares pictures of the two
 * gauges instead of values.
 */
#include <span>

#include "nav/air_data.h"
#include "state/core/aircraft_entry.h"
#include "state/core/lighting.h"
#include "state/core/pfd_alerts.h"
#include "state/panels/lights.h"
#include "state/sim/radios.h"
#include "tests/support/autoflight.h"

namespace {

using enum CommandId;
using enum Side;

class Mcp : public AutoflightAtRest {
protected:
    // The four ticks keep one click apart from the next, so that a row of clicks is not counted as
    // a quick series with larger steps.
    void ClickAt(int x, int y, MouseFlags event = kMousePress) {
        Click("MCP_CAPT", x, y, event);
        RunTicks(4);
    }

    void Store(KeyEvent event, int value) {
        SimKey(event, value);
        RunTicks(1);
    }

    // Each cell is an index into the 15 characters, so it must lie from 0 to 14: 10 is a blank, 12
    // the minus and 14 the point. Cells {10, 4, 2, 0, 0} read " 4200".
    static std::string Text(std::span<const int> cells) {
        std::string text;
        for (int cell : cells) text += "0123456789 A-+."[cell];
        return text;
    }
};

TEST_F(Mcp, EveryKnobTurnsByClickWheelAndCommand) {
    Cruise();
    FlightDirectorsOn();
    // The vertical speed window is blank until this mode is chosen, so the last row of the table
    // needs it.
    Press(McpVs);
    const struct {
        int backX, backY, forwardX, forwardY;
        CommandId back, forward;
        int step;
        // A function instead of a number, so that the present value is read at each check and not
        // once when the table is built.
        int (*value)();
    } knobs[] = {
        {25, 65, 55, 65, McpCourse1Decrease, McpCourse1Increase, 1, [] { return int(NavCourseDeg(Left)); }},
        {605, 65, 635, 65, McpCourse2Decrease, McpCourse2Increase, 1, [] { return int(NavCourseDeg(Right)); }},
        {150, 80, 180, 80, McpSpeedDecrease, McpSpeedIncrease, 1, [] { return g_McpSpeed; }},
        {255, 75, 290, 75, McpHeadingDecrease, McpHeadingIncrease, 1, [] { return g_McpHeading; }},
        {360, 75, 390, 75, McpAltitudeDecrease, McpAltitudeIncrease, 100, [] { return g_McpAltitude; }},
        {460, 60, 460, 120, McpVsWheelUp, McpVsWheelDown, 100, [] { return int(g_McpVerticalSpeed); }},
    };
    for (const auto& knob : knobs) {
        SCOPED_TRACE(Index(knob.forward));
        const int start = knob.value();
        // A right press turns ten steps, the plain click and the command one each: 12 in all,
        // which for the altitude is 1200 ft.
        ClickAt(knob.forwardX, knob.forwardY, kMouseRightPress);
        ClickAt(knob.forwardX, knob.forwardY);
        Press(knob.forward);
        EXPECT_EQ(knob.value(), start + 12 * knob.step);
        ClickAt(knob.backX, knob.backY);
        Press(knob.back);
        EXPECT_EQ(knob.value(), start + 10 * knob.step);
        // The mouse wheel turned up raises a value by one step, from 10 to 11. The vertical speed
        // wheel runs the other way: up takes it from 10 to 9, just as McpVsWheelDown raised it
        // above.
        ClickAt(knob.backX, knob.backY, kMouseWheelUp);
        EXPECT_EQ(knob.value(), start + (knob.back == McpVsWheelUp ? 9 : 11) * knob.step);
    }

    Press(McpBankAngle10);
    // At 10 the selector is on its lower stop and this click leaves it there. The next click makes
    // it 15 and the command 20.
    ClickAt(250, 46);
    EXPECT_EQ(McpBankLimitDeg(), 10);
    ClickAt(290, 46);
    Press(McpBankAngleIncrease);
    EXPECT_EQ(McpBankLimitDeg(), 20);
}

TEST_F(Mcp, TheBankAngleSelectorClicksOnEveryTurnEvenAgainstItsStops) {
    Cruise();
    Press(McpBankAngle30);
    // Counted only after the selector stands at 30, so that setting it up does not enter the sum.
    const int before = TimesPlayed(Sound::Selector);
    Press(McpBankAngleIncrease);
    ClickAt(290, 46);
    EXPECT_EQ(McpBankLimitDeg(), 30);
    Press(McpBankAngleDecrease);
    EXPECT_EQ(McpBankLimitDeg(), 25);
    Press(McpBankAngle10);
    ClickAt(250, 46);
    EXPECT_EQ(McpBankLimitDeg(), 10);
    // The four turns are the increase and the click against the upper stop, the decrease to 25 and
    // the click against the lower stop. That leaves no sound for the direct choice of 10.
    EXPECT_EQ(TimesPlayed(Sound::Selector), before + 4);
}

TEST_F(Mcp, EveryButtonAnswersItsClickAndItsCommand) {
    Cruise();
    Hold(Token::Nav1Frequency, 0x1030);
    const struct {
        int x, y;
        CommandId command;
        // A reference to the live light or switch: a copy would keep the state from when the table
        // was built.
        const bool& shown;
    } buttons[] = {
        {55, 110, CaptFlightDirectorToggle, g_FdSwitch[Left]},
        {592, 110, FoFlightDirectorToggle, g_FdSwitch[Right]},
        {98, 45, AtArmToggle, g_McpLights.atArm},
        {85, 115, McpN1, g_McpLights.n1},
        {125, 115, McpSpeed, g_McpLights.speed},
        {270, 115, McpHdgSel, g_McpLights.hdgSel},
        {320, 70, McpVorLoc, g_McpLights.vorLoc},
        {375, 115, McpAltHold, g_McpLights.altHold},
        {420, 115, McpVs, g_McpLights.vs},
        {320, 115, McpApp, g_McpLights.app},
        {510, 40, McpCmdA, g_McpLights.cmd[Left]},
        {555, 40, McpCmdB, g_McpLights.cmd[Right]},
        {510, 80, McpCwsA, g_McpLights.cws[Left]},
        {555, 80, McpCwsB, g_McpLights.cws[Right]},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(Index(button.command));
        ClickAt(button.x, button.y);
        EXPECT_TRUE(button.shown);
        Press(button.command);
        EXPECT_FALSE(button.shown);
        // These two are switched on again and stay on for the mode buttons further down the table.
        if (IsOneOf(button.command, CaptFlightDirectorToggle, AtArmToggle)) Press(button.command);
    }

    ClickAt(125, 70);
    EXPECT_TRUE(g_McpChangeoverButton.pressed);
    ClickAt(204, 64);
    EXPECT_TRUE(g_McpSpdIntvButton.pressed);
    ClickAt(414, 64);
    EXPECT_TRUE(g_McpAltIntvButton.pressed);
    // A button still counts as pressed after the four ticks of its own click, but no longer after
    // the two clicks that followed.
    EXPECT_FALSE(g_McpChangeoverButton.pressed);

    ClickAt(535, 125);
    // With the bar down, a press of McpCmdA engages nothing; it takes a new press once the bar is
    // up.
    Press(ApDisengageBarDown);
    Press(McpCmdA);
    EXPECT_FALSE(AnyChannelEngaged());
    Press(ApDisengageBarUp);
    Press(McpCmdA);
    EXPECT_TRUE(AnyChannelEngaged());
}

TEST_F(Mcp, QuickClicksCountThreefoldButKeepToTheRange) {
    Cruise();
    Store(KeyEvent::ApAltitudeSet, 600);
    // No ticks pass between these, so the third counts three steps: 600, 500, 400, then 100. Three
    // more would give -200, and the value stops at 0.
    for (int expectedFt : {500, 400, 100, 0, 0}) {
        Send(McpAltitudeDecrease);
        EXPECT_EQ(g_McpAltitude, expectedFt);
    }
    Store(KeyEvent::ApAltitudeSet, 49900);
    Send(McpAltitudeIncrease);
    // Even a threefold step, 49900 + 300 = 50200, must end at the upper limit.
    EXPECT_EQ(g_McpAltitude, 50000);
}

TEST_F(Mcp, AnOddAltitudeIsRoundedAndTakenOnlyOnce) {
    Cruise();
    // Halves go away from zero, 4150 to 4200 and -150 to -200, and a negative altitude shows as
    // zeros.
    for (auto [stored, taken, shown] :
         {std::tuple{4150, 4200, " 4200"}, {12049, 12000, "12000"}, {-150, -200, " 0000"}}) {
        Store(KeyEvent::ApAltitudeSet, stored);
        EXPECT_EQ(g_McpAltitude, taken);
        EXPECT_EQ(Text(g_McpAltitudeDigits), shown);
        // With the countdown stopped, one more tick would start it again if the rounded altitude
        // were mistaken for a new one.
        g_AltitudeSyncCountdown.Stop();
        RunTicks(1);
        EXPECT_TRUE(g_AltitudeSyncCountdown.Idle());
    }

    // The distance to it is judged from the altitude as it was stored: 920 ft below the aircraft, not the 900 of 7100.
    Store(KeyEvent::ApAltitudeSet, 8000);
    // Gives the alert time to settle at 8000 ft, where the aircraft is, before the altitude is
    // moved away.
    RunSeconds(4);
    ASSERT_EQ(g_AltitudeAlertState, AltitudeAlertState::AtAltitude);
    Store(KeyEvent::ApAltitudeSet, 7080);
    EXPECT_EQ(g_McpAltitude, 7100);
    EXPECT_EQ(g_AltitudeAlertState, AltitudeAlertState::FarAbove);
}

TEST_F(Mcp, VerticalSpeedStartsFromThePresentOneAndKeepsItsLimits) {
    Cruise();
    FlightDirectorsOn();
    EXPECT_EQ(Text(g_McpVsDigits), "    ");
    // The token is in feet per second. 780 ft/min becomes 750 and not the nearer 800, so the rate
    // is cut to a multiple of 50 and not rounded.
    Hold(Token::VerticalSpeed, -780 / 60.0);
    RunTicks(1);
    Press(McpVs);
    EXPECT_EQ(g_McpVsSign, kMcpDigitMinus);
    EXPECT_EQ(Text(g_McpVsDigits), "0750");
    ClickAt(460, 60, kMouseRightPress);
    // Ten steps of 100 from -750 would be -1750; the value ends on a whole hundred instead.
    EXPECT_EQ(g_McpVerticalSpeed, -1700);

    Store(KeyEvent::ApVerticalSpeedSet, 6500);
    RunTicks(1);
    EXPECT_EQ(g_McpVerticalSpeed, 6000);
}

TEST_F(Mcp, ASpeedFromTheSimulatorIsKeptToTheWindowsDigits) {
    Cruise();
    for (auto [stored, taken] : {std::pair{250.0, 250}, {1e9, 999}, {-1e9, 0}}) {
        Hold(Token::ApAirspeed, stored);
        RunTicks(1);
        EXPECT_EQ(g_McpSpeed, taken) << stored;
    }
    g_McpSpeedIsIas = false;
    // Mach is kept in thousandths. 1e9 times 1000 is more than a 32-bit int holds, so the limit
    // has to be applied before the conversion.
    for (auto [stored, taken] : {std::pair{0.785, 785}, {1e9, 999}, {-1e9, 0}}) {
        Hold(Token::ApMach, stored);
        RunTicks(1);
        EXPECT_EQ(g_McpSpeed, taken) << stored;
    }
}

TEST_F(Mcp, SpeedBecomesMachTenSecondsAfterClimbingThrough26000) {
    Cruise(25900, 280);
    Flight().altitudeFt = 26100;
    // Ten seconds at 18 ticks each make 180, and one more tick.
    EXPECT_EQ(RunUntil([] { return !g_McpSpeedIsIas; }), 181);
    EXPECT_NEAR(g_McpSpeed, 1000 * CasToMach(280, AmbientAir()), 1);

    g_McpSpeed = 795;
    Store(KeyEvent::ApMachSet, 79);
    // The event carries hundredths, so its 79 agrees with the 795 in thousandths and leaves it
    // alone; the window rounds that to .80.
    EXPECT_EQ(Text(g_McpSpeedDigits), ".80");
    for (int hundredths = 78; hundredths >= 59; --hundredths) {
        Press(McpSpeedDecrease);
        // The first step goes to a whole hundredth, 795 to 780, and the last one stays on the
        // floor of 600.
        EXPECT_EQ(g_McpSpeed, 10 * std::max(hundredths, 60));
    }

    Press(McpChangeover);
    EXPECT_NEAR(g_McpSpeed, 244, 3);
    Store(KeyEvent::ApAirspeedSet, 200);
    // The changeover is refused here, because the Mach number that belongs to 200 kt lies under
    // that floor.
    Press(McpChangeover);
    EXPECT_TRUE(g_McpSpeedIsIas) << "200 kt is below Mach 0.6 here";
}

TEST_F(Mcp, TheLightsTestBlinksEightsAndADeadPanelForgetsItsSpeed) {
    LineUp();
    Store(KeyEvent::ApAirspeedSet, 250);
    g_LightsTestSwitch = LightsTestPosition::Test;
    // The blink counter picks what the windows show: eights with 19 before the tick, blanks with
    // 18.
    g_LightsTestBlink = 19;
    RunTicks(1);
    EXPECT_EQ(Text(g_McpAltitudeDigits), "88888");
    EXPECT_TRUE(g_McpLights.app && g_McpLights.cws[Right]);
    g_LightsTestBlink = 18;
    RunTicks(1);
    EXPECT_EQ(Text(g_McpAltitudeDigits), "     ");

    // Generators, ground power and battery all have to go, or a remaining source could keep the
    // panel alive.
    g_GenSource.Fill(PowerSource::Disconnected);
    g_GroundPowerSource = PowerSource::Disconnected;
    g_ElecBatterySwitch.Move(BatteryPosition::Off);
    RunSeconds(3);
    EXPECT_FALSE(g_McpLights.app);
    EXPECT_EQ(Sim(Token::ApAirspeed).value, 100);
}

TEST_F(Mcp, BothGaugesShowTheStyleThatIsFitted) {
    Cruise();
    FlightDirectorsOn();
    // Lit buttons and filled windows give the pictures something to differ in.
    for (CommandId command : {McpCmdA, AtArmOn, McpHdgSel, McpVs, McpVsWheelUp}) Press(command);
    const Image standard = Shot("MCP_CAPT");
    EXPECT_TRUE(Shot("MCP_FO").pixels == standard.pixels);
    g_McpStyle = McpStyle::Alternative;
    EXPECT_FALSE(Shot("MCP_CAPT").pixels == standard.pixels);
}

} // namespace
