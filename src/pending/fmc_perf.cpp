#include "fmc/perf/alternates.h"
#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/drag.h"
#include "fmc/perf/n1_limits.h"
#include "fmc/perf/one_second_timer.h"
#include "fmc/perf/reference_speeds.h"
#include "fmc/perf/target_speed.h"
#include "fmc/perf/uplinks.h"

void ComputeAlternateDestinations() {}

double EconMachTable(double, double) { return {}; }
double LongRangeCruiseMach(double, double) { return {}; }
int EngineOutCruiseSpeed(double, double) { return {}; }
int SearchMaxAltitude(double, double, AltitudeLimit, bool) { return {}; }
double CrossoverAltitude(LegPhase) { return {}; }
double TasDifferenceAcrossAltitude(double, double, double) { return {}; }
double HighAltitudeFactor() { return {}; }

double DragTable(double, double, double) { return {}; }

void FmcOneSecondTimer() {}

double TakeoffN1Limit(Side, double, const Air&) { return {}; }
double ClimbN1Limit(double, const Air&) { return {}; }
double GoAroundN1Limit(Side, double, const Air&) { return {}; }
double MaxContinuousN1Limit(double, const Air&) { return {}; }
double ComputeN1Limit(Side, double, double, double, N1LimitUse) { return {}; }
bool IsAssumedTemperatureAllowed(double, double, double) { return {}; }

double VrefForFlaps(double, int) { return {}; }
double VrefAtCurrentWeight(int) { return {}; }
double FlapManeuverSpeed(double, int) { return {}; }
double FlapsUpManeuverSpeed(double) { return {}; }
double LowSpeedBuffetSpeed(double) { return {}; }
double HighSpeedBuffetSpeed(double) { return {}; }
int HoldingSpeed(int) { return {}; }
double MaxRateClimbSpeed() { return {}; }
double MaxAngleClimbSpeed() { return {}; }
void TakeoffTrimTable() {}

TargetSpeed ComputeTargetSpeed(const TargetSpeedQuery&) { return {}; }

void StartUplink(Side, UplinkKind) {}
void LoadUplink(Side, UplinkKind) {}
void RequestWindUplink() {}
std::string CruiseLevelText() { return {}; }
