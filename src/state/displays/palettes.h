#pragma once

#include "canvas/color.h"
#include "state/displays/display_index.h"

// A display's colours at its present brightness. All are black until the palette is first built.
struct DisplayPalette {
    Color white;
    Color grey;
    Color darkGrey;
    Color skyBlue;
    Color groundBrown;
    Color green;
    Color darkGreen;
    Color amber;
    Color dimAmber;
    Color magenta;
    Color dimMagenta;
    Color red;
    Color darkRed;
    Color blue;
    Color yellow;
    Color cyan;
};

inline EnumArray<DisplayIndex, DisplayPalette> g_DisplayPalette{};
