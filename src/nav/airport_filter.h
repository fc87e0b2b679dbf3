#pragma once

// Marks the airports whose runways are long enough for the navigation display. Meant for every tick: it does its work
// the first time, and when the minimum length has changed.
void UpdateAirportRunwayFilter();

// Once the airports and runways are loaded, so that the filter's first run need not go through the runways.
void IndexRunwayLengths();

// Fills g_NearestAirports.
void LoadNearestAirportsAsAlternates();
