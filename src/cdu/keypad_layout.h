#pragma once

#include <array>

#include "canvas/geometry.h"
#include "cdu/gauges.h"

// Keys of one size in rows and columns.
template <int columnCount, int rowCount>
struct KeyGrid {
    std::array<int, columnCount> x;
    std::array<int, rowCount> y;
    Size key;

    constexpr Rect Box(int column, int row) const { return {{x[column], y[row]}, key}; }
};

// Where everything is on one of the CDU's gauges, in its pixels.
struct KeypadLayout {
    const char* nameSuffix;
    Size size;
    Rect screen;
    Rect popupArea;
    Rect typingBox;
    KeyGrid<2, 6> lineSelect;
    KeyGrid<5, 4> pageKeys;
    int menuKeyX;
    int execKeyX;
    KeyGrid<2, 1> brightness;
    KeyGrid<3, 4> digits;
    KeyGrid<5, 6> letters;
    Point keyShift = {}; // of all the keys
};

KeypadLayout KeypadLayoutOf(Side cdu, CduGaugeKind kind);
