#pragma once

// Both units, their display, and the FMC position that they and the other sensors give.
void UpdateIrs();
