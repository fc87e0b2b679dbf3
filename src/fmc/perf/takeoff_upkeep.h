#pragma once

#include <optional>

// As entered on TAKEOFF REF, or else that of the route's departure runway.
std::optional<int> TakeoffRunwayHeading();

// Sets g_TakeoffTrim from the takeoff CG and the gross weight.
void TakeoffTrimTable();

// Works out those of V1, VR and V2 that the crew has not entered.
void UpdateTakeoffSpeeds();

// Ends the thrust selections that no longer hold, and posts "TAKEOFF SPEEDS DELETED" when entered speeds go with them.
void CheckTakeoffSpeedDeletion();
