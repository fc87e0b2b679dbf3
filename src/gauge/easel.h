#pragma once

// There is no artwork to load: each widget brings a function that paints it, and the build calls that function for
// every picture in every lighting.

#include <functional>
#include <string_view>

#include "canvas/canvas.h"

// In the order of the three element groups.
enum class Lighting { Day, Floodlit, Backlit };

enum class LampColor { Amber, Red, Green, Blue, DimBlue, White };

struct PanelColors {
    Color panel;
    Color edge;   // outlines and shadows
    Color legend; // lit from behind at night
    Color metal;
    Color knob;
    Color key;
    Color glass;  // of windows and dials
    double light; // how much falls on the panel, from 0 to 1

    // A paint as it looks in this light.
    Color Lit(Color paint) const { return Mix(kBlack, paint, light); }
};

const PanelColors& ColorsOf(Lighting lighting);
Color GlowOf(LampColor color);

// What a painter paints on, and which picture is wanted.
struct Easel {
    static constexpr double kLegendSize = 7.5;
    static constexpr double kNameSize = 6.5; // of a switch position

    Canvas& canvas;
    Rect box; // at the origin, in gauge pixels
    const PanelColors& colors;
    int frame = 0;

    // Centres lines, parted by '\n', in `area`, and makes them as small and as narrow as they must be to fit.
    void Write(std::string_view lines, Rect area, Color color, double size = kLegendSize) const;
    // The room that they take when they have all that they want.
    Size Measure(std::string_view lines, double size) const;
    // Writes a control's legend at the top of the box.
    void WriteTitle(std::string_view lines) const;
    static double TitleHeight(std::string_view lines);
    // What is left of the box for the control itself.
    Rect Below(std::string_view title) const;
};

using Painter = std::function<void(const Easel&)>;
