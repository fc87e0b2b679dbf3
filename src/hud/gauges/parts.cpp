/*
 * The building blocks from which the display's symbols are made: text, outlines, digits, movers
 * and drums, along with symbols placed on the outside view. Painters draw in the coordinates of
 * their own picture, while boxes and origins are given in those of the display, and the functions
 * here convert between the two. World symbols all pass through WorldSprite, which sets their
 * common window and pivot. Digits all end in PaintHudDigit, so a picture number means the same in
 * a single cell, a row or a drum.
 */
#include "hud/gauges/parts.h"

#include <utility>

#include "hud/readouts.h"
#include "hud/symbology.h"
#include "state/sim/flight.h"

namespace {

constexpr Rect kWorldWindow{386, 362, 503, 340};
constexpr Point kWorldPivot{637, 421};
constexpr Size kUprightSymbolSize{260, 260};
// Boxes for words are as high as their capitals, while a font size also counts the space around
// them: a box 13 high takes text of size 15.86.
constexpr double kEmPerCapitalHeight = 1.22;

struct DigitFont {
    Size cell;
    double textSize;
    // The two sizes have different numbers for the minus, so a picture number is only meaningful
    // along with its size.
    int minus; // also the last picture
};

constexpr EnumArray<HudDigitSize, DigitFont> kDigitFonts{{
    {{10, 15}, kHudSmallText, kHudSmallMinus},
    {{14, 20}, kHudLargeText, kHudLargeMinus},
}};

void FillBoxWithText(const Easel& easel, std::string_view text) {
    WriteHudText(easel, text, easel.box.Center(), easel.box.height * kEmPerCapitalHeight, easel.box.width);
}

// Drawn one pixel in, so that the stroke is not cut off at the picture's edge.
void PaintOutline(const Easel& easel) { easel.canvas.Stroke(easel.box.Inset(1), kHudGreen); }

void PaintHatch(Canvas& canvas, Point center) {
    const Rect box = Rect::Around(center, 10, 16);
    canvas.Stroke(box, {kHudGreen, 1});
    const auto clip = canvas.ClipTo(box);
    // The lines slope down to the right at 45 degrees, so they start one box width above the top.
    // Starting at the top itself would leave the upper right corner empty. The clip removes what
    // sticks out.
    for (double y = box.y - box.width; y < box.Bottom(); y += 5) {
        canvas.Line({box.x, y}, {box.Right(), y + box.width}, {kHudGreen, 1});
    }
}

Widget WorldSprite(Size size, double restOffset, Painter paint, Reading x, Reading y, Reading bankDeg) {
    const auto paintFromBoresight = [=](const Easel& easel) {
        // The sprite turns about kWorldPivot, but figures are given from the boresight. The shift
        // by their difference puts a figure's (0, 0) on the boresight when all offsets are 0, and
        // restOffset moves it down from there.
        easel.canvas.Translate(easel.box.Center() + kHudBoresight - kWorldPivot + Point{0, restOffset});
        paint(easel);
    };
    // The factor -1 makes a positive bank angle turn the picture clockwise, as the horizon turns
    // when the aircraft banks left.
    return Sprite(kWorldWindow, kWorldPivot, {size, paintFromBoresight}, {std::move(x)}, {std::move(y)},
                  {std::move(bankDeg), -1});
}

} // namespace

void WriteHudText(const Easel& easel, std::string_view text, Point center, double size, double room) {
    easel.Write(text, Rect::Around(center, room, size), kHudGreen, size);
}

Widget HudLabel(Rect box, std::string text) {
    return StaticImage(box, [text](const Easel& easel) { FillBoxWithText(easel, text); });
}

// There are as many frames as words, and the reading is the position in the list. An empty word
// therefore serves as a blank state and must keep its place.
Widget HudWords(Rect box, std::vector<std::string> words, Reading index) {
    const auto paint = [words](const Easel& easel) { FillBoxWithText(easel, words[easel.frame]); };
    return Icon(box, static_cast<int>(words.size()), paint, std::move(index));
}

Widget HudOutline(Rect box) { return StaticImage(box, PaintOutline); }

Widget HudFlag(Point at, std::string text) {
    return StaticImage({at, {10 * text.size() + 10, 20}}, [text](const Easel& easel) {
        PaintOutline(easel);
        WriteHudText(easel, text, easel.box.Center(), kHudSmallText);
    });
}

// The figure is moved once, when the painter is made, and not at each painting.
Painter HudLines(Path figure, Point origin) {
    return [placed = figure.Moved(origin)](const Easel& easel) { easel.canvas.Stroke(placed, kHudGreen); };
}

// The origin is a point on the display. With the box at (633, 728) and the origin at (640, 744),
// the figure's (0, 0) falls at (7, 16) in the picture.
Widget HudFigure(Rect box, Point origin, Path figure) {
    return StaticImage(box, HudLines(std::move(figure), origin - box.TopLeft()));
}

// The empty bank reading is what keeps the symbol upright; HudHorizonSymbol differs by passing the
// bank.
Widget HudUprightSymbol(Path figure, Reading x, Reading y) {
    return WorldSprite(kUprightSymbolSize, 0, HudLines(std::move(figure), {}), std::move(x), std::move(y), {});
}

Widget HudHorizonSymbol(Size size, double restOffset, Painter paint, Reading x, Reading y) {
    return WorldSprite(size, restOffset, std::move(paint), std::move(x), std::move(y), IndicatorBankLeftDeg);
}

// Passes the addresses of the vector's offsets and not their values, so the symbol follows the
// vector.
Widget HudFlightPathSymbol(Path figure) { return HudUprightSymbol(std::move(figure), &g_HudFpv.x, &g_HudFpv.y); }

