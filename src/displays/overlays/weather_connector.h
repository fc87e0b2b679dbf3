#pragma once

// Looks for the weather engine among the loaded modules and starts its radar.
void BindWeatherConnector();

// Stops the radar and forgets the engine.
void ReleaseWeatherConnector();

// Points the engine's radar along the present heading, at the selected tilt. Does nothing without an engine.
void SendRadarParameters();
