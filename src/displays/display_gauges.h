#pragma once

#include "gauge/gauge.h"
#include "state/displays/display_index.h"

// The gauge of one of the six display units.
Gauge DisplayUnitGauge(DisplayIndex display);

// Fills the screen of one instance: with the picture when it is the one that shows, else with black.
void PresentDisplay(DisplayIndex display, Element& screen, const GaugeHeader& instance);
