#pragma once

// Takes the start positions from the simulator and registers the exterior model's variables.
void RegisterExteriorVars();

// Moves spoilers, flaps, gear, reversers, doors and wipers by one tick, and writes them and the lights to the model.
void UpdateExteriorVars();
