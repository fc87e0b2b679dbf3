#pragma once

// Looks for the weather engine and starts its radar; and stops and forgets it.
void BindWeatherConnector();
void ReleaseWeatherConnector();

// Aims the radar, runs predictive windshear and the self-test, and starts a worker for each stale picture.
void UpdateWeatherRadar();

// Levels the stored returns anew for the selected gain.
void SetRadarGainThresholds();
