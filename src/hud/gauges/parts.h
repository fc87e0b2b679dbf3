#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gauge/widgets/elements.h"
#include "state/systems/indicators.h"

// The kinds of row in the head-up display's table. All are drawn in the one green of the combiner.

inline constexpr Color kHudGreen = Rgb(0x30FF60);

// Where the nose points, in gauge pixels.
inline constexpr Point kHudBoresight{640, 414};

// Lettering, centred and narrowed to fit. The size is the font's.
inline constexpr double kHudSmallText = 16;
inline constexpr double kHudLargeText = 22;
void WriteHudText(const Easel& easel, std::string_view text, Point center, double size, double room = 1000);

// As tall as the box.
Widget HudLabel(Rect box, std::string text);
Widget HudWords(Rect box, std::vector<std::string> words, Reading index);

Widget HudOutline(Rect box);
Widget HudFlag(Point at, std::string text);

// Line art. The figure's origin comes to lie on `origin` of the picture, or of the gauge.
Painter HudLines(Path figure, Point origin);
Widget HudFigure(Rect box, Point origin, Path figure);

// A sprite in the window on the world outside. Its painter has the origin on the boresight while the offsets are 0 and
// `restOffset`. Those that belong to the horizon turn with the bank.
Widget HudUprightSymbol(Path figure, Reading x, Reading y);
Widget HudHorizonSymbol(Size size, double restOffset, Painter paint, Reading x, Reading y);

// It goes with the flight path vector.
Widget HudFlightPathSymbol(Path figure);

enum class HudDigitSize { Small, Large };

void PaintHudDigit(const Easel& easel, HudDigitSize size, int picture, Point center);
Widget HudFixedDigit(HudDigitSize size, Point at, int picture);
// A cell has the pictures of its set up to the last that it can show.
Widget HudDigit(HudDigitSize size, Point at, Reading picture, int lastPicture = kDigitBlank);
Widget HudDigits(HudDigitSize size, Point at, std::span<const int> pictures, int lastPicture = kDigitBlank);

// The tapes and their bugs have their middle on this line, and show this much of their scales.
inline constexpr double kHudTapeMiddle = 586;
inline constexpr double kHudTapeHeight = 238;

// The values at the two ends of a moving image's travel.
struct HudRange {
    double minimum;
    double maximum;
};

// A pointer that goes down its window as the reading rises, or a strip that goes up behind it.
Widget HudVerticalMover(Rect window, double height, Painter paint, HudRange range, Reading reading);

// A tape's scale, which leaves the readout's box free.
Widget HudTapeScale(Rect window, Rect readout, double height, Painter paint, HudRange range, Reading reading);

// The two arrows that grow from the middle of a tape. Each reading is the length, up positive.
Widget HudTrendArrows(Point upperAt, Point lowerAt, double longest, Reading up, Reading down);

// Its rows are numbered upwards from 0 and begin again after `rows`. The reading counts down from `range` as they rise.
using HudRowPainter = std::function<void(const Easel& easel, int row, Point center)>;
Widget HudDrum(Rect window, double height, int rows, HudRowPainter paintRow, double range, Reading reading);

// One of the ten digits, which shows `zero` for 0. The reading is the digit, with the fraction that it has rolled on.
Widget HudDigitDrum(HudDigitSize size, Rect window, double height, Reading digit, int zero = 0);
