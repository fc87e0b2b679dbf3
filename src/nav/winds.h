#pragma once

#include "state/route/route_list.h"

void UpdateWindAndDrift();

// Gives every cruise leg without a wind of its own the last one entered before it. True when a leg's wind changed.
bool PropagateCruiseWinds(RouteList& route);

// The forecast along the leg's course, blended into the present wind nearby. Positive for a tailwind; 0 without a leg.
double LegTailwindComponent(const RouteLeg* leg, double distanceAheadNm, double altitudeFt, double lowestAltitudeFt,
                            LegPhase phase);

// These work on the forecast table that the DES FORECASTS page shows.
void InsertForecastLevel(int altitudeFt);
void DeleteForecastLevel(int index);
