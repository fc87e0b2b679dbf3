#pragma once

#include <string>
#include <vector>

#include "state/nav/records.h"

// The navigation database, loaded once per process. Every table is in file order.
inline std::vector<NavaidRecord> g_NavaidDatabase;
inline std::vector<AirportRecord> g_AirportDatabase;
inline std::vector<RunwayEntry> g_RunwayDatabase;
inline std::vector<AirwayRecord> g_AirwayDatabase;
inline std::vector<FixRecord> g_FixDatabase; // the loaded fixes, then the waypoints that DIRECT TO has added
inline int g_FixDatabaseCount = 0;           // how many of them were loaded

// The database's identification; empty unless all of it loaded.
inline std::string g_NavDataIdent;
inline std::string g_OpProgramIdent;
inline std::string g_CoDataIdent;
