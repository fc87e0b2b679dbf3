/*
 * Leaves weights, thrust limits, takeoff speeds, radio tuning and maintenance timers as they are.
 */
#include "fmc/perf/maintenance_timers.h"
#include "fmc/perf/radio_tuning.h"
#include "fmc/perf/upkeep.h"

void UpdateWeightsAndThrustLimits() {}
void UpdateComputedSpeedsAndAltitudes() {}
void UpdateTakeoffSpeeds() {}
void CheckTakeoffSpeedDeletion() {}
void AutoTuneRadios() {}
void UpdateMaintenanceTimers() {}
