#pragma once

// Releases the call and test keys, and closes the guards that belong to no larger system.
void UpdateTestButtonTimers();
