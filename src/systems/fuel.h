/*
 * Declares the per-tick update of pumps, valves, feed and fuel lights.
 */
#pragma once

void UpdateFuelSystem();
