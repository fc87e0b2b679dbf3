/*
 * Makes round dials with needles, and tapes that slide behind a window. A face and its needle are
 * given the same DialScale: the painter places marks at its angles, and the needle's reading is
 * turned into an angle by interpolating between those marks. Faces, needles and strips are painted
 * as pictures beforehand, so only the readings and AngleDeg are at work while the gauge runs.
 */
#include "gauge/widgets/dials.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "common/text.h"
#include "gauge/widgets/elements.h"

namespace {

constexpr double kBezelWidth = 2.5;
constexpr double kInnerRingFraction = 0.56;
constexpr double kHubRadius = 4;
constexpr Color kIndexPaint = Rgb(0xFF8C1A);

// Draws nothing for an empty scale, which is how a dial goes without an inner ring. In a box 80
// wide the numerals have size 8, numbered marks are 4.8 long and the others 2.8.
void PaintScale(const Easel& easel, const DialScale& scale, double radius) {
    const Point center = easel.box.Center();
    const double size = Clamp(easel.box.width / 10, 6.0, 11.0);
    for (const DialScale::Mark& mark : scale.marks) {
        const double length = mark.numeral.empty() ? size * 0.35 : size * 0.6;
        easel.canvas.Stroke(Spoke(center, radius - length, radius, mark.angleDeg), {easel.colors.legend, 0.9});

        const Size numeral = easel.Measure(mark.numeral, size);
        // Roughly how far the upright numeral reaches along the spoke. One 12 wide and 8 high
        // takes 8 at 0 degrees and 12 at 90, so its centre is moved inwards by half of that and
        // one pixel more.
        const double depth = std::hypot(SinDeg(mark.angleDeg) * numeral.width, CosDeg(mark.angleDeg) * numeral.height);
        const Point at = PolarPoint(center, radius - length - depth / 2 - 1, mark.angleDeg);
        easel.Write(mark.numeral, Rect::Around(at, numeral.width, numeral.height), easel.colors.legend, size);
    }
}

// Upright, with the hub at the foot of the picture.
void PaintNeedle(const Easel& easel, const std::string& letter) {
    // Half a picture's width above the foot. Needle sets its pivot to the same point, so the two
    // must change together.
    const Point hub{easel.box.Center().x, easel.box.height - easel.box.width / 2};
    const Pen outline{easel.colors.glass, 0.5};
    const Path blade =
        Polygon({{hub.x, 0}, {hub.x + 1.3, 5}, hub + Point{1.6, 0}, hub - Point{1.6, 0}, {hub.x - 1.3, 5}});
    easel.canvas.FillAndStroke(blade, easel.colors.legend, outline);
    easel.canvas.FillAndStroke(Circle(hub, kHubRadius), easel.colors.key, {easel.colors.knob, 0.6});
    if (letter.empty()) return;
    const Rect tag = Rect::Around({hub.x, hub.y * 0.6}, 7, 7);
    easel.canvas.FillAndStroke(Ellipse(tag), easel.colors.legend, outline);
    easel.Write(letter, tag.Inset(0.5), easel.colors.glass);
}

} // namespace

// Places a mark at every half step and a numeral at every whole one. From 0 to 100 by 20, over
// -150 to 150 degrees with a unit of 10, there are 11 marks: 30 stands bare at -60 degrees, and 40
// reads "4" at -30. The ends must differ, since the angles are divided by the number of half
// steps.
DialScale DialScale::Even(double from, double to, double step, double fromDeg, double toDeg, double numeralUnit) {
    DialScale scale;
    const int halfSteps = RoundToInt(2 * (to - from) / step);
    for (int i = 0; i <= halfSteps; ++i) {
        const double value = from + i * step / 2;
        const double angleDeg = fromDeg + (toDeg - fromDeg) * i / halfSteps;
        // On a full circle the last numeral would cover the first.
        const bool numbered = i % 2 == 0 && std::abs(angleDeg - fromDeg) < 360;
        scale.marks.push_back({value, angleDeg, numbered ? Format("%g", value / numeralUnit) : ""});
    }
    return scale;
}

