#pragma once

// The quantity readouts and the transfer into the centre tank. Only for variants with auxiliary tanks.
void UpdateAuxFuelDisplay();
