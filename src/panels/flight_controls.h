#pragma once

void FlightControlYawDamperSwitchToggle();
