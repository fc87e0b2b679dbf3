#pragma once

// One step of the whole aircraft, 18 times a second; it goes on while the simulator is paused. The order matters: each
// step sees what those before it did on this tick, and what those after it did on the last.
void Tick();
