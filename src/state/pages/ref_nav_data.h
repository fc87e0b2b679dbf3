#pragma once

#include <string>

#include "common/side.h"
#include "state/nav/lat_lon.h"

enum class RefNavKind { None, Airport, Navaid, Waypoint };

// The place that REF NAV DATA shows. An identifier is empty until it is entered.
struct RefNavData {
    RefNavKind kind = RefNavKind::None;
    std::string waypointIdent;
    std::string airportIdent;
    std::string runwayIdent; // without "RW"
    std::string navaidIdent;
    std::string frequency;
    LatLon position = kNoPosition;
    double magVar = 0; // degrees, west positive
    int elevationFt = 0;
    int runwayLengthFt = 0;
};

inline PerSide<RefNavData> g_RefNavData{}; // by CDU
