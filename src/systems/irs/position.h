#pragma once

// The positions of the GPS, the radios and the inertial units, the FMC position that is chosen from them, and how good
// that is.
void UpdatePositions();
