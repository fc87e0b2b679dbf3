#pragma once

#include "fmc/perf/prediction/flight_model.h"
#include "state/perf/path_points.h"

// What a run meets between the fixes, and the points that it leaves on the map. A null leg is the direct flight to the
// destination.

// Above the zero fuel weight; kNoValue when it has run out.
double PredictedFuelKg();

// Gives a point the distance, the time and the fuel at which the aircraft of the run is now.
void NoteProgress(VnavPseudoWaypoint& point);

// At the start of a run, and at its end.
void RewindPathPoints();
void EmptyUnusedPathPoints();

// The aircraft is on the descent profile already.
void DescendAtOnce(const RouteLeg& leg);

// Climbs to the STEP altitude once the aircraft has become light enough.
void ConsiderStepClimb(const RouteLeg* leg, const FlightModel::Step& step);

// The leg's fix has an altitude with the suffix S.
void StepAtWaypoint(const RouteLeg& leg, const FlightModel::Step& step);

// After each step.
void NoteFixInfoCrossings(const RouteLeg& leg, const FlightModel::Step& step);
void NotePhaseEvents(const RouteLeg* leg, const FlightModel::Step& step);
