#pragma once

#include "state/displays/display_index.h"
#include "state/displays/nd_layout.h"

class Canvas;

void DrawNavigationDisplay(Canvas& canvas, DisplayIndex display, Side efisSide, NdLayout layout);

// The two round-dial instruments beside a map that does not fill its display unit.
void DrawEfisMapSideStrip(Canvas& canvas, DisplayIndex display, Side efisSide);
