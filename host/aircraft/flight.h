#pragma once

#include "host/aircraft/variables.h"
#include "state/nav/lat_lon.h"

namespace host {

// Where the aircraft is and how it moves, in a standard atmosphere.
struct FlightState {
    double latitude = 0;
    double longitude = 0;
    double trueHeadingDeg = 0;
    double altitudeFt = 0; // of the wheels
    double airspeedKt = 0; // indicated; negative at rest in a tailwind
    double verticalSpeedFpm = 0;
    double pitchDeg = 0; // nose up positive
    double bankDeg = 0;  // right positive
    bool onGround = true;
    bool frozen = false; // ignores its controls, and stays as it is put

    double groundElevationFt = 0;
    double variationDeg = 0; // east positive
    double windSpeedKt = 0;
    double windFromDeg = 0; // true

    // What the motion carries from tick to tick. Rates are in degrees a second: nose up and to the right.
    bool settled = false; // it has moved since it was placed
    double pitchRate = 0;
    double rollRate = 0;
    double turnRate = 0;
    double accelerationFps2 = 0;
    double loadFactor = 1;
    double angleOfAttackDeg = 0;
    double stallMarginDeg = 9;
    double pullDeg = 0; // the angle of attack beyond that of level flight
    double pullRate = 0;
    double sideslipDeg = 0; // nose right of the path through the air
    double aileronDeg = 0;

    LatLon Position() const { return {latitude, longitude}; }
};

struct GroundVelocity {
    double speedKt;
    double trackDeg; // true
};

GroundVelocity GroundVelocityOf(const FlightState& flight);
double HeadwindKt(const FlightState& flight);
double TrueAirspeedKt(const FlightState& flight);
void SetTrueAirspeed(FlightState& flight, double knots);

double StandardTemperatureC(double altitudeFt);
// The indicated airspeed of that Mach number in the standard atmosphere.
double AirspeedOfMachKt(double mach, double altitudeFt);

// Writes the state into the variables, in the simulator's units and signs.
void PublishFlight(const FlightState& flight, Variables& variables);

} // namespace host