void PaintHudDigit(const Easel& easel, HudDigitSize size, int picture, Point center) {
    const DigitFont& font = kDigitFonts[size];
    // Numbers below kDigitBlank are the digits themselves, and the signs have numbers of their
    // own. The blank matches no branch and so leaves the cell empty.
    if (picture < kDigitBlank) {
        WriteHudText(easel, std::to_string(picture), center, font.textSize);
    } else if (picture == kHudPoint) {
        // The point is a dot below the middle of the cell, near the foot of the digits, and scales
        // with the text.
        easel.canvas.Fill(Circle(center + Point{0, 0.3 * font.textSize}, 0.09 * font.textSize), kHudGreen);
    } else if (picture == font.minus) {
        easel.canvas.Fill(Rect::Around(center, font.cell.width - 4, 2), kHudGreen);
    } else if (picture == kHudLargeHatch) {
        PaintHatch(easel.canvas, center);
    }
}

Widget HudFixedDigit(HudDigitSize size, Point at, int picture) {
    return StaticImage({at, kDigitFonts[size].cell},
                       [=](const Easel& easel) { PaintHudDigit(easel, size, picture, easel.box.Center()); });
}

Widget HudDigit(HudDigitSize size, Point at, Reading picture, int lastPicture) {
    const auto paint = [size](const Easel& easel) { PaintHudDigit(easel, size, easel.frame, easel.box.Center()); };
    // Pictures count from 0, so the number of frames is one more than the last picture. A caller
    // whose digits include a sign or a point must pass a lastPicture that reaches it.
    return Icon({at, kDigitFonts[size].cell}, lastPicture + 1, paint, std::move(picture));
}

Widget HudDigits(HudDigitSize size, Point at, std::span<const int> pictures, int lastPicture) {
    std::vector<Widget> cells;
    for (const int& picture : pictures) {
        // The loop variable is a reference, so this is the address of the element itself. The
        // array behind the span must live as long as the widget; a copy in the loop would leave a
        // dangling pointer.
        cells.push_back(HudDigit(size, at, &picture, lastPicture));
        at.x += kDigitFonts[size].cell.width;
    }
    return Group(std::move(cells));
}

Widget HudVerticalMover(Rect window, double height, Painter paint, HudRange range, Reading reading) {
    return MovingImage(window, {{window.width, height}, std::move(paint)}, {},
                       {.reading = std::move(reading), .minimum = range.minimum, .maximum = range.maximum});
}

Widget HudTapeScale(Rect window, Rect readout, double height, Painter paint, HudRange range, Reading reading) {
    Widget scale = HudVerticalMover(window, height, std::move(paint), range, std::move(reading));
    // Replaces the mover's mask with one that leaves out the readout's box, so the tape does not
    // run behind the digits. The box is first brought from display to window coordinates. This
    // needs the mover's first layer to have a mask.
    scale.layers.front().mask->paint = [hole = readout.Moved(Point{} - window.TopLeft())](const Easel& easel) {
        easel.canvas.FillOutside(hole, kBlack);
    };
    return scale;
}

Widget HudTrendArrows(Point upperAt, Point lowerAt, double longest, Reading up, Reading down) {
    // Each picture is twice as long as its window and has the arrow's tip in the middle.
    constexpr Size kWindow{9, 118};
    const auto arrow = [&](Point at, int tailward, HudRange range, Reading length) {
        const Path figure = Polygon({{0, 1}, {3.5, 8}, {-3.5, 8}}).MoveTo({0, 8}).LineTo({0, kWindow.height});
        // A factor of -1 turns the arrow over, so that its tail runs up from the tip. The tip
        // stays in the middle of the picture, at 118 of 236, and full travel is one window height:
        // half the longest trend uncovers 59 pixels.
        const Painter paint =
            HudLines(figure.Transformed(Transform::Scaling(1, tailward)), {kWindow.width / 2, kWindow.height});
        return HudVerticalMover({at, kWindow}, 2 * kWindow.height, paint, range, std::move(length));
    };
    // The lower arrow's range is negative, so its reading must be 0 or less.
    return Group({arrow(upperAt, 1, {0, longest}, std::move(up)), arrow(lowerAt, -1, {-longest, 0}, std::move(down))});
}

Widget HudDrum(Rect window, double height, int rows, HudRowPainter paintRow, double range, Reading reading) {
    const auto paint = [=](const Easel& easel) {
        const double pitch = (height - window.height) / rows;
        // One row more is painted beyond each end, so that the window is filled when the drum
        // stands at 0 or at its full range. With 10 rows, -1 is painted as 9, 10 as 0 and 11 as 1;
        // adding rows first keeps the remainder from being negative.
        for (int row = -1; row <= rows + 1; ++row) {
            paintRow(easel, (row + rows) % rows, {window.width / 2, window.height / 2 + (rows - row) * pitch});
        }
    };
    return HudVerticalMover(window, height, paint, {0, range}, std::move(reading));
}

Widget HudDigitDrum(HudDigitSize size, Rect window, double height, Reading digit, int zero) {
    const auto paintRow = [=](const Easel& easel, int row, Point center) {
        // The caller chooses the picture for 0, which allows something other than the digit there,
        // such as a blank.
        PaintHudDigit(easel, size, row == 0 ? zero : row, center);
    };
    // Rows are stacked with the highest at the top, so the reading is reversed: digit 3 gives 7,
    // and row 3 lies 7 pitches down. Digit 9.5 gives 0.5, halfway between 9 and the 0 above it, so
    // the drum rolls over without a jump.
    return HudDrum(window, height, 10, paintRow, 10, [digit] { return 10 - digit(); });
}
