/*
 * Defines the autoflight update and the handlers of the mode control panel, the disconnect buttons
 * and the TOGA switch with empty bodies. A click or a knob turn is taken and dropped: no mode,
 * selected value or engagement changes, and no sound is played. The parameters have no names
 * because nothing reads them.
 */
#include "autoflight/autoflight.h"
#include "autoflight/engage_controls.h"
#include "autoflight/mcp_buttons.h"
#include "autoflight/mcp_knobs.h"

void UpdateAutoflight() {}

void McpCmdClick(Side) {}
void McpCwsClick(Side) {}
void McpFdSwitchClick(Side) {}
void McpAtArmSwitchClick() {}
void McpApDisengageBarClick() {}
void YokeAutopilotDisconnectButton(Side) {}
void AutothrottleDisconnectButton() {}
void DisengageAutopilot() {}

void McpHdgSelClick() {}
void McpLnavClick() {}
void McpVorLocClick() {}
void McpAppClick() {}
void McpAltHoldClick() {}
void McpVsClick() {}
void McpLvlChgClick() {}
void McpVnavClick() {}
void McpAltIntvClick() {}
void McpN1Click() {}
void McpSpeedClick() {}
void McpSpdIntvClick() {}
void McpChangeoverClick() {}
void TogaSwitchPress() {}

void McpCourseKnobIncrease(Side, MouseFlags) {}
void McpCourseKnobDecrease(Side, MouseFlags) {}
void McpSpeedKnobIncrease(MouseFlags) {}
void McpSpeedKnobDecrease(MouseFlags) {}
void McpHeadingKnobIncrease(MouseFlags) {}
void McpHeadingKnobDecrease(MouseFlags) {}
void McpAltitudeKnobIncrease(MouseFlags) {}
void McpAltitudeKnobDecrease(MouseFlags) {}
void McpVsWheelUp(MouseFlags) {}
void McpVsWheelDown(MouseFlags) {}
void McpBankAngleIncrease() {}
void McpBankAngleDecrease() {}
