#pragma once

#include "common/side.h"
#include "fmc/perf/uplink/wind_records.h"

// Both put the fetched winds into a modification, which that CDU begins unless it is pending.
void ApplyCruiseWindUplink(Side cdu, const WindUplinkList& list);
void ApplyDescentForecastUplink(Side cdu, const WindUplinkList& list);
