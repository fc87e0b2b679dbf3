#pragma once

// What the mode control panel does by itself on every tick.

// Takes the selected values from where the simulator stores them. The lights start the tick dark.
void ReadMcp();
void RunMcpTimers();

// IAS becomes Mach ten seconds after climbing through 26000 ft, and Mach IAS on the way down.
void ChangeSpeedUnitWithAltitude();

// Keeps the altitude alert quiet about an altitude that has only just been selected, and judges how far away it is.
void HushAltitudeAlert(double selectedFt);
