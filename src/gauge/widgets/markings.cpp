/*
 * Paints the fixed print of a panel, which follows no reading. The widgets are all made with
 * Painted, so they become decals and not elements. Their painters draw from the corner of their
 * own box, so Bracket and FlowLine have to convert from the panel's coordinates.
 */
#include "gauge/widgets/markings.h"

#include <algorithm>

#include "common/text.h"
#include "gauge/widgets/elements.h"

namespace {

constexpr double kFastenerInset = 5.5;
constexpr double kMinFastenedSide = 70;
constexpr double kBracketDrop = 4;
// No letter is wider, so a label's box never squeezes it.
constexpr double kWidestLetterEm = 1;

void PaintFastener(const Easel& easel, Point at) {
    easel.canvas.FillAndStroke(Circle(at, 2.6), Mix(easel.colors.panel, easel.colors.knob, 0.4),
                               {easel.colors.edge, 0.6});
    // A spoke from -2 to 2 runs through the centre, and makes a slot 4 long.
    easel.canvas.Stroke(Spoke(at, -2, 2, 50), {easel.colors.edge, 0.7});
}

} // namespace

void PaintPanelFace(const Easel& easel) {
    easel.canvas.Fill(easel.box, easel.colors.edge);
    easel.canvas.Fill(RoundedRect(easel.box.Inset(1), 3), easel.colors.panel);
    // Both sides must be at least 70 for the four fasteners; a smaller plate stays plain.
    if (std::min(easel.box.width, easel.box.height) < kMinFastenedSide) return;
    const Rect corners = easel.box.Inset(kFastenerInset);
    for (double x : {corners.x, corners.Right()}) {
        for (double y : {corners.y, corners.Bottom()}) PaintFastener(easel, {x, y});
    }
}

Widget Plate(Rect box) { return Painted(box, PaintPanelFace); }

Widget Label(Point center, std::string text, double size) {
    // A generous width, as it counts the characters of all lines together: "AB" over "C" at size 8
    // gets 4 * 8 = 32, with the line break counted too, and a height of 16.
    const Rect box = Rect::Around(center, text.size() * size * kWidestLetterEm, SplitLines(text).size() * size);
    return Painted(box, [=](const Easel& easel) { easel.Write(text, easel.box, easel.colors.legend, size); });
}

Widget Bracket(Point left, double width, std::string title) {
    return Painted({left.x, left.y - kBracketDrop, width, 2 * kBracketDrop}, [=](const Easel& easel) {
        const Pen pen{easel.colors.legend, 0.8};
        // Leaves a gap of 3 on both sides of the title: a width of 100 and a title of 34 give two
        // lines of 30.
        const double reach = (width - easel.Measure(title, Easel::kLegendSize).width) / 2 - 3;
        const double y = kBracketDrop;
        easel.Write(title, easel.box, easel.colors.legend);
        easel.canvas.Stroke(Polyline({{0, 2 * y}, {0, y}, {reach, y}}), pen);
        easel.canvas.Stroke(Polyline({{width, 2 * y}, {width, y}, {width - reach, y}}), pen);
    });
}

Widget FlowLine(std::vector<Point> points) {
    const Path line = Polyline(points);
    const Rect box = line.Bounds();
    return Painted(box, [=](const Easel& easel) {
        // The points are the panel's, so the line is moved back by the corner of its bounds.
        easel.canvas.Stroke(line.Moved(Point{} - box.TopLeft()),
                            {Mix(easel.colors.panel, easel.colors.legend, 0.6), 2});
    });
}
