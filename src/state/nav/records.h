#pragma once

#include <string>
#include <vector>

#include "state/markers.h"
#include "state/nav/lat_lon.h"

struct NavaidRecord {
    std::string ident;
    std::string type; // "VOR", "VORD", "DME", "NDB", "ILS" ...
    LatLon position;
    std::string frequency; // "114.30", "375.00"
    char classCode = ' ';  // H high, L low, T terminal, U unrestricted, N NDB
};

struct AirportRecord {
    std::string ident;
    bool shown = false; // passes the navigation display's runway-length filter
    LatLon position;
};

struct RunwayEntry {
    std::string airport;
    std::string runway;     // "16L"
    int length = kNoValue;  // ft
    int heading = kNoValue; // degrees magnetic
    LatLon threshold;
    std::string ilsFrequency;
    int ilsCourse = kNoValue;
    // Only in the route's tables, for a runway that the database lists twice.
    std::string secondIlsFrequency;
    int secondIlsCourse = kNoValue;
    int elevation = kNoAltitude; // ft, of the threshold
};

struct FixRecord {
    std::string ident;
    LatLon position;
};

struct AirwayRecord {
    std::string name;
    std::vector<FixRecord> fixes; // in file order
};

// The map symbol of a place. The last three are points that only FIX INFO defines.
enum class SymbolKind { Airport, Ndb, VorDme, Vor, Dme, Waypoint, BearingDistance, Intersection, Coordinates };
