#pragma once

// The descent through the minimums, and through 2500 ft of radio height.
void UpdateMinimumsAlerts();
void UpdateRadioAltitudeAlert();

// Approaching the selected altitude, or leaving it.
void UpdateAltitudeAlert();
