#pragma once

// Every kind of row that a gauge's table can have. A box is {x, y, width, height} in gauge pixels, and holds the
// control with its legend and position names. A legend breaks its lines at '\n'; position names are parted by '|' and
// run in the order of the reading's values.

#include "gauge/gauge.h"
#include "gauge/widgets/dials.h"
#include "gauge/widgets/elements.h"
#include "gauge/widgets/keys.h"
#include "gauge/widgets/knobs.h"
#include "gauge/widgets/lamps.h"
#include "gauge/widgets/levers.h"
#include "gauge/widgets/markings.h"
#include "gauge/widgets/readouts.h"
#include "gauge/widgets/toggles.h"
