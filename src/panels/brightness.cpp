#include "panels/brightness.h"

#include "displays/palettes.h"
#include "panels/switch_kinds.h"
#include "state/panels/brightness.h"

void DisplayBrightnessKnobStep(DisplayIndex display, Step step) {
    StepLevel(g_DisplayBrightness[display], step, kBrightnessStep, 0.0, 1.0);
    BuildPalette(display);
}

void TextBrightnessKnobTurn(TextLight light, Step half, MouseFlags event) {
    double& brightness = g_VcTextBrightness[light];
    const double wanted = brightness + Index(KnobStep(half, event)) * kBrightnessStep;
    const double reached = Clamp(wanted, 0.0, 1.0);
    // This half of the overhead knob takes whole steps only, so it never quite puts the legends out.
    const bool refused = light == TextLight::Overhead && half == Step::Back && reached != wanted;
    if (refused || reached == brightness) return;
    brightness = reached;
    g_VcTextRepaint[light] = true;
}
