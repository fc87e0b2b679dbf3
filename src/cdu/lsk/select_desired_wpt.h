#pragma once

#include "common/side.h"
#include "state/nav/candidates.h"
#include "state/pages/nav_options.h"

// What the reference pages do with a place, whether it was the only one of its name or the crew chose it.

void SetRefNavPlace(Side cdu, const CandidateEntry& place);
void InhibitStation(NavInhibitSlot slot, const CandidateEntry& station);
void SetAlternate(int index, const CandidateEntry& airport);
