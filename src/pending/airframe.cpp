#include "airframe/engine_model.h"

double ComputeN1(double, const FlightCondition&) { return 0; }
double ComputeN2(double, const FlightCondition&) { return 0; }
double SolveLeverForN1(double, const FlightCondition&) { return 0; }
double ComputeNetThrust(double, const FlightCondition&) { return 0; }
