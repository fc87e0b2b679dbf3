#pragma once

// Holds or releases the A/T ARM switch.
void UpdateAutothrottleArm();

// After the master side has been chosen, since its computer drives the light.
void WarnOfAutothrottleDisconnect(bool wasArmed);

// The levers come back in the flare of a landing that is not flown in G/S.
void UpdateManualRetard();
