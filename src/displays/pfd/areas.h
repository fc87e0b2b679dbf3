#pragma once

#include "displays/common/approach_source.h"
#include "displays/common/flight_display.h"

// The areas of the primary flight display, a file to each.

// Everything on and around the sphere, the next five among it.
void DrawPfdAttitude(const FlightDisplay& pfd);
void DrawPfdAngleOfAttack(const FlightDisplay& pfd);
void DrawPfdDeviations(const FlightDisplay& pfd, const ApproachSource& source);
void DrawPfdRisingRunway(const FlightDisplay& pfd, const ApproachSource& source);
void DrawPfdRadioAltitude(const FlightDisplay& pfd);
void DrawPfdMinimums(const FlightDisplay& pfd);

void DrawPfdAltitudeTape(const FlightDisplay& pfd);
void DrawPfdAltitudeReadouts(const FlightDisplay& pfd);
void DrawPfdVerticalSpeed(const FlightDisplay& pfd);
void DrawPfdSpeed(const FlightDisplay& pfd);
void DrawPfdHeading(const FlightDisplay& pfd);
void DrawPfdModes(const FlightDisplay& pfd);
