#pragma once

#include "common/side.h"
#include "nav/air_data.h"

inline constexpr double kCruiseBelowClimbN1 = 1; // at least
inline constexpr double kDerateEndsFt = 15000;

// All in percent N1.
double TakeoffN1Limit(Side engine, double casKt, const Air& air);
double FullTakeoffN1Limit(Side engine, double casKt, const Air& air); // whatever temperature is assumed
double ClimbN1Limit(double casKt, const Air& air);
double GoAroundN1Limit(Side engine, double casKt, const Air& air);
double MaxContinuousN1Limit(double casKt, const Air& air);

// What CLB-1 or CLB-2 takes off the climb limit. It fades out between 10000 and 15000 ft.
double ClimbDerateN1(double altitudeFt);

enum class N1LimitUse {
    Live, // also sets g_N1LimitModeCode
    Prediction,
};

// Of the thrust mode in force, at the standard pressure of the altitude.
double ComputeN1Limit(Side engine, double altitudeFt, double casKt, double oatC, N1LimitUse use);

// What the limit in CRZ is, whichever mode is in force: the N1 LIMIT page lists it.
double CruiseN1Limit(double altitudeFt, double casKt, double oatC);

bool IsAssumedTemperatureAllowed(double assumedC, double altitudeFt, double oatC);
