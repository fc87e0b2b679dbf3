#pragma once

#include <string>

#include "gauge/widget.h"

// Dark at 0, lit at 1. Without a legend it is a plain light.
Widget Lamp(Rect box, std::string legend, LampColor color, Reading lit);
// Dark at 0, and then each of the colours.
Widget Lamp(Rect box, std::string legend, std::vector<LampColor> colors, Reading state);
// Dark, dim blue or bright blue.
Widget ValveLamp(Rect box, std::string legend, Reading state);

// For a control beside a lamp, whose light it catches after dark. Its pictures are followed by the same ones lit.
Widget ShoneOn(Widget control, LampColor color, Reading lit);

// One of several legends behind the same lens. It is lit while that bit of the reading is set.
struct LampLegend {
    std::string text;
    LampColor color;
    int bit;
};

// The legends stand one below the other.
Widget SplitLamp(Rect box, std::vector<LampLegend> legends, Reading bits);
// The same under a clear guard, which is open while bit 0 is set.
Widget GuardedLamp(Rect box, std::vector<LampLegend> legends, Reading bits);
