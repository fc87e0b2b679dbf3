#pragma once

#include <variant>
#include <vector>

#include "canvas/color.h"
#include "canvas/geometry.h"
#include "canvas/image.h"

// A colour alone makes the displays' ordinary pen; {amber, 3} is a wider one.
struct Pen {
    static constexpr double kOrdinaryWidth = 1.5;

    Color color;
    double width;
    std::vector<double> dashes; // dash, gap, dash, ... in canvas units; none for a solid line

    Pen(Color penColor, double penWidth = kOrdinaryWidth) : color(penColor), width(penWidth) {}

    Pen Dashed(std::vector<double> lengths) const;
    // The same with lengths that count in widths of this pen.
    Pen DashedInWidths(std::vector<double> lengths) const;
};

// Repeats beyond its two ends.
struct LinearGradient {
    struct Stop {
        double position; // 0 at `from`, 1 at `to`
        Color color;
    };

    Point from;
    Point to;
    std::vector<Stop> stops;
};

// Runs from the centre of the ellipse in `box` to its edge.
struct RadialGradient {
    Rect box;
    Color center;
    Color edge;
};

// Tiles an image, one pixel to a unit, and moves with the transform.
struct Texture {
    SharedImage tile;
};

// Evenly spread single pixels, which neither scale nor turn.
struct Hatch {
    int percent;
    Color dots;
    Color background;

    Image Tile() const;
};

using Brush = std::variant<Color, LinearGradient, RadialGradient, Texture, Hatch>;

struct Font {
    double size; // the em, in canvas units
    Color color;

    Font(Coordinate auto em, Color textColor) : size(em), color(textColor) {}
};

// The point of a text's box that is put on the position given. In reading order, three to a row.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
