#pragma once

// The pushes and the test switch of the A/P and A/T disengage lights.

void ApAtIndicatorAutopilotLightClick();
void ApAtIndicatorAutothrottleLightClick();
void ApAtIndicatorTestSwitchUp();
void ApAtIndicatorTestSwitchDown();
