#pragma once

#include "canvas/color.h"
#include "state/displays/display_index.h"

// Hue, saturation and luminance run from 0 to 240. The brightness, 0 to 1, scales the luminance.
Color HslToRgb(int hue, int saturation, int luminance, double brightness);

// From the display's brightness knob and, in the 3D cockpit, the time of day.
void BuildPalette(DisplayIndex display);
void BuildAllPalettes();
