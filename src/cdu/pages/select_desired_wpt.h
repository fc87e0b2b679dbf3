#pragma once

#include "common/side.h"
#include "state/cdu/page_numbers.h"
#include "state/nav/candidates.h"

// The index into g_Candidates of a line, from 0, of that CDU's SELECT DESIRED WPT page. It may lie beyond the list.
inline int CandidateOnLine(Side cdu, int line) { return kCandidatesPerPage * (g_SelectWptPage[cdu] - 1) + line; }
