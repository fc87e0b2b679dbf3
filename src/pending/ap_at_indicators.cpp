/*
 * Accepts the light clicks and test switch movements without changing any state.
 */
#include "panels/ap_at_indicators.h"

void ApAtIndicatorAutopilotLightClick() {}
void ApAtIndicatorAutothrottleLightClick() {}
void ApAtIndicatorTestSwitchUp() {}
void ApAtIndicatorTestSwitchDown() {}
