#pragma once

#include "state/core/lighting.h"

// Once a tick: follows day and night, and keeps the simulator's panel lights in step.
void UpdatePanelLighting();

// What the time of day, the power and the dome light switch call for at this moment.
PanelLightState WantedPanelLightState();

// The variables in which the gauges of other modules find our lighting and two of our options.
void RegisterSharedVariables();
void UnregisterSharedVariables();
void PublishSharedVariables();
