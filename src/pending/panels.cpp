/*
 * Leaves the yaw damper switch and the start positions as they are.
 */
#include "panels/flight_controls.h"
#include "panels/start_positions.h"

void FlightControlYawDamperSwitchToggle() {}
void SetVariantStartPositions() {}
