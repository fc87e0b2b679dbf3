#pragma once

#include <cstdint>

// Called by the weather engine on a thread of its own, without the module lock.
void RadarReturnCallback(int32_t rows, const uint8_t* intensities);
void ClearRadarReturns();

// Aims the radar, runs predictive windshear and the self-test, and starts a worker for each stale picture.
void UpdateWeatherRadar();

// Levels the stored returns anew for the selected gain.
void SetRadarGainThresholds();

// Points the antenna along the present heading, at the selected tilt.
void AimRadar();

void StartRadarTest();
