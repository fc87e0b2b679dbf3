#pragma once

#include <array>
#include <string>

#include "common/countdown.h"
#include "state/markers.h"
#include "state/nav/lat_lon.h"
#include "state/nav/records.h"
#include "state/route/route_leg.h"

// Where the active route crosses a radial or a distance circle of a fix.
struct FixInfoRadial {
    double radial = kNoValue; // degrees
    bool radialEntered = false;
    double distance = kNoValue; // nm
    bool distanceEntered = false;

    LatLon crossing;
    LegTag leg = LegTag::None;      // on which the crossing lies
    double distToLeg = kNoValue;    // nm from the crossing to that leg's fix
    double distanceToGo = kNoValue; // nm along the route
    int eta = kNoValue;             // seconds to go
    int altitude = kNoAltitude;     // ft
};

struct FixInfoRecord {
    std::string fixName;  // as entered; empty while the record is not in use
    std::string fixLabel; // as shown
    SymbolKind symbolKind = SymbolKind::Airport;
    LatLon position;
    double bearingFromFix = kNoValue;  // of the aircraft, degrees magnetic
    double distanceFromFix = kNoValue; // nm
    std::array<FixInfoRadial, 3> entries{};

    FixInfoRadial abeam;
    bool abeamShown = false;
    Countdown abeamDelay;
};

inline std::array<FixInfoRecord, 6> g_FixInfo{}; // one for each FIX INFO page
