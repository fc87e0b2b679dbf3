#pragma once

// The tables of the cockpit's panels. Their actions are in the folder above.

#include <vector>

#include "gauge/gauge.h"

void AddElectricalGauge(std::vector<Gauge>& gauges);
void AddAirSystemGauges(std::vector<Gauge>& gauges);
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
void AddYokeGauge(std::vector<Gauge>& gauges);
void AddWindowGauges(std::vector<Gauge>& gauges);
