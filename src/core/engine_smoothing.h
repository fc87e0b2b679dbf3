#pragma once

// Turns the engine tokens that were just read into what the cockpit indicates, in place. Each token's previous value is
// the indication of the tick before.
void SmoothEngineIndications();

// Once a tick while the simulation runs: moves each engine along its start profile.
void UpdateEngineStartProgress();
