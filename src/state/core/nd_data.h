#pragma once

#include <array>
#include <string>

#include "common/countdown.h"
#include "common/side.h"
#include "state/markers.h"
#include "state/nav/lat_lon.h"

// What the tick prepares for the navigation displays.
inline PerSide<double> g_NdMapUp{}; // degrees magnetic at the top of the map
inline bool g_WindShownLatch = false;

// Degrees by which a weak signal moves a bearing pointer.
inline PerSide<double> g_VorBearingWander{};
inline PerSide<double> g_AdfBearingWander{};

inline PerSide<Countdown> g_ModeFreqDisagreeDelay{};
inline PerSide<bool> g_ModeFreqDisagreeShown{};

inline bool g_TcasRaInhibit = false; // below 1000 ft
inline bool g_TcasTaInhibit = false; // below 500 ft

struct RunwaySymbol {
    std::string label;
    LatLon threshold;
    double heading = 0; // degrees magnetic
    double length = 0;  // ft
};

inline std::array<RunwaySymbol, 2> g_NdRunways{}; // of the departure and of the arrival

// The landing runway, as the vertical situation display draws it.
struct VsdRunway {
    LatLon threshold;
    double heading = kNoValue;   // degrees magnetic
    double length = 0;           // ft
    double elevation = 0;        // ft
    double pathAngle = kNoValue; // degrees, negative for a descent
};

inline VsdRunway g_VsdRunway;
inline bool g_VsdSwathEnabled = false; // not while low and near the origin or the destination
