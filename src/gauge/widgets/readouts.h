#pragma once

#include <span>
#include <string>
#include <string_view>

#include "gauge/widget.h"

// The character that each code of a cell stands for, and the colour in which it glows.
struct CellStyle {
    std::string characters = "0123456789 -";
    LampColor color = LampColor::Amber;
};

// The dark glass behind a readout.
Widget Window(Rect box);
// One character, such as a sign; with the characters " ." or " :", a mark that comes and goes.
Widget Cell(Rect box, Reading code, CellStyle style = {});
// A row of cells that share the box, in a window of their own.
Widget DigitWindow(Rect box, std::span<const int> codes, CellStyle style = {});
// One of several glowing words.
Widget Words(Rect box, std::string_view words, Reading index, LampColor color = LampColor::Amber);
