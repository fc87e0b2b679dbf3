#pragma once

#include "nav/winds.h"
#include "state/route/route.h"

// After an entry that may have changed a cruise wind, or the legs that take one over.
inline void PropagateShownCruiseWinds() {
    PropagateCruiseWinds(Route(CopyInUse(g_RouteActivated && g_RouteModPending)));
}
