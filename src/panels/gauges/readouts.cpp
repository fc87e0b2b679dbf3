/*
 * Shared building blocks for panels with glowing digits: frequency windows, double knobs, and
 * conditions tied to panel lighting. FrequencyWindow stacks glass, digits and points, and both
 * DualKnob forms end in RaiseLowerSpots. Widgets keep pointers into the RadioWindow they are
 * given, so it must outlive them.
 */
#include "panels/gauges/readouts.h"

#include <cmath>

#include "panels/panel.h"

Widget Dots(Rect box, std::vector<double> heights, Reading lit) {
    const auto paint = [heights](const Easel& easel) {
        // Frame 0 paints nothing, so an unlit point leaves the glass behind it in view.
        if (easel.frame == 0) return;
        for (double height : heights)
            easel.canvas.Fill(Circle({easel.box.Center().x, easel.box.height * height}, 1), GlowOf(LampColor::Amber));
    };
    return Icon(box, 2, paint, std::move(lit));
}

Widget FrequencyWindow(const RadioWindow& window, FrequencyCells cells, int margin) {
    const auto cell = [&](std::size_t digit) { return Rect{{cells.x[digit], cells.y}, kRadioCell}; };
    const auto pointAfter = [&](std::size_t digit, const bool* lit) {
        // Rounding down keeps the point centred on a whole pixel. With cells at 55 and 72 the
        // first ends at 67, so the middle is 69.5 and the point goes to 69.
        const double between = std::floor((cell(digit).Right() + cell(digit + 1).x) / 2);
        return Dots({between - 2, cells.y, 4, kRadioCell.height}, {0.85}, lit);
    };

    std::vector<Widget> parts{Window(Union(cell(0).Moved({-margin, 0}), cell(4)).Inset(-3))};
    for (std::size_t digit = 0; digit < cells.x.size(); ++digit)
        parts.push_back(Cell(cell(digit), &window.digits[digit]));
    // Both points are built, and the flags in `window` decide whether one shows after the third
    // digit or the fourth.
    parts.push_back(pointAfter(2, &window.comPoint));
    parts.push_back(pointAfter(3, &window.adfPoint));
    return Group(std::move(parts));
}

Widget DualKnob(Rect box, Stepper left, Stepper right) {
    // Rounding up makes the quarters overlap by a pixel when a side is odd, rather than leave a
    // gap. A box of 51 by 39 has quarters of 26 by 20, set 25 and 19 apart.
    const Rect quarter{box.x, box.y, std::ceil(box.width / 2), std::ceil(box.height / 2)};
    return DualKnob(box, {quarter, {box.width - quarter.width, box.height - quarter.height}}, std::move(left),
                    std::move(right));
}

Widget DualKnob(Rect box, KnobSpots spots, Stepper left, Stepper right) {
    const Rect upper = spots.upperLeft;
    const Point across{spots.apart.x, 0};
    const Point down{0, spots.apart.y};
    return Group({
        Knob(box, ""),
        Knob(Rect::Around(box.Center(), box.width * 0.55, box.height * 0.55), ""),
        RaiseLowerSpots(upper, upper.Moved(down), std::move(left)),
        RaiseLowerSpots(upper.Moved(across), upper.Moved(across + down), std::move(right)),
    });
}

Widget RaiseLowerSpots(Rect upper, Rect lower, Stepper step) {
    return Area(Union(upper, lower))
        .Spot(upper, Cursor::UpArrow, std::move(step.forward), kWhileHeld)
        .Spot(lower, Cursor::DownArrow, std::move(step.back), kWhileHeld);
}

bool IsLitOrFlat(const GaugeHeader& instance) { return !IsUnlitInVirtualCockpit(instance); }

Widget DarkFaceInVirtualCockpit(Size size) { return DarkFace(size).When(IsUnlitInVirtualCockpit); }

Widget DarkFace(Size size) {
    const auto paint = [](const Easel& easel) { easel.canvas.Fill(easel.box, Rgb(0x08090A)); };
    return StaticImage({{}, size}, paint);
}
