#include "panels/brightness.h"

#include <cmath>

#include "displays/palettes.h"
#include "panels/switch_kinds.h"
#include "state/panels/brightness.h"

namespace {

// Steps of 0.05 do not add up exactly in binary: two steps down from full would otherwise come to a shade under 0.9,
// and the knob would show the picture and the percentage of the step below. (The legend backlights keep the shades:
// their knobs stop where the sums fall.)
double OnTheKnobsScale(double brightness) {
    constexpr double kResolution = 1e6;
    return std::round(brightness * kResolution) / kResolution;
}

} // namespace

void DisplayBrightnessKnobStep(DisplayIndex display, Step step) {
    double& brightness = g_DisplayBrightness[display];
    StepLevel(brightness, step, kBrightnessStep, 0.0, 1.0);
    brightness = OnTheKnobsScale(brightness);
    BuildPalette(display);
}

void StepTextBrightness(TextLight light, Step step, LastStep lastStep) {
    double& brightness = g_VcTextBrightness[light];
    const double wanted = brightness + Index(step) * kBrightnessStep;
    const double reached = Clamp(wanted, 0.0, 1.0);
    if (reached != wanted && lastStep == LastStep::Refused) return;
    if (reached == brightness && lastStep == LastStep::Shortened) return;
    brightness = reached;
    g_VcTextRepaint[light] = true;
}

void TextBrightnessKnobTurn(TextLight light, Step half, MouseFlags event) {
    // This half of the overhead knob takes whole steps only, so it never quite puts the legends out.
    const bool wholeSteps = light == TextLight::Overhead && half == Step::Back;
    StepTextBrightness(light, KnobStep(half, event), wholeSteps ? LastStep::Refused : LastStep::Shortened);
}
