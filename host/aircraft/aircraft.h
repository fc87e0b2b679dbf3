#pragma once

#include <string>

#include "host/aircraft/flight.h"
#include "host/aircraft/radios.h"
#include "host/aircraft/scenery.h"
#include "host/aircraft/variables.h"
#include "variants/variant_profile.h"

namespace host {

// The simulator's side of the aircraft. It begins cold, with its main tanks full and the parking brake set, at the
// threshold of runway 09 at KAAA in the sample region, at noon.
class Aircraft {
public:
    // The folder holds its aircraft.cfg and panels.
    Aircraft(const VariantProfile& variant, const std::string& root, const std::string& folder);

    void PlaceOnGround(double latitude, double longitude, double trueHeadingDeg);
    // Level, with the gear up and the brake released.
    void PlaceInFlight(double latitude, double longitude, double trueHeadingDeg, double altitudeFt, double airspeedKt);
    // As much of it as the tank holds.
    void SetFuelKg(Tank tank, double kg);
    double FuelKg(Tank tank) const;

    // One tick.
    void Step();
    // Brings the variables up to date after a change of `flight`, which the next tick would do too.
    void Publish();

    Variables variables;
    FlightState flight;
    std::string title;       // of the first entry in aircraft.cfg
    std::string panelFolder; // of that entry
    double zeroFuelWeightLb;
    bool fuelGiven = false; // by SetFuelKg, in place of the full main tanks

private:
    void Place(double latitude, double longitude, double trueHeadingDeg, bool onGround);
    void Move();
    void BurnFuel();
    void PublishFuel();

    const VariantProfile& m_variant;
    Scenery m_scenery;
    NavRadios m_radios;
    int m_ticks = 0;
};

} // namespace host
