#pragma once

#include "fmc/perf/prediction/flight_model.h"

// The aircraft of a run has reached the leg's fix: leaves the predictions on the leg, and gives the leg to fly next,
// with g_PredDistanceToLeg set for it. That is the same leg while it holds there, and null after the last.
RouteLeg* PassFix(RouteLeg& leg, const FlightModel& model);

// Heads for the destination's runway. False when the route names none.
bool FlyDirectToDestination(LatLon from);
