#pragma once

#include "host/aircraft/variables.h"

namespace host {

// Where the aircraft is and how it moves, in a standard atmosphere. It stays as it is put.
struct FlightState {
    double latitude = 0;
    double longitude = 0;
    double trueHeadingDeg = 0;
    double altitudeFt = 0; // of the wheels
    double airspeedKt = 0; // indicated
    double verticalSpeedFpm = 0;
    double pitchDeg = 0; // nose up positive
    double bankDeg = 0;  // right positive
    bool onGround = true;
    bool frozen = false; // ignores its controls

    double groundElevationFt = 0;
    double variationDeg = 0; // east positive
};

double StandardTemperatureC(double altitudeFt);

// Writes the state into the variables, in the simulator's units and signs.
void PublishFlight(const FlightState& flight, Variables& variables);

} // namespace host
