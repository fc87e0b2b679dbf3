#pragma once

#include <optional>
#include <string_view>

#include "common/side.h"
#include "state/sim/tokens.h"
#include "state/systems/failures.h"
#include "state/systems/irs.h"

// What the flight instruments make of an air data and inertial reference unit, its self-tests included.

struct InertialReadings {
    Side unit;
    IrsState state;
    double pitchDownDeg;
    double bankLeftDeg;
    double slipBall; // -127 to 127
    double headingDeg;
    double verticalSpeedFpm;

    bool HasAttitude() const;
    bool HasHeading() const;

    // The same, and the instrument has not failed either.
    bool AttitudeValid() const;
    bool HeadingValid() const;
    bool VerticalSpeedValid() const;

    // In NAV, or realigning after it.
    bool HasAligned() const;
};

struct AirDataReadings {
    bool testPattern;
    double airspeedKt;
    double altitudeFt;
    bool airspeedValid;
    bool altitudeValid;
};

// Neither the simulator's own failure of an instrument nor ours has struck it.
bool AirDataGaugeWorks(Token simFailure, Failure failure);
bool InertialGaugeWorks(Token simFailure, Failure failure);

// As the aircraft really moves, whatever test is running.
InertialReadings SensedMotion(Side unit);
InertialReadings ReadInertial(Side unit);
AirDataReadings ReadAirData(Side unit, Side altimeter);

// Only one of the two units is being tested.
bool AirDataTestDisagrees();

// The vertical speeds that a resolution advisory, or the TCAS test, allows. In ft/min.
struct AdvisoryLimits {
    std::optional<double> lowest;
    std::optional<double> highest;
};
AdvisoryLimits ReadAdvisoryLimits();

// "CDS FAULT" or "DSPLY SOURCE"; empty while each pilot has a display electronics unit of his own.
std::string_view DisplaySourceAnnunciation();
