#pragma once

#include <string_view>

#include "state/route/airports.h"

// A runway that the database lists twice has one entry with two ILS.
RunwayTable RunwaysInDatabaseOrder(std::string_view airport);

// The same, sorted by runway.
RunwayTable BuildRunwayTable(std::string_view airport);

// The first entry for that runway, or kNoValue.
int RunwayIndex(const RunwayTable& table, std::string_view runway);

// With its runway table, and with nothing chosen there yet. An empty text deletes the destination.
void SetDestination(Copy copy, std::string_view airport);

// The STAR, the approach, their transitions and the runway.
void ClearArrivalChoices(Copy copy, RouteEnd end);

// The ten lists of the shown route's origin and destination.
void ReadRouteProcedures();
