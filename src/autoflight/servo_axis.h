#pragma once

// The axis value that makes the simulator deflect a surface so far. Its controls are soft around neutral, and this
// undoes their curve. It stays within the range of an axis.
int ServoAxisValue(double deflectionDeg, double fullScaleDeg);

// The same, neither rounded nor limited.
double ExactAxisValue(double deflectionDeg, double fullScaleDeg);

inline constexpr double kElevatorPositiveTravelDeg = 19.5;
inline constexpr double kElevatorNegativeTravelDeg = 22.5;

int ElevatorAxisValue(double commandDeg);

// Runs the stabiliser by so much from where it is; nose up is positive.
void MoveStabiliserTrim(double byDeg);
