#pragma once

#include "common/side.h"
#include "state/displays/display_index.h"
#include "state/displays/nd_layout.h"

class Canvas;
class RouteList;

enum class NdRouteListKind { Active, Modified, ActiveOffset, ModifiedOffset };

// Draws one route under the clip and transform in force, and leaves both as they are.
void DrawNdRoute(Canvas& canvas, Side side, DisplayIndex display, NdRouteListKind kind, NdLayout layout);

// Drawing a route does this too, and then corrects the courses that follow a turn.
void RefreshShownCourses(RouteList& route);
