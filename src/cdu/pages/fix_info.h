#pragma once

#include "state/cdu/page_numbers.h"
#include "state/route/fix_info.h"

// Both CDUs work on the same records, each at its own page.
inline FixInfoRecord& ShownFixInfo(Side cdu) { return g_FixInfo[g_FixPageNumber[cdu] - 1]; }
