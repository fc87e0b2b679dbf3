#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "canvas/canvas.h"

// Small figures and lettering that the flight instruments have in common.

// A coordinate that depends on whether the displays have their own font or the system's.
double ByFont(double withOwnFont, double withSubstitute);

struct StraightLine {
    Point from;
    Point to;
};
Path StraightLines(std::span<const StraightLine> lines);
Path StraightLines(std::initializer_list<StraightLine> lines);

// The figure together with its mirror image in the vertical line at `x`.
Path WithMirrorImage(const Path& half, double x = 0);

Path Rhombus(Point center, double halfWidth, double halfHeight);

struct DialPoint {
    double radius;
    double fromUpDeg;
};
// A pointer or a bug, given as it stands at the top of the dial, and turned by `angleDeg`.
Path DialPolygon(Point center, double angleDeg, std::initializer_list<DialPoint> corners);

// One below the other.
void DrawTextColumn(Canvas& canvas, std::initializer_list<std::string_view> texts, Point first, double spacing,
                    Font font, Anchor anchor = Anchor::Center);

// Centred, and condensed if it would touch the sides of the box.
void DrawTextWithin(Canvas& canvas, std::string_view text, Point at, Font font, Rect box);

struct FlagPlace {
    Rect box;
    Point textAt;
    double textSize;
    double letterSpacing = 0; // an upright flag has its letters this far below each other
};
void DrawBoxedFlag(Canvas& canvas, std::string_view text, const FlagPlace& place, Color color);

// Otherwise it is outlined.
void DrawFilledIf(Canvas& canvas, bool filled, Path shape, Pen pen);
