/*
 * Stores the flight's recent values and works out its path angle.
 */
#pragma once

void RecordFlightHistory();
void ComputeFlightPathAngle();
