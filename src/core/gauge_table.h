#pragma once

#include <vector>

#include "gauge/gauge.h"

// Every gauge of every variant but the System gauge, in any order. A gauge that is listed here gets its artwork painted
// by the build.
std::vector<Gauge> DescribeGauges();
