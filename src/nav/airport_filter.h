#pragma once

// Marks the airports whose runways are long enough for the navigation display.
void StartAirportRunwayFilter();

// Fills g_NearestAirports.
void LoadNearestAirportsAsAlternates();
