#pragma once

#include <vector>

#include "gauge/gauge.h"

// Every gauge of every variant, in the order in which the simulator is given them. A gauge that is listed here gets
// its artwork painted by the build.
std::vector<Gauge> DescribeGauges();
