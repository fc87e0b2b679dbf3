#pragma once

// Leaves the autoflight and the FMC ready for the next flight.
void EndFlight();
