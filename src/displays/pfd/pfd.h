#pragma once

#include "state/displays/display_index.h"

class Canvas;

// The integrated primary flight display, with the settings of one side's EFIS control panel.
void DrawPfd(Canvas& canvas, DisplayIndex display, Side efisSide);
