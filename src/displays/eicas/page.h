#pragma once

// The pieces that the engine and system pages are drawn from. Angles count clockwise from the right.

#include <string_view>

#include "canvas/canvas.h"
#include "common/side.h"
#include "state/displays/palettes.h"

// From the left engine's dials to the right one's.
inline Point EngineColumn(Side engine) { return {120 * Index(engine), 0}; }

struct Page {
    Page(Canvas& pageCanvas, DisplayIndex pageDisplay)
        : canvas(pageCanvas), display(pageDisplay), colors(g_DisplayPalette[pageDisplay]) {}

    void Label(std::string_view text, Point centre) const { canvas.Text(text, centre, {12, colors.cyan}); }
    // "N1" or "N2", with the number lowered.
    void SpoolLabel(std::string_view number, Point centreOfN) const;
    // "FF", or "FUEL" over "USED".
    void FuelFlowLabel(double x, double flowY, double usedY) const;

    void Digits(std::string_view text, Point topRight, Font font) const {
        canvas.Text(text, topRight, font, Anchor::TopRight);
    }
    // Black on a filled box.
    void InverseDigits(std::string_view text, Point topRight, double size, Rect box, Color fill) const;
    void BoxedOilQuantity(Side engine, Rect box, Point topRight, double size, Point lowAt, double lowSize) const;

    Canvas& canvas;
    DisplayIndex display;
    const DisplayPalette& colors;
};

struct RoundScale {
    void Band(double fromDeg, double sweepDeg, Pen pen) const;
    // Outwards from the scale; inwards for a negative length.
    void Tick(double deg, double length, Color color) const;
    void Numeral(std::string_view text, double deg, double atRadius) const;
    void Sector(double fromDeg, double sweepDeg, Color color) const;
    void Pointer(double deg, Pen pen, double beyondScale = 0) const;

    const Page& page;
    Point centre;
    double radius;
};

// The same on the full format and on the secondary page, but for its size.
void DrawN2Dial(const RoundScale& dial, double n2, double redLineLength);
