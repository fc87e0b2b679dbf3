#pragma once

#include "common/side.h"

enum class UplinkKind { CruiseWinds, DescentForecasts };

enum class UplinkState {
    None,
    Requested,
    Fetching,
    Fetched,
    Ready, // LOAD is offered
    Loading,
    Loaded, // into the pending modification; EXEC closes the uplink
};

inline PerSide<UplinkState> g_CrzWindUplinkState{};
inline PerSide<UplinkState> g_ForecastUplinkState{};
