#pragma once

#include <optional>

#include "persistence/state_text.h"
#include "state/route/route_leg.h"

// A route leg as one line of a state file, without the prefix that some kinds of file give it.

void WriteLegLine(StateWriter& file, const RouteLeg& leg);

// The leg as the line has it: its course is still to be checked, and it has a name only if the line gives one.
struct SavedLeg {
    RouteLeg leg;
    std::optional<std::string> name;
};

// None for a line that is cut off.
std::optional<SavedLeg> ReadLegLine(StateReader& file);
