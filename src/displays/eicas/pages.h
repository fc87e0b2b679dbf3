#pragma once

#include "state/displays/display_index.h"

class Canvas;

// The engine and system pages. The display chooses the palette.

// The PFD/ND format.
void DrawEnginePrimaryFuelUsed(Canvas& canvas, DisplayIndex display);
void DrawEngineCompact(Canvas& canvas, DisplayIndex display);
void DrawEngineSecondaryPage(Canvas& canvas, DisplayIndex display);
void DrawSystemsPage(Canvas& canvas, DisplayIndex display);

// The EFIS/MAP format has everything on one page.
void DrawEngineFullFormat(Canvas& canvas, DisplayIndex display);
