#pragma once

// The mechanical altimeter and airspeed indicator.
void UpdateStandbyInstruments();
bool StandbyAltimeterWorks();

// The card and the pointers of the radio magnetic indicator.
void UpdateBearingPointers();
