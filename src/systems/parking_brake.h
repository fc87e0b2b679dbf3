#pragma once

void UpdateBrakeAccumulator();

// Keeps the lever and the simulator's parking brake in step.
void UpdateParkingBrake();
