#pragma once

// The alternate flaps, the trim wheel and the stall warning as well.
void UpdateFlightControls();

// The standby hydraulic pump is to run.
bool StandbySystemDemanded();
