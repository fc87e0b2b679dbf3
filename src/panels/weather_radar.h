/*
 * Declares the radar panel's knobs; a step against a stop changes nothing.
 */
#pragma once

#include "common/step.h"

void WeatherRadarGainStep(Step step);
void WeatherRadarModeStep(Step step);
void WeatherRadarTiltStep(Step step);
