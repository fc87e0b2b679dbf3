/*
 * Takes the radar knobs' steps and the request for a test without any effect.
 */
#include "panels/weather_radar.h"

void WeatherRadarGainStep(Step) {}
void WeatherRadarModeStep(Step) {}
void WeatherRadarTiltStep(Step) {}
void StartRadarTest() {}
