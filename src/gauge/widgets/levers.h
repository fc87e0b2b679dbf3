#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gauge/widget.h"

// A lever in an upright slot, with its detents named beside it from the top down.
Widget Lever(Rect box, std::string legend, std::string_view names, Reading detent);

struct LeverMark {
    double value;
    std::string name;
};

// The same for one that can stand anywhere between its first and last mark.
Widget SlidingLever(Rect box, std::string legend, std::vector<LeverMark> marks, Reading value);

// In, pulled, turned left and turned right at 0, 2, 4 and 6, and lit at the odd numbers above them.
Widget FireSwitchHandle(Rect box, std::string legend, Reading shown);
