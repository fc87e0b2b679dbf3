#pragma once

#include "host/aircraft/variables.h"

// The simulator's two engines and its APU. Their whole state lies in the variables.

namespace host {

// Both engines at once, settled at idle or cold.
void SetEnginesRunning(Variables& variables, bool running);

// One tick.
void StepEngines(Variables& variables);

} // namespace host
