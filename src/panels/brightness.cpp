#include "panels/brightness.h"

#include "displays/palettes.h"
#include "panels/switch_kinds.h"
#include "state/panels/brightness.h"

void DisplayBrightnessKnobStep(DisplayIndex display, Step step) {
    StepLevel(g_DisplayBrightness[display], step, kBrightnessStep, 0.0, 1.0);
    BuildPalette(display);
}

void StepTextBrightness(TextLight light, Step step, LastStep lastStep) {
    double& brightness = g_VcTextBrightness[light];
    const double wanted = brightness + Index(step) * kBrightnessStep;
    const double reached = Clamp(wanted, 0.0, 1.0);
    if (reached == brightness || (reached != wanted && lastStep == LastStep::Refused)) return;
    brightness = reached;
    g_VcTextRepaint[light] = true;
}

void TextBrightnessKnobTurn(TextLight light, Step half, MouseFlags event) {
    // This half of the overhead knob takes whole steps only, so it never quite puts the legends out.
    const bool wholeSteps = light == TextLight::Overhead && half == Step::Back;
    StepTextBrightness(light, KnobStep(half, event), wholeSteps ? LastStep::Refused : LastStep::Shortened);
}
