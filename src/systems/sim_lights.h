#pragma once

#include "state/panels/lights.h"

// The simulator has its own light and sign switches, which are kept in step with the cockpit's.

// At most once in five ticks, however many switches move.
void ClickLightSwitch();

void DrivePositionLights(PositionLightPosition position);

void ClickForSimLightSwitches();
void SynchroniseSimLights();
void SynchroniseSimCabinSigns();

// The two cycles by which the panels show their lights test.
void RunLightsTestBlink();
