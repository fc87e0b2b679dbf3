#pragma once

#include "common/side.h"
#include "state/displays/display_index.h"
#include "state/displays/nd_layout.h"

class Canvas;

enum class NdRouteListKind { Active, Modified, ActiveOffset, ModifiedOffset };

// Draws one route under the clip and transform in force, and leaves both as they are.
void DrawNdRoute(Canvas& canvas, Side side, DisplayIndex display, NdRouteListKind kind, NdLayout layout);
