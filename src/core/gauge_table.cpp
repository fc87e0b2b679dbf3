#include "core/gauge_table.h"

#include "displays/display_gauges.h"

std::vector<Gauge> DescribeGauges() {
    std::vector<Gauge> gauges;
    for (DisplayIndex display : kDisplayUnits) gauges.push_back(DisplayUnitGauge(display));
    return gauges;
}
