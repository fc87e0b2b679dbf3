#pragma once

// Once in the life of the module: the cockpit takes the state in which the simulator starts the flight.
void TakeStartValues();

// These two wait for the first tick, and for the simulator to settle.
void SetFirstTickValues();
void SetInitialCabinAltitude();
