#pragma once

// What the executive keeps current on every tick, in the order in which it calls them.

// Fuel and weights, temperatures, the N1 limits and their mode, and the CRZ page's level changes.
void UpdateWeightsAndThrustLimits();
// The ECON, LRC and engine-out speeds, the speed ceiling, and the OPT and MAX altitudes.
void UpdateComputedSpeedsAndAltitudes();
