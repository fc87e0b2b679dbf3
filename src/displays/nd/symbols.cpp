/*
 * Draws the shapes and texts that the layers of the navigation display have in common, each
 * straight onto the canvas that the caller passes. Apart from the place outlines, which are built
 * on first use and then kept, nothing is remembered between calls. Coordinates are pixels with y
 * growing downwards, and what is drawn later covers what was drawn earlier, so black grounds go
 * down before their text. Positions that depend on the display's layout are looked up by
 * nd.layout.
 */
#include "displays/nd/symbols.h"

#include <cmath>

#include "common/numeric.h"
#include "common/text.h"

namespace {

// From the start of one dash to the start of the next: dashes of 6 begin at 0, 9.5 and 19, with
// gaps of 3.5.
constexpr double kDashPitch = 9.5;
constexpr double kFlagTextSize = 14;

// Six of the twelve corners are those of a hexagon, and the outline runs along three of its sides.
// The other three sides are open; the VorDme symbol adds exactly those to complete the hexagon.
Path DmeOutline() {
    return Polygon({{-5, 0},
                    {-8.5, -2},
                    {-6, -6.5},
                    {-2.5, -4.5},
                    {2.5, -4.5},
                    {6, -6.5}, //
                    {8.5, -2},
                    {5, 0},
                    {2.5, 4.5},
                    {2.5, 8.5},
                    {-2.5, 8.5},
                    {-2.5, 4.5}});
}

// Outlines are centred on the origin, so that one stored path can be moved to any place. Kinds
// without a case of their own get the small triangle.
Path PlaceOutline(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Airport: return Circle({}, 6);
        case SymbolKind::Vor: return Polygon({{-6.75, 0}, {-3, -6.75}, {3, -6.75}, {6.75, 0}, {3, 6.75}, {-3, 6.75}});
        case SymbolKind::Dme: return DmeOutline();
        case SymbolKind::VorDme:
            return DmeOutline()
                .Add(Polyline({{-5, 0}, {-2.5, -4.5}}))
                .Add(Polyline({{2.5, -4.5}, {5, 0}}))
                .Add(Polyline({{2.5, 4.5}, {-2.5, 4.5}}));
        default: return Polygon({{0, -4}, {4.5, 1.5}, {-4.5, 1.5}});
    }
}

} // namespace

SymbolKind MapSymbolOf(const NavaidRecord& navaid) {
    // The first letter is tested before the length, so a type of four letters that starts with D
    // still gives Dme.
    if (navaid.type.starts_with('D')) return SymbolKind::Dme;
    return navaid.type.size() == 4 ? SymbolKind::VorDme : SymbolKind::Vor;
}

// A map holds up to a hundred of them, so each outline is built once.
void DrawMapPlace(Canvas& canvas, SymbolKind kind, std::string_view ident, Point at, Color color) {
    // The test relies on the order of the enumerators: a kind that is to be drawn must lie from
    // Airport to Coordinates.
    if (kind < SymbolKind::Airport || kind > SymbolKind::Coordinates) return;
    static const EnumArray<SymbolKind, Path> kOutlines = [] {
        EnumArray<SymbolKind, Path> outlines;
        for (SymbolKind each : kValuesOf<SymbolKind>) outlines[each] = PlaceOutline(each);
        return outlines;
    }();
    canvas.Stroke(kOutlines[kind].Moved(at), color);
    canvas.Text(ident, at + (kind == SymbolKind::Airport ? Point{3, 5} : Point{2, 3}), {12, color}, Anchor::TopLeft);
}

// Only 360 itself is turned into 0, so the angle has to come within 0 to 360: 359.4 gives "359"
// and 359.6 gives "000".
std::string ThreeDigitDegrees(double degrees) {
    const int whole = ToInt(std::nearbyint(degrees));
    return Format("%03d", whole == 360 ? 0 : whole);
}

void DrawDashes(Canvas& canvas, const DashRow& row, Color color) {
    Point from = row.start;
    for (double length : row.lengths) {
        // A length of zero leaves a gap but still takes up its pitch, so {6, 0, 6} draws the first
        // and third dash. The unused places at the end of the array draw nothing for the same
        // reason.
        if (length > 0) canvas.Line(from, from + Point{length, 0}, color);
        from.x += kDashPitch;
    }
}

void DrawTextOnBlack(Canvas& canvas, std::string_view text, Point at, Font font, Anchor anchor) {
    canvas.Fill(canvas.TextBox(text, at, font.size, anchor), kBlack);
    canvas.Text(text, at, font, anchor);
}

void DrawBoxedAnnunciation(Canvas& canvas, std::string_view text, Point at, Font font, Anchor anchor) {
    Rect box = canvas.TextBox(text, at, font.size, anchor);
    box.height -= 1;
    canvas.Fill(box, kBlack);
    canvas.Text(text, at, font, anchor);
}

Point AlertLine(const NdFrameContext& nd, int line) {
    constexpr PerNdLayout<Point> kFirstLine{{{427, 160}, {427, 242}, {261, 242}}};
    return LinesBelow(kFirstLine[nd.layout] - Point{0, nd.vsdOffset}, line);
}

// The ground takes the given width, not that of the word, and reaches left from the right end: 55
// wide at x 427 blackens 372 to 427 for a full line's height.
void DrawAlertWord(Canvas& canvas, std::string_view word, Point rightEnd, double width, Color color) {
    canvas.Fill(Rect{rightEnd.x - width, rightEnd.y, width, kNdLineHeight}, kBlack);
    canvas.Text(word, rightEnd, {12, color}, Anchor::TopRight);
}

void DrawTerrainAlert(Canvas& canvas, const NdFrameContext& nd, Color color) {
    DrawAlertWord(canvas, "TERRAIN", AlertLine(nd, 0), 55, color);
}

void DrawOutlineFlag(Canvas& canvas, const NdFrameContext& nd, std::string_view text, Rect box, Point textCentre) {
    canvas.Stroke(box, nd.colors.amber);
    canvas.Text(text, textCentre, {kFlagTextSize, nd.colors.amber});
}

void DrawOpaqueFlag(Canvas& canvas, const NdFrameContext& nd, std::string_view text, Rect box, Point textCentre) {
    canvas.Fill(box, kBlack);
    DrawOutlineFlag(canvas, nd, text, box, textCentre);
}

void DrawUprightFlag(Canvas& canvas, const NdFrameContext& nd, std::string_view letters) {
    constexpr double kLetterPitch = 13;
    // Beside a map on the left the flag keeps to the map's own edge, since the instruments' strip covers the rest.
    constexpr PerNdLayout<double> kX{406, 415, 249};
    const double x = kX[nd.layout];
    const double middleY = nd.IsFullSize() ? nd.centre.y - 35 : nd.centre.y;
    canvas.Stroke(Rect{x - 9.5, middleY - 23, 16.5, 45}, nd.colors.amber);
    // The first letter stands one pitch above the middle, so three letters are centred: around 100
    // they stand at 87, 100 and 113. The box reaches from 77 to 122 and has no room for a fourth.
    double y = middleY - kLetterPitch;
    for (const char& letter : letters) {
        canvas.Text({&letter, 1}, {x, y}, {kFlagTextSize, nd.colors.amber});
        y += kLetterPitch;
    }
}

void DrawDeviationPointer(Canvas& canvas, const Path& shape, bool onScale, Color color) {
    if (onScale) {
        canvas.Fill(shape, color);
    } else {
        canvas.Stroke(shape, color);
    }
}

void DrawDeviationDot(Canvas& canvas, Point at, Color color) { canvas.Stroke(Circle(at, 4), color); }
