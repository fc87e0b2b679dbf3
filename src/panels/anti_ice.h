/*
 * Declares the handlers for window, probe, wing and engine heating, the TAT test and the wipers,
 * mostly per side.
 */
#pragma once

#include "common/side.h"
#include "common/step.h"
#include "state/panels/anti_ice.h"

void WindowHeatSwitchToggle(HeatedWindow window);
void WindowHeatTestSwitchHold(WindowTestPosition test);
void ProbeHeatSwitchToggle(Side side);
void TatTestButtonPress();
void WingAntiIceSwitchToggle();
void EngineAntiIceSwitchToggle(Side engine);
void WiperSelectorStep(Side side, Step step);
