#pragma once

#include "common/side.h"

class Canvas;

// Draws g_CduScreen on a canvas of 332 by 244.
void DrawCduScreen(Canvas& canvas, Side cdu);
