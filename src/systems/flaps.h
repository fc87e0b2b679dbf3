#pragma once

// Load relief, keeping the lever and the simulator's handle in step, needles and leading edge lamps.
void UpdateFlaps();
