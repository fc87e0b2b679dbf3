#pragma once

// The cells of the N1 limit tables, in percent, for the ratings of 22700, 24200, 26400 and 27300 lbf.

double ModelTakeoffN1(int ratingLbf, double oatC, double altitudeFt);
double ModelGoAroundN1(int ratingLbf, double tatC, double altitudeFt);
double ModelClimbN1(int ratingLbf, double tatC, double altitudeFt);
double ModelContinuousN1(int ratingLbf, double altitudeFt, double casKt, double tatC);

// The altitudes at which the tables, and so the reference rows, have their columns.
inline constexpr double kTakeoffLowAltitudesFt[] = {-2000, -1000, 0,    1000, 2000, 3000, 4000,
                                                    5000,  6000,  7000, 8000, 9000, 10000};
inline constexpr double kTakeoffHighAltitudesFt[] = {10000, 11000, 12000, 13000, 14000, 14500};
inline constexpr double kGoAroundAltitudesFt[] = {-2000, 0,    1000, 2000, 3000, 4000,
                                                  5000,  6000, 7000, 8000, 9000, 10000};
inline constexpr double kClimbAltitudesFt[] = {0, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 37000, 41000};

inline constexpr double kTakeoffHighFromFt = kTakeoffHighAltitudesFt[0];
