#pragma once

// Which way the aircraft is to go, at a fixed thrust, while the elevator holds its speed.
enum class ClimbKind { Level, InitialClimb, Climb, Descent };

// The speed is in knots, or a Mach number. True once it is time to level off at the altitude.
bool SpeedOnElevatorLaw(double speed, bool speedIsCas, ClimbKind kind, double altitudeFt);
