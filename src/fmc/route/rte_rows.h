#pragma once

#include <vector>

#include "state/route/route_list.h"

inline constexpr int kRteRowsPerPage = 5;

// A row of the RTE pages: an airway or a procedure fills one, whatever the number of its legs.
struct RteRow {
    RouteLeg* first; // gives the VIA
    RouteLeg* last;  // gives the TO
};

// Whether a leg lies within an airway or a procedure, with more of the same after it.
bool ContinuesVia(const RouteLeg& leg);

std::vector<RteRow> RteRows(RouteList& route);
