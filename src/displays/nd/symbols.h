#pragma once

// The symbols and kinds of text that several layers of the navigation display use.

#include <array>
#include <string>
#include <string_view>

#include "displays/nd/frame.h"
#include "state/nav/records.h"

// The three kinds that the map tells apart among its own navaids.
SymbolKind MapSymbolOf(const NavaidRecord& navaid);
void DrawMapPlace(Canvas& canvas, SymbolKind kind, std::string_view ident, Point at, Color color);

// Rounded, with north as "000".
std::string ThreeDigitDegrees(double degrees);

// Stands for the digits of a readout that has no value.
struct DashRow {
    Point start;
    std::array<double, 6> lengths{6, 6, 6};
};
void DrawDashes(Canvas& canvas, const DashRow& row, Color color);

// Annunciations stand in columns of lines.
inline constexpr double kNdLineHeight = 14;
constexpr Point LinesBelow(Point first, int lines) { return {first.x, first.y + lines * kNdLineHeight}; }

// On a black ground of the text's size, and on one that leaves the next line of a column alone.
void DrawTextOnBlack(Canvas& canvas, std::string_view text, Point at, Font font, Anchor anchor = Anchor::TopLeft);
void DrawBoxedAnnunciation(Canvas& canvas, std::string_view text, Point at, Font font, Anchor anchor = Anchor::TopLeft);

// The right end of a line in the column of alerts at the map's right edge.
Point AlertLine(const NdFrameContext& nd, int line);
void DrawAlertWord(Canvas& canvas, std::string_view word, Point rightEnd, double width, Color color);
void DrawTerrainAlert(Canvas& canvas, const NdFrameContext& nd, Color color);

// Failure flags: an amber outline, the same on black, and the upright one of three letters beside the compass.
void DrawOutlineFlag(Canvas& canvas, const NdFrameContext& nd, std::string_view text, Rect box, Point textCentre);
void DrawOpaqueFlag(Canvas& canvas, const NdFrameContext& nd, std::string_view text, Rect box, Point textCentre);
void DrawUprightFlag(Canvas& canvas, const NdFrameContext& nd, std::string_view letters);

// A deviation pointer is hollow at the end of its travel.
void DrawDeviationPointer(Canvas& canvas, const Path& shape, bool onScale, Color color);
void DrawDeviationDot(Canvas& canvas, Point at, Color color);
