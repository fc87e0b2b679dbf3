#pragma once

#include "common/step.h"
#include "platform/gauge_interface.h"
#include "state/displays/display_index.h"
#include "state/vc/text_brightness.h"

inline constexpr double kBrightnessStep = 0.05;

void DisplayBrightnessKnobStep(DisplayIndex display, Step step);

// What becomes of a step that would pass an end of the knob's travel: it stops at the end, and none is taken there
// (Shortened); it is not taken (Refused); or it stops at the end, and is taken there too, repainting the legends
// (Floored).
enum class LastStep { Shortened, Refused, Floored };

// The backlighting of a panel's legends.
void StepTextBrightness(TextLight light, Step step, LastStep lastStep);
void TextBrightnessKnobTurn(TextLight light, Step half, MouseFlags event);
