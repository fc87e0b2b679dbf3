#pragma once

// Radii are in nm.
double TurnBankAngle(double courseChangeDeg, double casKt, double altitudeFt); // radians
double TurnRadius(double courseChangeDeg, double tasKt);
double TurnRadiusAtCurrentSpeed(double courseChangeDeg);
