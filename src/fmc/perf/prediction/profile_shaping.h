#pragma once

// Both replace stretches of the descent profile by straight lines, for good.

// Joins each level stretch with the descent that follows it, and lifts the lines to the constraints along them.
void ShapeGeometricDescent();

// Where a constraint has made the profile jump at a fix, the descent from that fix is steepened instead.
void BridgeAltitudeSteps();
