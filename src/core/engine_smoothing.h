#pragma once

// These turn the engines' tokens, just read from the simulator, into what the cockpit indicates.
void SmoothEngineIndications();
void SmoothOilAndVibration();
