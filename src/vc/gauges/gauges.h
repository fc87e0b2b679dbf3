#pragma once

#include <vector>

#include "gauge/gauge.h"

// The gauges that exist for the 3D cockpit.

// "VC", which shows nothing and drives the link.
Gauge VcLinkGauge();

// "Click", a grid of mouse areas onto which the model maps its knobs and switches.
Gauge ClickGridGauge();

// The digits and lamps of each panel, from which the model takes its textures.
void AddTextureGauges(std::vector<Gauge>& gauges);

// The colour behind each panel's legends.
void AddBacklightGauges(std::vector<Gauge>& gauges);
