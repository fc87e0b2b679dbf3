#pragma once

// Works out the flight path vector, the readouts and the annunciator lamps.
void UpdateHudSymbology();
