#pragma once

#include "state/panels/air_systems.h"
#include "state/panels/irs.h"
#include "state/systems/irs.h"
#include "tests/support/cockpit.h"

// An aircraft with its engines running and both inertial systems navigating.
class HealthyAircraft : public Cockpit {
protected:
    void Park() {
        StartWithEnginesRunning();
        Settle();
    }

    // It stays where it is put, over level ground at sea level.
    void FlyAt(double heightFt, double airspeedKt) {
        StartInFlight(heightFt, airspeedKt);
        Flight().frozen = true;
        Settle();
    }

private:
    void Settle() {
        g_IrsModeSelector.Fill(IrsModePosition::Nav);
        g_IrsState.Fill(IrsState::Nav);
        g_AirApuBleedSwitch = false;
        RunSeconds(25);
    }
};
