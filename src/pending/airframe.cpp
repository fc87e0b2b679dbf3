/*
 * Answers 0 for N1, N2, lever and net thrust whatever the arguments, so a caller cannot divide by
 * these results.
 */
#include "airframe/engine_model.h"

double ComputeN1(double, double, const Air&) { return 0; }
double ComputeN2(double, double, const Air&) { return 0; }
double SolveLeverForN1(double, double, const Air&) { return 0; }
double ComputeNetThrust(double, double, const Air&) { return 0; }
