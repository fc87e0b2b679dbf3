#pragma once

#include <functional>
#include <optional>

#include "fmc/perf/uplink/wind_records.h"

struct FetchedWinds {
    bool valid = false;
    std::optional<WindUplinkList> list; // none leaves the earlier winds in place
};

// It carries copies of all that it needs, so a worker can run it without the module lock.
using WindFetch = std::function<FetchedWinds()>;

// For the waypoints of the active route, around the cruise altitude. The weather engine must be bound.
WindFetch AtmosphereQuery();

// From the file that the options name.
WindFetch WindFileReader();
