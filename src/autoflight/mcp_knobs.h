#pragma once

#include "common/side.h"
#include "platform/gauge_interface.h"

// The two halves of each knob. A right click or a held button takes a large step; the mouse wheel turns either way
// on either half.

void McpCourseKnobIncrease(Side side, MouseFlags event);
void McpCourseKnobDecrease(Side side, MouseFlags event);
void McpSpeedKnobIncrease(MouseFlags event);
void McpSpeedKnobDecrease(MouseFlags event);
void McpHeadingKnobIncrease(MouseFlags event);
void McpHeadingKnobDecrease(MouseFlags event);
void McpAltitudeKnobIncrease(MouseFlags event);
void McpAltitudeKnobDecrease(MouseFlags event);

// Rolling the wheel up lowers the nose, and so the vertical speed.
void McpVsWheelUp(MouseFlags event);
void McpVsWheelDown(MouseFlags event);

void McpBankAngleIncrease();
void McpBankAngleDecrease();
