#pragma once

// Moves both brakes towards the pressure that gives this acceleration, which is negative when slowing down.
void RegulateAutobrake(double targetFtPerSec2);
