#pragma once

// Keeps to the centre line of a runway of that magnetic course, from so far right of it.
void SteerRollout(double courseDeg, double crossTrackNm);

// Takes out some of the crab below 500 ft, and balances uneven thrust.
void AlignWithRunway();

// Right is positive.
int RudderDegToAxis(double rudderDeg);
