#pragma once

// Once in the life of the module: the cockpit takes the state in which the simulator starts the flight.
void TakeStartValues();
