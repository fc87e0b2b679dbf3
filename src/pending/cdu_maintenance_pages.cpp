/*
 * Contributes no maintenance pages; each call returns a new, empty list.
 */
#include "cdu/page_table.h"

std::vector<CduPage> MaintenancePages() { return {}; }
