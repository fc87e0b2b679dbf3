#pragma once

// The mechanical altimeter and airspeed indicator.
void UpdateStandbyInstruments();

// The card and the pointers of the radio magnetic indicator.
void UpdateBearingPointers();
