/*
 * Paints one CDU screen: black first, then either the character cells of g_CduScreen or a
 * self-test pattern. DrawCells walks the grid, and DrawCell paints a cell in layers, the
 * reverse-video fill below and the ink above. The colour code of a cell decides more than its ink,
 * since it also marks boxes, degree signs and down arrows, which are drawn as shapes and not as
 * text.
 */
#include "cdu/draw_screen.h"

#include "canvas/canvas.h"
#include "cdu/palette.h"
#include "state/cdu/screen.h"
#include "state/persistence/options.h"
#include "state/sim/link.h"
#include "state/systems/equipment/autoflight.h"

namespace {

constexpr Rect kScreen{0, 0, 332, 244};
constexpr Size kCell{13.75, kScreen.height / kCduRows};
constexpr double kLargeFontSize = 19;
constexpr double kSmallFontSize = 15;
constexpr double kSmallTextDrop = 1.5; // both sizes stand on one baseline
constexpr double kFrameRise = 1.5;     // of a box or a reverse-video fill, which frame a capital
constexpr double kFillOverlap = 0.25;  // leaves no seam between two filled cells

constexpr int kGreyScaleLuminances[] = {0, 30, 60, 90, 120, 151, 181, 240};
constexpr int kCheckerboardSquares = 7;

bool IsReverse(CduColourCode code) { return IsOneOf(code, CduColourCode::Reverse, CduColourCode::ReverseDegree); }

// Without a colour screen all ink is green, except on reverse cells, where black stands out from
// the green fill. With one, the reverse codes reach the default and are white on grey; plain
// degree signs, boxes and arrows are white by the same default.
Color InkOf(Side cdu, CduColourCode code) {
    const CduPalette& palette = CduPaletteOf(cdu);
    if (!HasColourScreen(cdu)) return IsReverse(code) ? kBlack : palette.green;
    switch (code) {
        case CduColourCode::Green: return palette.green;
        case CduColourCode::Cyan: return palette.cyan;
        case CduColourCode::Magenta:
        case CduColourCode::MagentaDegree: return palette.magenta;
        case CduColourCode::Red: return palette.red;
        case CduColourCode::Blue: return palette.blue;
        case CduColourCode::Amber: return palette.amber;
        default: return palette.white;
    }
}

void DrawDegreeSign(Canvas& canvas, Rect box, CduSize size, Color ink) {
    const double left = box.Center().x - 2;
    // The large ring is 4 wide and centred. The small one is 3 wide from the same left edge, so it
    // sits half a unit left of centre, and it starts 3.5 lower.
    canvas.Stroke(Ellipse(size == CduSize::Large ? Rect{left, box.y + 0.5, 4, 4} : Rect{left, box.y + 4, 3, 3}), ink);
}

void DrawDownArrow(Canvas& canvas, Side cdu, Rect box, CduSize size, Color ink) {
    struct Shape {
        double stemTop, stemBottom, tip;
        Point barb;
    };
    constexpr Shape kLarge{-8, 3, 3, {5, -1}};
    constexpr Shape kSmall{-6, 2, 2, {3, -2}};
    constexpr Shape kSmallMonochrome{-8, 4, 2, {3, -2}};
    const Shape& arrow = size == CduSize::Large ? kLarge : HasColourScreen(cdu) ? kSmall : kSmallMonochrome;

    // The shapes are measured from this point, with y growing downwards: the large stem runs from
    // 8 above it to 3 below. The left barb is the right one with its x negated.
    const auto placed = canvas.Place(box.Center() + Point{0, kSmallTextDrop});
    canvas.Line({0, arrow.stemTop}, {0, arrow.stemBottom}, ink);
    canvas.Line({-arrow.barb.x, arrow.barb.y}, {0, arrow.tip}, ink);
    canvas.Line(arrow.barb, {0, arrow.tip}, ink);
}

void DrawCharacter(Canvas& canvas, Rect box, const CduCell& cell, Color ink) {
    if (IsOneOf(cell.character, ' ', '\0')) return;
    const bool small = cell.size == CduSize::Small;
    canvas.Text({&cell.character, 1}, box.Center() + Point{0, small ? kSmallTextDrop : 0},
                {small ? kSmallFontSize : kLargeFontSize, ink});
}

void DrawCell(Canvas& canvas, Side cdu, Rect box, const CduCell& cell) {
    // Just the fill and the box use the raised frame; characters, degree signs and arrows are
    // placed from the box as it was.
    const Rect frame = box.Moved({0, -kFrameRise});
    if (IsReverse(cell.colour)) {
        const CduPalette& palette = CduPaletteOf(cdu);
        // Has to come before the ink, which it would otherwise cover. For a cell 13.75 wide the
        // fill is 14.25, reaching 0.25 into the neighbour on either side.
        canvas.Fill(Rect{frame.x - kFillOverlap, frame.y, frame.width + 2 * kFillOverlap, frame.height},
                    HasColourScreen(cdu) ? palette.grey : palette.green);
    }
    const Color ink = InkOf(cdu, cell.colour);
    switch (cell.colour) {
        case CduColourCode::Box: return canvas.Stroke(frame, ink);
        case CduColourCode::Degree:
        case CduColourCode::ReverseDegree:
        case CduColourCode::MagentaDegree: return DrawDegreeSign(canvas, box, cell.size, ink);
        case CduColourCode::DownArrow: return DrawDownArrow(canvas, cdu, box, cell.size, ink);
        default: return DrawCharacter(canvas, box, cell, ink);
    }
}

void DrawCells(Canvas& canvas, Side cdu) {
    for (int row = 0; row < kCduRows; ++row) {
        for (int column = 0; column < kCduColumns; ++column) {
            const Rect box{{column * kCell.width, row * kCell.height}, kCell};
            DrawCell(canvas, cdu, box, g_CduScreen[cdu][row][column]);
        }
    }
}

void DrawGreyScale(Canvas& canvas, Side cdu) {
    // Eight bands of 30.5 add up to the full height of 244.
    Rect band{0, 0, kScreen.width, kScreen.height / std::size(kGreyScaleLuminances)};
    for (int luminance : kGreyScaleLuminances) {
        canvas.Fill(band, CduGrey(cdu, luminance));
        band.y += band.height;
    }
}

void DrawCheckerboard(Canvas& canvas, Color white) {
    constexpr Size kSquare{kScreen.width / kCheckerboardSquares, kScreen.height / kCheckerboardSquares};
    canvas.Fill(kScreen, white);
    for (int row = 0; row < kCheckerboardSquares; ++row) {
        // Starting at row % 2 shifts every second row by one square: columns 0, 2, 4 and 6 are
        // black in row 0, and 1, 3 and 5 in row 1. As seven is odd, all four corners are black.
        for (int column = row % 2; column < kCheckerboardSquares; column += 2) {
            canvas.Fill(Rect{column * kSquare.width, row * kSquare.height, kSquare.width + 1, kSquare.height + 1},
                        kBlack);
        }
    }
}

void DrawCduSelfTestPattern(Canvas& canvas, Side cdu) {
    const CduPalette& palette = CduPaletteOf(cdu);
    // Records the pattern that was drawn, apart from the one asked for. DrawCduScreen returns
    // early for a dark screen, so the record does not change then.
    g_CduTestPatternShown[cdu] = g_CduTestPattern[cdu];
    switch (g_CduTestPattern[cdu]) {
        case CduTestPattern::None: return;
        case CduTestPattern::Red: return canvas.Fill(kScreen, palette.red);
        case CduTestPattern::Green: return canvas.Fill(kScreen, palette.green);
        case CduTestPattern::Blue: return canvas.Fill(kScreen, palette.blue);
        case CduTestPattern::Amber: return canvas.Fill(kScreen, palette.amber);
        case CduTestPattern::Magenta: return canvas.Fill(kScreen, palette.magenta);
        case CduTestPattern::Cyan: return canvas.Fill(kScreen, palette.cyan);
        case CduTestPattern::White: return canvas.Fill(kScreen, palette.white);
        case CduTestPattern::GrayScale: return DrawGreyScale(canvas, cdu);
        case CduTestPattern::Checkerboard: return DrawCheckerboard(canvas, palette.white);
    }
}

} // namespace

void DrawCduScreen(Canvas& canvas, Side cdu) {
    canvas.Fill(kScreen, kBlack);
    // Leaves the screen black, and is tested before the pattern, so an unpowered CDU shows no
    // self-test either.
    if (!g_SimConnectOpen || g_CduUnpowered[cdu]) return;
    if (g_CduTestPattern[cdu] == CduTestPattern::None) {
        DrawCells(canvas, cdu);
    } else {
        DrawCduSelfTestPattern(canvas, cdu);
    }
}
