#include "core/gauge_table.h"

#include "cdu/gauges.h"
#include "displays/display_gauges.h"

std::vector<Gauge> DescribeGauges() {
    std::vector<Gauge> gauges;
    for (DisplayIndex display : kDisplayUnits) gauges.push_back(DisplayUnitGauge(display));
    for (Side cdu : kSides) {
        for (CduGaugeKind kind : kValuesOf<CduGaugeKind>) gauges.push_back(CduGauge(cdu, kind));
    }
    return gauges;
}
