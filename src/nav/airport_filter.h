#pragma once

// Marks the airports whose runways are long enough for the navigation display. Meant for every tick: it does its work
// the first time, and when the minimum length has changed.
void UpdateAirportRunwayFilter();

// Fills g_NearestAirports.
void LoadNearestAirportsAsAlternates();
