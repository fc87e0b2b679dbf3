#pragma once

#include "common/side.h"
#include "state/sim/fuel.h"

// The tank whose pumps win on that side's manifold. Without any pressure there, its own main tank feeds by suction.
Tank FeedTank(Side side);
