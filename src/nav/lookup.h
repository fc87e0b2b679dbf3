#pragma once

#include <string_view>

#include "common/side.h"
#include "state/nav/lat_lon.h"
#include "state/nav/records.h"

enum class SearchType { Airports, Navaids, Fixes, All };

// Fill g_Candidates with the places of that identifier, nearest to the reference first, and set that CDU's SELECT
// DESIRED WPT pages. Without a valid reference, the aircraft is taken. False when there is no such place.
bool FindByIdent(Side cdu, std::string_view ident, LatLon reference);
bool FindByIdentAll(Side cdu, std::string_view ident, LatLon reference, SearchType type);

SymbolKind NavaidSymbolKind(std::string_view navaidType);
