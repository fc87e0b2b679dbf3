#pragma once

#include <string>

#include "common/enum_array.h"
#include "state/nav/lat_lon.h"

// NAV OPTIONS: what the FMC may use to update its position.

// The two entries of the DME INHIBIT line and the two of the VOR INHIBIT line.
enum class NavInhibitSlot { DmeLeft, DmeRight, VorLeft, VorRight };

struct InhibitedStation {
    std::string ident; // empty: none
    LatLon position = kNoPosition;
};

inline EnumArray<NavInhibitSlot, InhibitedStation> g_NavInhibit{};
inline bool g_DmeUpdate = true;
inline bool g_VorUpdate = true;
inline bool g_GpsUpdate = true;
