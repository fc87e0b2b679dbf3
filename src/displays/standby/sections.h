#pragma once

#include "displays/common/flight_display.h"

// The sections of the standby display.

void DrawStandbyAttitude(const FlightDisplay& isfd);

void DrawStandbyTapes(const FlightDisplay& isfd);
void DrawStandbyTapeFlags(const FlightDisplay& isfd);
// Early in the initialisation: the flags stand on empty tapes.
void DrawEmptyStandbyTapes(const FlightDisplay& isfd);
