#pragma once

#include "state/displays/display_index.h"

class Canvas;

// The instruments of the round-dial style are either split over a pilot's two display units, or all on one.
enum class DialLayout { Split, Complete };

void DrawFma(Canvas& canvas, DisplayIndex display);
void DrawAirspeedDial(Canvas& canvas, DisplayIndex display, Side efisSide, DialLayout layout);
void DrawAttitudeDial(Canvas& canvas, DisplayIndex display, Side efisSide, DialLayout layout);
void DrawAltimeterDial(Canvas& canvas, DisplayIndex display, Side efisSide, DialLayout layout);
void DrawHeadingDial(Canvas& canvas, DisplayIndex display, DialLayout layout);
void DrawVerticalSpeedDial(Canvas& canvas, DisplayIndex display, DialLayout layout);

// The RDMI with its bearing pointers and DME readouts.
void DrawNavaidCornerReadouts(Canvas& canvas, DisplayIndex display, Side efisSide, DialLayout layout);
