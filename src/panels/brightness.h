#pragma once

#include "common/step.h"
#include "platform/gauge_interface.h"
#include "state/displays/display_index.h"
#include "state/vc/text_brightness.h"

inline constexpr double kBrightnessStep = 0.05;

void DisplayBrightnessKnobStep(DisplayIndex display, Step step);
// The backlighting of a panel's legends.
void TextBrightnessKnobTurn(TextLight light, Step half, MouseFlags event);
