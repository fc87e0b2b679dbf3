#pragma once

// Moves the tests of the maintenance pages and the pushback on by one tick.
void UpdateMaintenanceTimers();
