/*
 * Declares the pressurisation panel's handlers and the lower altitude limit.
 */
#pragma once

#include "common/step.h"
#include "platform/gauge_interface.h"

// Both altitude knobs stop here; their upper limits differ.
inline constexpr int kLowestPressAltitudeFt = -1000;

void PressurisationModeSelectorStep(Step step);
// Back is CLOSE.
void PressurisationOutflowSwitchHold(Step step);
void PressurisationFlightAltKnobTurn(Step half, MouseFlags event);
void PressurisationLandingAltKnobTurn(Step half, MouseFlags event);

void CabinAltLandingSwitchToggle();
void CabinAltHornCutoutButton();
