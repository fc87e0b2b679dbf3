#pragma once

#include <string>

#include "state/nav/nav_table.h"
#include "state/nav/records.h"

// The navigation database, loaded once per process. Every table is in file order.
inline NavTable<NavaidRecord, &NavaidRecord::ident, 25'000> g_NavaidDatabase;
inline NavTable<AirportRecord, &AirportRecord::ident, 20'000> g_AirportDatabase;
inline NavTable<RunwayEntry, &RunwayEntry::airport, 50'000> g_RunwayDatabase; // found by their airport
inline NavTable<AirwayRecord, &AirwayRecord::name, 15'000> g_AirwayDatabase;

// The loaded fixes, then the waypoints that DIRECT TO has added.
inline NavTable<FixRecord, &FixRecord::ident, 300'000> g_FixDatabase;
inline int g_FixDatabaseCount = 0; // how many of them were loaded

// The database's identification; empty unless all of it loaded.
inline std::string g_NavDataIdent;
inline std::string g_OpProgramIdent;
