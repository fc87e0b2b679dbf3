#pragma once

// VNAV SPD, VNAV PTH and VNAV ALT. They also tell the autothrottle what thrust they need.
void FlyVnav();

// Asks the FMC for g_VnavTargetSpeed.
void RefreshVnavTargetSpeed();
