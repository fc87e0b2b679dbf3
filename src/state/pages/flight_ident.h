#pragma once

#include <string>

#include "state/nav/lat_lon.h"

// The preflight entries that name the flight. They take effect at once and belong to no modification.

// POS INIT
inline std::string g_RefAirportIdent;
inline LatLon g_RefAirportPosition = kNoPosition;

// RTE
inline std::string g_CompanyRoute; // at most 12 characters
inline std::string g_FlightNumber; // at most 10 characters
