#pragma once

#include "state/route/route_leg.h"

// The ECON climb speed and the engine-out speed convert their weight with a digit less than the rest.
inline constexpr double kScheduleKgPerLb = 0.45359;

// All by the active cost index. The Mach numbers keep a margin below VMO and MMO.
double EconMachTable(double weightKg, double altitudeFt);
double EconCruiseMach(double weightKg, double cruiseAltitudeFt); // as it is flown, also in the climb and the descent
double EconSpeedSchedule(double weightKg);                       // kt in the climb
double EconDescentCas();

double LongRangeCruiseMach(double weightKg, double altitudeFt);
int EngineOutCruiseSpeed(double weightLb, double altitudeFt);

enum class AltitudeLimit { Optimum, Maximum };

// Only the search with an engine out depends on the speed.
int SearchMaxAltitude(double weightKg, double casKt, AltitudeLimit limit, bool engineOut);

// Where the ECON CAS of the climb or of the descent meets its Mach number.
double CrossoverAltitude(LegPhase phase);

// The acceleration, in ft/s^2, that holds a CAS while climbing `intervalFt` in a minute.
double TasDifferenceAcrossAltitude(double altitudeFt, double casKt, double intervalFt);

// 0.5 at 30000 ft and below, 1.5 at 40000 ft and above.
double HighAltitudeFactor();
