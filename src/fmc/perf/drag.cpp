/*
 * Scales the clean aircraft's drag by the crew's factor: 0.02 adds 2 percent.
 */
#include "fmc/perf/drag.h"

#include "airframe/aerodynamics.h"
#include "state/pages/perf_factors.h"

double DragTable(double altitudeFt, double casKt, double weightLb) {
    return CleanDragLbf(Variant(), altitudeFt, casKt, weightLb) * (1 + g_DragFactor);
}
