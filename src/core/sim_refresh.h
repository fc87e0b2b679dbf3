#pragma once

enum class Refresh {
    First, // nothing is smoothed, and afterwards no value counts as changed
    Tick,
};

// Reads the simulator's token and named variables into state/sim/, with the failures of our own equipment applied.
void RefreshSimVariables(Refresh refresh);
