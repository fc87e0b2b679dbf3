#include "displays/dials/dials.h"
#include "displays/pfd/pfd.h"
#include "displays/standby/standby_display.h"

void DrawFma(Canvas&, DisplayIndex) {}
void DrawAirspeedDial(Canvas&, DisplayIndex, Side, DialLayout) {}
void DrawAttitudeDial(Canvas&, DisplayIndex, Side, DialLayout) {}
void DrawAltimeterDial(Canvas&, DisplayIndex, Side, DialLayout) {}
void DrawHeadingDial(Canvas&, DisplayIndex, DialLayout) {}
void DrawVerticalSpeedDial(Canvas&, DisplayIndex, DialLayout) {}
void DrawNavaidCornerReadouts(Canvas&, DisplayIndex, Side, DialLayout) {}

void DrawPfd(Canvas&, DisplayIndex, Side) {}

void UpdateStandbyInit() {}
void DrawStandbyDisplay(Canvas&) {}
