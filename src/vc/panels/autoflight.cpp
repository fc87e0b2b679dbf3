/*
 * Ties the autoflight variables and click codes of the cockpit model to the program's state and
 * handlers. VcAutomaticFlight makes one VcPanel, passes it by reference through four helpers and
 * returns it filled. Show joins a model variable to a piece of state, while Click and Steps join
 * numbered codes to handlers. The codes are one number space shared by the helpers, so a new
 * control needs a number that none of them has used.
 */
#include <array>

#include "autoflight/engage_controls.h"
#include "autoflight/mcp_buttons.h"
#include "autoflight/mcp_knobs.h"
#include "common/text.h"
#include "panels/warnings.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/panels/warnings.h"
#include "state/panels/yoke.h"
#include "vc/panels/panels.h"

namespace {

using enum Side;

// Each half of a knob, the one that steps back first, has a code for each of two mouse events.
void AddKnobCodes(VcPanel& panel, int code, const Stepper& knob, std::array<MouseFlags, 2> events) {
    // The code counts through both events of the back half before it reaches the forward half.
    // Course knob 1, starting at 6, steps back on 6 (press) and 7 (right press) and forward on 8
    // and 9.
    for (const Action& half : {knob.back, knob.forward}) {
        // The handler must hold copies, because half refers to an element of the braced list,
        // which is gone when the loop ends.
        for (MouseFlags event : events) panel.Click(code++, [=] { half.Perform({}, event); });
    }
}

void AddButtonCodes(VcPanel& panel, int code, const Stepper& knob) {
    AddKnobCodes(panel, code, knob, {kMousePress, kMouseRightPress});
}

void AddKnob(VcPanel& panel, const char* name, const McpKnob& picture, int buttonCode, int wheelCode,
             const Stepper& knob) {
    // The panel gets the address of the frame, so picture has to outlive it, as the globals passed
    // by AddKnobs do.
    panel.Show(name, &picture.frame);
    AddButtonCodes(panel, buttonCode, knob);
    AddKnobCodes(panel, wheelCode, knob, {kMouseWheelUp, kMouseWheelDown});
}

void AddKnobs(VcPanel& panel) {
    AddKnob(panel, "VC_Course_1_SW_VAL", g_McpCourseKnob[Left], 6, 56, {TurnMcpCourseKnob, Left});
    AddKnob(panel, "VC_Course_2_SW_VAL", g_McpCourseKnob[Right], 35, 60, {TurnMcpCourseKnob, Right});
    AddKnob(panel, "VC_IASMACH_SW_VAL", g_McpSpeedKnob, 12, 64, TurnMcpSpeedKnob);
    AddKnob(panel, "VC_HEADING_SW_VAL", g_McpHeadingKnob, 19, 68, TurnMcpHeadingKnob);
    AddKnob(panel, "VC_ALTIDUTE_SW_VAL", g_McpAltitudeKnob, 24, 72, TurnMcpAltitudeKnob);
    panel.Show("VC_VERTSPEED_SW_VAL", &g_McpVsWheel.frame);
    // Both runs, 29 to 32 and 76 to 79, answer the two mouse presses, unlike the second runs of
    // the knobs above.
    for (int code : {29, 76}) AddButtonCodes(panel, code, TurnMcpVsWheel);
    panel.Show("VC_BANK_LIMIT_SW_VAL", &g_McpBankAngleIndex).Steps(17, StepMcpBankAngle);
}

void AddModeButtons(VcPanel& panel) {
    panel.Click(2, McpVnavClick).Click(3, McpLnavClick).Click(23, McpVorLocClick);
    panel.Click(40, McpN1Click).Click(41, McpSpeedClick).Click(42, McpLvlChgClick).Click(43, McpHdgSelClick);
    panel.Click(44, McpAppClick).Click(45, McpAltHoldClick).Click(46, McpVsClick);
    panel.Show("VC_Changeover_SW_VAL", &g_McpChangeoverButton).Click(11, McpChangeoverClick);
    panel.Show("VC_SPD_INTV_SW_VAL", &g_McpSpdIntvButton).Click(16, McpSpdIntvClick);
    panel.Show("VC_ALT_INTV_SW_VAL", &g_McpAltIntvButton).Click(28, McpAltIntvClick);
    for (int code : {10, 80, 81}) panel.Click(code, TogaSwitchPress);
}

void AddEngageControls(VcPanel& panel) {
    panel.Show("VC_AT_SW_VAL", &g_AtArmSwitch).Click(1, McpAtArmSwitchClick);
    // Three pairs of codes follow the side: 4 and 5 for CMD, 33 and 34 for CWS, 84 and 85 for the
    // yoke buttons.
    for (Side side : kSides) {
        panel.Click(4 + Index(side), {McpCmdClick, side}).Click(33 + Index(side), {McpCwsClick, side});
        panel.Show(Format("VC_Autopilot_Disconnect_%d_SW_VAL", Number(side)), &g_ApDisconnectButtons[side])
            .Click(84 + Index(side), {YokeAutopilotDisconnectButton, side});
    }
    // A second code for the left yoke button, which already has 84.
    panel.Click(50, {YokeAutopilotDisconnectButton, Left});
    panel.Show("VC_FD_left_SW_VAL", &g_FdSwitch[Left]).Click(39, {McpFdSwitchClick, Left});
    panel.Show("VC_FD_right_SW_VAL", &g_FdSwitch[Right]).Click(48, {McpFdSwitchClick, Right});
    panel.Show("VC_DISENGAGE_Bar_SW_VAL", &g_ApDisengageBarUp).Click(47, McpApDisengageBarClick);
    for (int code : {49, 82, 83}) panel.Click(code, AutothrottleDisconnectButton);
}

void AddStatusLights(VcPanel& panel) {
    panel.Click(51, ApAtIndicatorAutopilotLightClick);
    panel.Click(52, ApAtIndicatorAutothrottleLightClick);
    panel.Click(53, ApAtIndicatorFmcLightClick);
    panel.Show("VC_AP_AT_Test_SW_VAL", &g_ApAtTestSwitch).ReversedSteps(54, ApAtIndicatorTestSwitchHold);
}

} // namespace

VcPanel VcAutomaticFlight() {
    VcPanel panel("VC_Automatic_Flight_trigger_VAL");
    AddKnobs(panel);
    AddModeButtons(panel);
    AddEngageControls(panel);
    AddStatusLights(panel);
    return panel;
}
