#pragma once

// All in kt calibrated. Flaps are in degrees.
double VrefForFlaps(double weightKg, int flaps);
double VrefAtCurrentWeight(int flaps); // that of APPROACH REF
// The selected VREF, or else that of flaps 40, with the wind correction. A weight on APPROACH REF goes before this one.
double FinalApproachSpeed(double weightKg);
double FlapManeuverSpeed(double weightKg, int flaps);
double FlapsUpManeuverSpeed(double weightKg);

int HoldingSpeed(int altitudeFt);

// At the present weight and altitude; 0 when they cannot be found.
double MaxRateClimbSpeed();
double MaxAngleClimbSpeed();
