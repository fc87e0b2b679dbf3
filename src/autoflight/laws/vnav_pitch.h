#pragma once

// VNAV SPD, VNAV PTH and VNAV ALT. They also tell the autothrottle what thrust they need.
void FlyVnav();

// Low down in the climb phases VNAV waits for the takeoff's pitch to hand over, unless the aircraft is descending.
bool VnavInCharge();

// Asks the FMC for g_VnavTargetSpeed.
void RefreshVnavTargetSpeed();
