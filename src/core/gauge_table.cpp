#include "core/gauge_table.h"

std::vector<Gauge> DescribeGauges() { return {}; }
