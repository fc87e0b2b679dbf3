#pragma once

// The aileron laws. Each sets the flight director's command, and moves the ailerons while an autopilot flies.
// Headings are magnetic; a bank is positive to the left.

void SteerToHeading(double headingDeg, double bankLimitDeg);

// The same with a finer touch, for the localizer's centre line.
void SteerLocalizerTrack(double headingDeg, double bankLimitDeg);

void HoldBankAngle(double bankDeg);

// CWS R: holds the bank at which the pilot lets go of the wheel.
void HoldRollAttitude();

void SendAileronCommand(int axisValue);

// Engine 2's thrust less engine 1's, in the laws' own measure.
double ThrustAsymmetry();
