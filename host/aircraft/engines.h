#pragma once

#include "host/aircraft/variables.h"
#include "state/sim/fuel.h"

// The simulator's two engines and its APU. Their whole state lies in the variables.

namespace host {

// The tank that the engine burns from.
Tank SelectedTank(const Variables& variables, Side engine);

// Both engines at once, settled at idle or cold.
void SetEnginesRunning(Variables& variables, bool running);

// One tick.
void StepEngines(Variables& variables);

} // namespace host
