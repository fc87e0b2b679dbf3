#pragma once

#include "platform/gauge_interface.h"

// The gauge that shows nothing and runs everything: start-up, the tick and shutdown.
GaugeHeader& SystemGauge();
