/*
 * Contributes no flight pages: the list is empty, so a caller must not index it.
 */
#include "cdu/page_table.h"

std::vector<CduPage> FlightPages() { return {}; }
