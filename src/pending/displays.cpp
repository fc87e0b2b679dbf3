/*
 * Draws no dials: each function returns with the canvas as it was, so what was drawn there before
 * remains.
 */
#include "displays/dials/dials.h"

void DrawAirspeedDial(Canvas&, DisplayIndex, Side, DialLayout) {}
void DrawAttitudeDial(Canvas&, DisplayIndex, Side, DialLayout) {}
void DrawAltimeterDial(Canvas&, DisplayIndex, Side, DialLayout) {}
void DrawHeadingDial(Canvas&, DisplayIndex, DialLayout) {}
void DrawVerticalSpeedDial(Canvas&, DisplayIndex, DialLayout) {}
void DrawNavaidCornerReadouts(Canvas&, DisplayIndex, Side, DialLayout) {}
