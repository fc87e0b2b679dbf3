#pragma once

// Passes the active waypoint now: its leg becomes the FROM record of each route, and pointers to it no longer hold. A
// hold is entered instead, until its exit is armed.
void ResetLegTransition();
