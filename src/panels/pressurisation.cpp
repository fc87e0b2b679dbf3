/*
 * Works the pressurisation panel: mode selector, outflow valve switch, two altitude knobs and the
 * cabin altitude switches. Both knobs share Turn, which gets its variable, step and limit from an
 * AltitudeKnob. The valve answers the panel only in manual mode and while it has not failed.
 */
#include "panels/pressurisation.h"

#include "panels/switch_kinds.h"
#include "state/panels/pressurisation.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air.h"
#include "state/systems/pressurisation.h"

namespace {

constexpr double kValveOpenPercent = 100;
constexpr double kValveStepPercent = 0.5;

// The references let a constant knob write to the panel state it is bound to.
struct AltitudeKnob {
    int& altitudeFt;
    int stepFt;
    int highestFt;
    int& picture;
    int pictureCount;
};

constexpr AltitudeKnob kFlightAltKnob{g_PressFlightAltitude, 500, 42000, g_PressFlightAltKnob, kFlightAltKnobPictures};
constexpr AltitudeKnob kLandingAltKnob{g_PressLandingAltitude, 50, 14000, g_PressLandingAltKnob,
                                       kLandingAltKnobPictures};

// A step that would pass a limit is not taken at all.
void Turn(const AltitudeKnob& knob, Step step) {
    // The knob turns visibly even when the panel has no power.
    StepRound(knob.picture, step, knob.pictureCount);
    if (g_AirPanelUnpowered) return;
    // An altitude not yet set counts as 0, so the first forward click of the flight knob gives 500
    // ft.
    const int fromFt = knob.altitudeFt == kPressAltitudeNotSet ? 0 : knob.altitudeFt;
    const int toFt = ToInt(fromFt + 1.0 * Index(step) * knob.stepFt);
    // Only the limit in the direction of turn is tested. At 14000 ft the landing knob refuses
    // 14050 but still takes 13950.
    if (step == Step::Forward ? toFt <= knob.highestFt : toFt >= kLowestPressAltitudeFt) knob.altitudeFt = toFt;
}

bool ValveUnderManualControl() { return g_PressModeSelector == PressMode::Manual && !g_OutflowValveFailed; }

} // namespace

void PressurisationModeSelectorStep(Step step) {
    // The switch must step first, as the manual test reads its new position.
    if (StepSwitch(g_PressModeSelector, step, Sound::Selector) && ValveUnderManualControl() && OnGround()) {
        g_OutflowValvePosition = kValveOpenPercent;
    }
}

void PressurisationOutflowSwitchHold(Step step) {
    const auto position = step == Step::Back ? OutflowSwitchPosition::Close : OutflowSwitchPosition::Open;
    HoldSpringSwitch(g_PressOutflowValveSwitch, position, kTestKeyHoldTicks);
    // Each call moves the valve by half a percent, held between 0 and 100.
    if (ValveUnderManualControl()) StepLevel(g_OutflowValvePosition, step, kValveStepPercent, 0.0, kValveOpenPercent);
}

void PressurisationFlightAltKnobTurn(Step half, MouseFlags event) { Turn(kFlightAltKnob, KnobStep(half, event)); }
void PressurisationLandingAltKnobTurn(Step half, MouseFlags event) { Turn(kLandingAltKnob, KnobStep(half, event)); }

// The pressurisation logic lights INOP again if it still applies.
void CabinAltLandingSwitchToggle() {
    FlipSwitch(g_CabinAltLandingSwitch.on);
    g_CabinAltLandingSwitch.inopLight = false;
}

void CabinAltHornCutoutButton() {
    PressButton(g_CabinHornCutout);
    StopSound(Sound::IntermittentHorn);
}