// Needs at least one mark, with the values rising. Readings beyond either end stay at the end
// mark; a NaN is not less than anything, so the negated test stops at the first mark.
double DialScale::AngleDeg(double value) const {
    const auto above = std::ranges::find_if(marks, [value](const Mark& mark) { return !(mark.value < value); });
    if (above == marks.begin()) return marks.front().angleDeg;
    if (above == marks.end()) return marks.back().angleDeg;
    const Mark& below = above[-1];
    // The lower mark is strictly below the value and the upper one is not, so the divisor is above
    // zero. With marks 30 at -60 and 40 at -30 degrees, 35 gives -45.
    return std::lerp(below.angleDeg, above->angleDeg, (value - below.value) / (above->value - below.value));
}

// The radius comes from the width alone, so the box should be square. At a width of 85 the radius
// is 40, the outer scale lies at 39 and the inner one at 22.4.
Widget Dial(Rect box, std::string legend, DialScale scale, DialScale innerScale) {
    return Painted(box, [=](const Easel& easel) {
        const double radius = easel.box.width / 2 - kBezelWidth;
        easel.canvas.FillAndStroke(Ellipse(easel.box), easel.colors.key, {easel.colors.edge, 1});
        easel.canvas.Fill(Circle(easel.box.Center(), radius), easel.colors.glass);
        PaintScale(easel, scale, radius - 1);
        PaintScale(easel, innerScale, radius * kInnerRingFraction);
        const Rect belowHub = Rect::Around(easel.box.Center() + Point{0, radius * 0.5}, radius * 0.85, radius * 0.55);
        easel.Write(legend, belowHub, easel.colors.legend, Easel::kNameSize);
    });
}

Widget Needle(Rect box, DialScale scale, Reading value, double length, std::string letter) {
    constexpr double kHalfWidth = kHubRadius + 1;
    // Whole pixels, so that the pivot falls on one. With a box 85 wide and a length of 0.8 the
    // reach is 32, the picture 10 by 37 and the pivot {5, 32}.
    const double reach = std::round(length * (box.width / 2 - kBezelWidth));
    const Pictures picture{{2 * kHalfWidth, reach + kHalfWidth},
                           [=](const Easel& easel) { PaintNeedle(easel, letter); }};
    // The reading is called without a test, so one must be given.
    return Rotor(box.Center(), picture, {kHalfWidth, reach}, [=] { return scale.AngleDeg(value()); });
}

Widget Meter(Rect box, std::string legend, const DialScale& scale, Reading value) {
    return Group({Dial(box, std::move(legend), scale), Needle(box, scale, std::move(value))});
}

// The triangle points down at the middle of the window, where the tape brings the current value.
void PaintTapeIndex(const Easel& easel) {
    const double x = easel.box.Center().x;
    easel.canvas.Fill(Polygon({{x - 3, 0}, {x + 3, 0}, {x, easel.box.height * 0.4}}), kIndexPaint);
    easel.canvas.Stroke(easel.box, {easel.colors.edge, 2});
}

// The strip has half a window to spare at each end, so that the first and last values can reach
// the middle. For a window 60 wide, 0 to 100 by 10 and 20 pixels per step, it is 260 wide; the
// mark for 30 is at 90 and is centred when the strip has moved by 60.
Widget Tape(Rect window, double from, double to, double step, double pixelsPerStep, Reading value) {
    const int steps = RoundToInt((to - from) / step);
    const auto paintStrip = [=](const Easel& easel) {
        easel.canvas.Fill(easel.box, easel.colors.glass);
        for (int i = 0; i <= steps; ++i) {
            const double x = window.width / 2 + i * pixelsPerStep;
            // Narrower than a step, which leaves a gap between neighbouring numerals.
            const Rect numeral{x - pixelsPerStep * 0.45, window.height * 0.4, pixelsPerStep * 0.9,
                               window.height * 0.55};
            easel.canvas.Line({x, 0}, {x, window.height * 0.35}, {easel.colors.legend, 0.9});
            easel.Write(Format("%g", from + i * step), numeral, easel.colors.legend, numeral.height);
        }
    };
    const Pictures strip{{window.width + steps * pixelsPerStep, window.height}, paintStrip};
    // The index is a separate image after the strip, so it stays still while the strip moves.
    return Group({MovingImage(window, strip, {.reading = std::move(value), .minimum = from, .maximum = to}, {}),
                  StaticImage(window, PaintTapeIndex)});
}
