#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/route/procedures.h"

// One line of a procedure file, as it stands there.
struct ProcedureLine {
    std::string name;
    std::string runwayOrProcedure;
    ProcedureLeg leg;
};

// None for a line that lacks fields or is garbled. A STAR's line may leave out its runway.
std::optional<ProcedureLine> ParseProcedureLine(std::string_view text, bool runwayOptional);

// A leg whose fields are all empty: its numbers are 0, where those of a route leg hold markers.
ProcedureLeg BlankProcedureLeg();
