#pragma once

#include "canvas/color.h"
#include "common/side.h"

// A CDU's colours at its present brightness. All are black until the palette is first computed.
struct CduPalette {
    Color green;
    Color white;
    Color cyan;
    Color magenta;
    Color grey;
    Color red;
    Color blue;
    Color amber;
};

const CduPalette& CduPaletteOf(Side cdu);
// The luminance runs from 0 to 240.
Color CduGrey(Side cdu, int luminance);

void ComputeCduPalette(Side cdu);
void ChangeCduBrightness(Side cdu, double change);
