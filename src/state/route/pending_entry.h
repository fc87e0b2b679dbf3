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

// A leg to be found again by its tag. A hold carries the tag of its fix and follows it, so the tag alone does not say
// which of the two is meant: `rank` counts the legs of that tag before it.
struct LegPlace {
    LegTag tag = LegTag::None;
    int rank = 0;
};

// An entry that waits while the crew says which of several places its identifier means.
struct PendingEntry {
    SelectPurpose purpose = SelectPurpose::None;
    std::string text;             // as typed
    int line = 0;                 // from 0: the LEGS line, the inhibit entry or the alternate
    LegPlace insertAfter;         // of an RTE entry; no tag is the head of the route
    LatLon referencePosition;     // from which its lookups are ordered
    bool createsWaypoint = false; // by a distance from a place; the LEGS page then turns to it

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
