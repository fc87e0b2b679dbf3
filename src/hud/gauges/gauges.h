#pragma once

#include <vector>

#include "gauge/gauge.h"

// The display itself, its control panel and its annunciator.
void AddHudGauges(std::vector<Gauge>& gauges);
