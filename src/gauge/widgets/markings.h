#pragma once

// What is printed on a panel.

#include <string>

#include "gauge/widget.h"

// The sheet of metal itself, with its fasteners.
void PaintPanelFace(const Easel& easel);
// A second one on top of it: a unit within the panel, or a cover plate.
Widget Plate(Rect box);

Widget Label(Point center, std::string text, double size = Easel::kLegendSize);
// A heading with a line to either side, over the controls that it belongs to.
Widget Bracket(Point left, double width, std::string title);
// A duct, pipe or bus of the panel's diagram.
Widget FlowLine(std::vector<Point> points);
