#include "autoflight/engage_controls.h"
#include "autoflight/mcp_buttons.h"
#include "autoflight/mcp_knobs.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/warnings.h"
#include "state/autoflight/mcp.h"

namespace {

using enum CommandId;

struct ButtonRow {
    CommandId id;
    void (*press)();
};

constexpr ButtonRow kButtons[] = {
    {ApDisengageBarToggle, McpApDisengageBarClick},
    {McpChangeover, McpChangeoverClick},
    {McpN1, McpN1Click},
    {McpSpeed, McpSpeedClick},
    {McpSpdIntv, McpSpdIntvClick},
    {McpVnav, McpVnavClick},
    {McpLvlChg, McpLvlChgClick},
    {McpApp, McpAppClick},
    {McpAltHold, McpAltHoldClick},
    {McpVs, McpVsClick},
    {McpAltIntv, McpAltIntvClick},
    {McpLnav, McpLnavClick},
    {McpVorLoc, McpVorLocClick},
    {McpHdgSel, McpHdgSelClick},
    {ApDisconnect, [] { YokeAutopilotDisconnectButton(Side::Left); }},
    {AtDisconnect, AutothrottleDisconnectButton},
    {Toga, TogaSwitchPress},
    {ApLightPush, ApAtIndicatorAutopilotLightClick},
    {AtLightPush, ApAtIndicatorAutothrottleLightClick},
    {AutoflightLightsTestUp, [] { ApAtIndicatorTestSwitchHold(Step::Back); }},
    {AutoflightLightsTestDown, [] { ApAtIndicatorTestSwitchHold(Step::Forward); }},
};

struct SideRows {
    CommandId cmd, cws, fdToggle, fdOn, fdOff, courseDecrease, courseIncrease;
};

constexpr PerSide<SideRows> kSideRows{{
    {McpCmdA, McpCwsA, CaptFlightDirectorToggle, CaptFlightDirectorOn, CaptFlightDirectorOff, McpCourse1Decrease,
     McpCourse1Increase},
    {McpCmdB, McpCwsB, FoFlightDirectorToggle, FoFlightDirectorOn, FoFlightDirectorOff, McpCourse2Decrease,
     McpCourse2Increase},
}};

void AddSide(CommandTable& table, Side side) {
    const SideRows& rows = kSideRows[side];
    const auto clickFlightDirector = [side] { McpFdSwitchClick(side); };
    table.Add(rows.cmd, [side] { McpCmdClick(side); });
    table.Add(rows.cws, [side] { McpCwsClick(side); });
    table.Add(rows.fdToggle, clickFlightDirector);
    AddOnOff(
        table, rows.fdOn, rows.fdOff, [side](CommandRoad) { return g_FdSwitch[side]; }, clickFlightDirector);
    AddKnob(table, rows.courseDecrease, rows.courseIncrease,
            [side](Step half, MouseFlags event) { TurnMcpCourseKnob(side, half, event); });
}

// Outside programs go by the bar that they are shown, which on a dead panel moves without effect.
bool BarIsUp(CommandRoad road) { return road == CommandRoad::Keyboard ? g_ApDisengageBarUp : g_ApDisengageBarLatched; }

} // namespace

void AddAutoflightCommands(CommandTable& table) {
    for (const ButtonRow& button : kButtons) table.Add(button.id, button.press);
    for (Side side : kSides) AddSide(table, side);
    AddOnOff(table, ApDisengageBarUp, ApDisengageBarDown, BarIsUp, McpApDisengageBarClick);
    AddToggleOnOff(table, AtArmToggle, g_AtArmSwitch, McpAtArmSwitchClick);

    AddKnob(table, McpSpeedDecrease, McpSpeedIncrease, TurnMcpSpeedKnob);
    AddKnob(table, McpHeadingDecrease, McpHeadingIncrease, TurnMcpHeadingKnob);
    AddKnob(table, McpAltitudeDecrease, McpAltitudeIncrease, TurnMcpAltitudeKnob);
    AddKnob(table, McpVsWheelUp, McpVsWheelDown, TurnMcpVsWheel);
    AddSteps(table, McpBankAngleDecrease, McpBankAngleIncrease, StepMcpBankAngle);
    AddPositions<int>(
        table, McpBankAngle10, [](int index) { g_McpBankAngleIndex = index; }, kMcpBankAngleCount);
}
