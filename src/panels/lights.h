#pragma once

#include "common/side.h"
#include "common/step.h"
#include "state/panels/lights.h"
#include "state/sim/key_events.h"

void LandingLightSwitchToggle(LandingLight light);
void AllLandingLightsToggle();
void RunwayTurnoffSwitchToggle(Side side);
void PositionLightSwitchStep(Step step);
void WheelWellLightSwitchToggle();
// The taxi, logo, anti-collision and wing light switches are the simulator's own.
void SimLightSwitchToggle(KeyEvent toggle);

void LightsTestSwitchStep(Step step);
void DomeLightSwitchSet(DomeLightPosition position);
void DomeLightSwitchStep(Step step);
