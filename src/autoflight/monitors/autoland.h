#pragma once

void LatchAutolandAlignment();

// CMD, FD, 1 CH, LAND 3 and the rest.
void UpdateAfdsStatus();

// Grades what the aircraft can still do for an automatic landing, and says so on the engine display.
void UpdateAutolandStatus();
