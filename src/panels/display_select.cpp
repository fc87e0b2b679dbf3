/*
 * Turns knob movements into selections on the display unit selectors, mirrored for the right side.
 */
#include "panels/display_select.h"

#include "panels/switch_kinds.h"
#include "state/panels/display_select.h"

namespace {

Step SelectionStep(Side side, Step turn) { return side == Side::Left ? turn : Reversed(turn); }

} // namespace

void DisplaySelectMainPanelDuSelectorStep(Side side, Step step) {
    StepSwitch(g_MainPanelDuSelector[side], SelectionStep(side, step));
}

void DisplaySelectLowerDuSelectorStep(Side side, Step step) {
    // Both knobs feed this one selector, so the knob moved last decides.
    if (StepSwitch(g_LowerDuKnob[side], SelectionStep(side, step))) g_LowerDuSelector = g_LowerDuKnob[side];
}
