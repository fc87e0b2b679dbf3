#pragma once

#include <string_view>

#include "state/route/procedures.h"

// A missing file leaves the list empty.
void ReadProcedureFile(ProcedureFileType type, std::string_view airport);

// Empties the list, and drops what was chosen from it.
void FreeProcedureList(ProcedureFileType type);
