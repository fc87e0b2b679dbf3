#include "panels/efis.h"
#include "panels/flight_controls.h"
#include "panels/start_positions.h"

void CopyEfisToOtherSide(Side) {}
void FlightControlYawDamperSwitchToggle() {}
void SetVariantStartPositions() {}
