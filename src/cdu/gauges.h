#pragma once

#include "common/side.h"
#include "gauge/gauge.h"

// A CDU comes in three sizes: for its pop-up window and the 3D cockpit, for the IFR panels, and for the throttle
// quadrant.
enum class CduGaugeKind { Standard, Ifr, Throttle };

Gauge CduGauge(Side cdu, CduGaugeKind kind);
