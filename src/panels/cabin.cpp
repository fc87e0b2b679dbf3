/*
 * Works the passenger signs, call buttons, emergency lights and passenger oxygen switch through
 * the shared switch helpers.
 */
#include "panels/cabin.h"

#include "panels/switch_kinds.h"
#include "state/panels/cabin.h"
#include "state/systems/cabin_calls.h"

namespace {

void Call(PushButton& button, Countdown& chime) {
    constexpr int kChimeRequestTicks = 2;
    PressButton(button);
    // No chime is played here. The short countdown is the request for one, with a separate timer
    // for each call.
    chime.Start(kChimeRequestTicks);
}

} // namespace

void NoSmokingSelectorStep(Step step) { StepSwitch(g_NoSmokingSelector, step, Sound::Selector); }
void FastenBeltsSelectorStep(Step step) { StepSwitch(g_FastenBeltsSelector, step, Sound::Selector); }
void AttendCallButtonPress() { Call(g_AttendCallButton, g_AttendantChimeTimer); }
void GroundCallButtonPress() { Call(g_GroundCallButton, g_GroundCallChimeTimer); }
void EmerExitLightsSwitchStep(Step step) { StepGuardedSwitch(g_EmerExitLightsSwitch, step); }
void PassOxygenSwitchClick() { ClickGuardedSwitch(g_PassOxygenSwitch); }
