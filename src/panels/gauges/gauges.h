/*
 * Declares the functions that build the cockpit's gauges, grouped by subject so that a caller can
 * gather them in one list. Those in this folder's sources add to the end of the vector they are
 * given and leave what is already there alone, so the order of the calls becomes the order of the
 * list.
 */
#pragma once

// The tables of the cockpit's panels. Their actions are in the folder above.

#include <vector>

#include "gauge/gauge.h"

void AddElectricalGauge(std::vector<Gauge>& gauges);
void AddAirSystemGauges(std::vector<Gauge>& gauges);
// Appends one gauge, as AddIrsGauge does, whereas AddFireGauges and others add several in one
// call.
void AddFuelGauge(std::vector<Gauge>& gauges);
void AddAntiIceGauges(std::vector<Gauge>& gauges);
void AddFlightControlGauges(std::vector<Gauge>& gauges);
void AddEngineGauges(std::vector<Gauge>& gauges);
void AddCabinGauges(std::vector<Gauge>& gauges);
void AddLightGauges(std::vector<Gauge>& gauges);
void AddRecorderGauges(std::vector<Gauge>& gauges);

void AddEfisGauges(std::vector<Gauge>& gauges);
void AddMcpGauges(std::vector<Gauge>& gauges);
void AddDisplayControlGauges(std::vector<Gauge>& gauges);
void AddBrightnessGauges(std::vector<Gauge>& gauges);
void AddIndicatorGauges(std::vector<Gauge>& gauges);
void AddIrsGauge(std::vector<Gauge>& gauges);
void AddRadioGauges(std::vector<Gauge>& gauges);
void AddTransponderGauges(std::vector<Gauge>& gauges);
void AddAudioGauges(std::vector<Gauge>& gauges);
void AddClockGauges(std::vector<Gauge>& gauges);
void AddStandbyHorizonGauges(std::vector<Gauge>& gauges);
void AddStandbyAltimeterGauges(std::vector<Gauge>& gauges);
void AddRmiGauges(std::vector<Gauge>& gauges);
void AddGearGauges(std::vector<Gauge>& gauges);
// Calling one of these twice on the same vector would add its gauges twice, as nothing looks for
// duplicates.
void AddFireGauges(std::vector<Gauge>& gauges);
void AddControlStandGauges(std::vector<Gauge>& gauges);
void AddWarningGauges(std::vector<Gauge>& gauges);
void AddAuxFuelGauges(std::vector<Gauge>& gauges);
void AddWeatherRadarGauge(std::vector<Gauge>& gauges);
void AddYokeGauge(std::vector<Gauge>& gauges);
void AddWindowGauges(std::vector<Gauge>& gauges);
