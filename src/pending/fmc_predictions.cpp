/*
 * Begins no prediction run: StartPredictionRun returns false, and the other steps leave the route
 * and messages alone.
 */
#include "fmc/perf/constraint_propagation.h"
#include "fmc/perf/message_conditions.h"
#include "fmc/perf/predictions.h"
#include "fmc/perf/rta.h"

bool StartPredictionRun() { return {}; }
void ContinuePredictionRun() {}
void PropagateSpeedConstraints() {}
void MarkLastApproachLeg() {}
void UpdateRta() {}
void UpdateFmcMessageConditions() {}
