#pragma once

// One tick of the autopilots, the flight directors, the autothrottle and the mode control panel.
void UpdateAutoflight();
