#pragma once

// What the pitch laws share on their way to the elevator. A step is this tick's change in degrees, nose up positive.

struct PitchEnvelope {
    double highestG;
    double lowestG = 0.8;
    double pushOverAllowanceG = 0; // lowers the lower limit for a brisk level-off
    double recoveryFactor = 1;     // for a step that leads back from beyond a limit
    double easingFactor = 1;       // for a step within the limits
    double largestStepDeg = 0.25;
};

// Turns back a step that would take the load factor or the attitude beyond its limit.
double PitchProtection(double stepDeg, const PitchEnvelope& envelope);

// What a level turn at the present bank takes, and the most that the autopilot will pull in it.
double LevelTurnG();
double HighestG();

enum class ElevatorUser {
    Cmd,
    Cws,
    Nobody, // the command follows the law, but is not sent
};

// Moves the elevator, or the stabiliser while the trim is taking over.
void ElevatorServoOutput(double stepDeg, ElevatorUser user = ElevatorUser::Cmd);

void SetElevatorCommand(double commandDeg);

// Rad/s about the horizontal, nose down positive: a level turn has none. Most laws see only so much of it.
double PitchPlaneRate();
double LimitedPitchRateDeg();

struct AirspeedGains {
    double pitchRate;
    double error;
};

AirspeedGains GainsForAirspeed(double knots);

// The thin air damps less.
double DampingForAltitude();

// For a gain that grows by so much with each degree of bank after the first.
double GrowthWithBank(double perDegree);

// The servo's steps are wider for a moment after a mode change.
double ServoRateFactor();

// Rolling this fast with the elevator in use, the laws take the air for rough.
bool InTurbulence();
inline constexpr double kTurbulentRollRate = 0.005; // rad/s
