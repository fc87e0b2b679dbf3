#pragma once

// The DU loop test and the DU optical test, which a CDU's maintenance pages put on all six display units.

#include "state/displays/display_index.h"

class Canvas;

bool DisplayTestRunning();
void DrawDisplayTest(Canvas& canvas, DisplayIndex display);
