#pragma once

#include "cdu/line_select.h"
#include "common/side.h"
#include "nav/lookup.h"
#include "state/nav/candidates.h"
#include "state/pages/nav_options.h"
#include "state/route/pending_entry.h"

// Looks up the identifier in the scratchpad and gives its only place. Null when the entry is rejected as unknown, and
// when SELECT DESIRED WPT has taken it over.
const CandidateEntry* TakePlace(const LineSelect& select, SearchType type, SelectPurpose purpose);

// What the reference pages do with a place, whether it was the only one of its name or the crew chose it.

void SetRefNavPlace(Side cdu, const CandidateEntry& place);
void InhibitStation(NavInhibitSlot slot, const CandidateEntry& station);
void SetAlternate(int index, const CandidateEntry& airport);
