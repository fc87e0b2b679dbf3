#pragma once

#include <string>

#include "state/nav/lat_lon.h"
#include "state/route/route_leg.h"

// What the choice on SELECT DESIRED WPT completes. First and Second say which place of a place-bearing/place-bearing
// entry is ambiguous.
enum class SelectPurpose {
    None,
    RefNavData,
    NavInhibit,
    RteWaypoint,
    LegsWaypoint,
    LegsBearingDistance,
    LegsFirstPlace,
    LegsSecondPlace,
    FixIdent,
    FixBearingDistance,
    FixFirstPlace,
    FixSecondPlace,
    HoldIdent,
    HoldBearingDistance,
    HoldFirstPlace,
    HoldSecondPlace,
    Alternate,
};

// An entry that waits while the crew says which of several places its identifier means.
struct PendingEntry {
    SelectPurpose purpose = SelectPurpose::None;
    std::string text;                  // as typed
    int line = 0;                      // from 0: the LEGS line, the inhibit entry or the alternate
    LegTag insertAfter = LegTag::None; // of an RTE entry; None is the head of the route
    LatLon referencePosition;          // from which its lookups are ordered
    bool createsWaypoint = false;      // by a distance from a place; the LEGS page then turns to it

    double bearing = 0;  // degrees magnetic
    double distance = 0; // nm
    LatLon firstPlace;

    std::string secondIdent;
    double secondBearing = 0;
};

inline PendingEntry g_PendingEntry; // one for both CDUs

inline bool g_HoldAtMode = false; // the LEGS page offers HOLD AT

// A HOLD AT fix off the route, which waits for the LEGS line that places it.
inline bool g_HoldAtPending = false;
inline std::string g_HoldAtText;
inline LatLon g_HoldAtPosition;
