#pragma once

#include "common/side.h"

// The keys of DEPARTURES and ARRIVALS. A row is an index into g_CduDataLineText.
void SelectDeparture(Side cdu, int row);
void SelectDepartureRunway(Side cdu, int row);
void SelectArrival(Side cdu, int row);
void SelectApproach(Side cdu, int row);

// Sets g_DepArrLineCounts and g_DepArrPageCount.
void CountDepArrEntries(Side cdu);

// The runway table index of the nth runway, from 1, that ARRIVALS lists; negative when there is none.
int DepArrLineToIndex(Side cdu, int n);
