#pragma once

// The elevator laws. They move the elevator while an autopilot is in command, and give way to CWS P while a channel is
// in control wheel steering.

void AltitudeHoldLaw(double altitudeFt);
void FlightPathLaw(double pathDeg);

// True, and holding the altitude instead, once it is time to level off there.
bool VerticalSpeedLaw(double altitudeFt, double verticalSpeedFpm);

// Holds the attitude at which the pilot lets go of the column.
void CwsPitchLaw();

// Also sets the flight director's command.
void VnavPathLaw();

// The sum of the recent flight path angles above one, as far as the laws heed it.
double PathSumDeg(double referenceDeg = 0);
