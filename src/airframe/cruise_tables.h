#pragma once

// The speeds that all variants share. Speeds are kt calibrated, and no limit of the airframe is applied to them yet.

inline constexpr double kLowestCruiseTableFt = 10000;

double TabulatedEconMach(double weightLb, double altitudeFt, int costIndex);
double TabulatedLrcMach(double weightLb, double altitudeFt);
double EconClimbSpeedKt(double weightLb, int costIndex);
double EngineOutSpeedKt(double weightLb, double altitudeFt);
double HoldingSpeedKt(double weightLb, double altitudeFt);
