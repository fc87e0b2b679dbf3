#pragma once

// Passes the active waypoint when its time has come.
void SequenceLnavLegs();
