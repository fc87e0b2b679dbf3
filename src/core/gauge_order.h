#pragma once

#include <vector>

#include "platform/gauge_interface.h"

// Into the order in which the simulator is given them.
void SortGauges(std::vector<GaugeHeader*>& gauges);
