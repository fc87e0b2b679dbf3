/*
 * Builds rotary controls from pictures painted at one angle for each position. SelectorLook and
 * KnobLook keep what doesn't turn in PaintMarkings and what does in PaintPosition, and both must
 * measure from the same area below the legend to stay concentric. PointerKnob borrows one KnobLook
 * picture and lets a Rotor turn it, so its angle isn't bound to steps. Thumbwheel draws its own
 * ridges as an Icon, and KnobCap is a still image to lay over a knob.
 */
#include "gauge/widgets/knobs.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "gauge/widgets/control.h"

namespace {

constexpr double kFullSweepDeg = 270;
constexpr double kSweepPerNameDeg = 42;
constexpr int kRidges = 12;
constexpr double kSelectorRadiusFraction = 0.23; // of the room for it; the names take the rest
constexpr double kDetentMarkLength = 3;

double SmallerSide(Rect box) { return std::min(box.width, box.height); }

void PaintKnobBody(const Easel& easel, Point center, double radius) {
    easel.canvas.FillAndStroke(Circle(center, radius), easel.colors.knob, {easel.colors.edge, 0.9});
}

struct SelectorLook {
    std::string legend;
    std::vector<std::string> names;
    Detents detents;

    // Clockwise from straight up. With a first position at -63 and steps of 63, position 2 points
    // to 63.
    double AngleDeg(std::size_t position) const { return detents.firstDeg + position * detents.stepDeg; }
    static double Radius(Rect area) { return SmallerSide(area) * kSelectorRadiusFraction; }

    void PaintMarkings(const Easel& easel) const {
        easel.WriteTitle(legend);
        const Rect area = easel.Below(legend);
        // The pointer's tip reaches Radius(area), so the marks begin one unit beyond it.
        const double radius = Radius(area) + 1;
        for (std::size_t i = 0; i < names.size(); ++i) {
            easel.canvas.Stroke(Spoke(area.Center(), radius, radius + kDetentMarkLength, AngleDeg(i)),
                                {easel.colors.legend, 0.9});
            PaintName(easel, area, names[i], AngleDeg(i));
        }
    }

    // As far out as it must be to clear its mark.
    void PaintName(const Easel& easel, Rect area, const std::string& name, double angleDeg) const {
        const Size size = easel.Measure(name, Easel::kNameSize);
        // Names share the room round the knob, so each gets less when there are more than five: in
        // an area 100 wide the limit falls from 36 to 24.
        const double width = std::min(size.width, area.width * (names.size() > 5 ? 0.24 : 0.36));
        const Point mark = PolarPoint(area.Center(), Radius(area) + kDetentMarkLength + 2.5, angleDeg);
        // Moves the name's centre out from the mark by up to half the name's own size. At 0
        // degrees the shift is straight up, so its bottom edge meets the mark; at 90 it is to the
        // right, so its left edge does. The factors 1.7 and 1.2 make the shift reach its full size
        // before the axis: at 45 degrees the sideways part is 1.2, clamped to 1.
        const Point outwards{ClampMagnitude(1.7 * SinDeg(angleDeg), 1.0) * width / 2,
                             ClampMagnitude(-1.2 * CosDeg(angleDeg), 1.0) * size.height / 2};
        easel.Write(name, Rect::Around(mark + outwards, width, size.height), easel.colors.legend, Easel::kNameSize);
    }

    void PaintPosition(const Easel& easel) const {
        const Rect area = easel.Below(legend);
        const double radius = Radius(area);
        // From here on the origin is the knob's centre and up is along the pointer, so the shapes
        // below are given as if it stood at 0 degrees.
        const auto turned = easel.canvas.Place(area.Center(), AngleDeg(easel.frame));
        PaintKnobBody(easel, {}, radius * 0.86);
        const double grip = radius * 0.36;
        const Path bar =
            Polygon({{0, -radius}, {grip, -radius * 0.6}, {grip, radius}, {-grip, radius}, {-grip, -radius * 0.6}});
        easel.canvas.FillAndStroke(bar, easel.colors.key, {easel.colors.edge, 0.7});
        easel.canvas.Line({0, -radius + 0.5}, {0, radius * 0.1}, {easel.colors.legend, 1.6});
    }
};

struct KnobLook {
    std::string legend;
    int pictureCount;
    bool endless;

    void PaintMarkings(const Easel& easel) const { easel.WriteTitle(legend); }

    void PaintPosition(const Easel& easel) const {
        const Rect area = easel.Below(legend);
        const double radius = SmallerSide(area) * 0.4;
        const double ridgeDeg = 360.0 / kRidges;
        // An endless knob turns by just one ridge over all its pictures: with 5 phases a step is 6
        // degrees, and the step from 24 back to 0 looks like one on to 30, because the ridges
        // repeat every 30. A limited one goes from -135 to 135 degrees, so 3 pictures stand at
        // -135, 0 and 135. It needs at least two pictures, and the 1.0 keeps the division from
        // being a whole-number one.
        const double angleDeg = endless ? easel.frame * ridgeDeg / pictureCount
                                        : kFullSweepDeg * (easel.frame / (pictureCount - 1.0) - 0.5);
        const auto turned = easel.canvas.Place(area.Center(), angleDeg);
        PaintKnobBody(easel, {}, radius);
        Path ridges;
        for (int i = 0; i < kRidges; ++i) ridges.Add(Spoke({}, radius * 0.76, radius, i * ridgeDeg));
        easel.canvas.Stroke(ridges, {easel.colors.edge, 1});
        easel.canvas.Fill(Circle({}, radius * 0.66), easel.colors.key);
        // A pointer on an endless knob would be seen to jump back whenever the phase starts again.
        if (!endless) easel.canvas.Line({}, {0, -radius}, {easel.colors.legend, 1.6});
    }
};

} // namespace

Widget Selector(Rect box, std::string legend, std::string_view names, Reading position,
                std::optional<Detents> detents) {
    SelectorLook look{std::move(legend), PositionNames(names), {}};
    const int steps = static_cast<int>(look.names.size()) - 1;
    // Three names ask for 126 degrees, so the step is 63 and the first is at -63. Seven would ask
    // for 294, which is cut to 270: steps of 45 from -135. Without `detents` there must be two
    // names or more, as the sweep is shared out among the steps between them.
    const double stepDeg = std::min(kSweepPerNameDeg * (steps + 1), kFullSweepDeg) / steps;
    look.detents = detents.value_or(Detents{-stepDeg * steps / 2, stepDeg});
    return Control(box, steps + 1, look, std::move(position));
}

Widget Dimmer(Rect box, std::string legend, int positions, Reading position) {
    return Control(box, positions, KnobLook{std::move(legend), positions, false}, std::move(position));
}

Widget PointerKnob(Rect box, Reading angleDeg) {
    // The middle one of three positions points straight up.
    const auto paint = [](const Easel& easel) {
        KnobLook{"", 3, false}.PaintPosition({easel.canvas, easel.box, easel.colors, 1});
    };
    // The pivot is counted from the picture's own corner: a 40 by 40 box at {100, 50} has its
    // centre at {120, 70} and its pivot at {20, 20}.
    return Rotor(box.Center(), {box.Extent(), paint}, box.Center() - box.TopLeft(), std::move(angleDeg)).ClickedIn(box);
}

Widget Knob(Rect box, std::string legend, int phases, Reading phase) {
    return Control(box, phases, KnobLook{std::move(legend), phases, true}, std::move(phase));
}

Widget Thumbwheel(Rect box, int phases, Reading phase) {
    const auto paint = [phases](const Easel& easel) {
        const Rect wheel = easel.box.Inset(1);
        easel.canvas.FillAndStroke(RoundedRect(wheel, 2), easel.colors.knob, {easel.colors.edge, 1.5});
        for (int ridge = 0; ridge < kRidges; ++ridge) {
            // Spreads the ridges over the visible half of the rim, 12.5 degrees apart from 15 on.
            // The frame moves them all by a part of that gap, so after the last phase each arrives
            // where the next one began. With 4 phases, frame 2 puts the first ridge at 21.25
            // degrees.
            const double angleDeg = (ridge + static_cast<double>(easel.frame) / phases) * 150 / kRidges + 15;
            // The cosine flattens the round rim: ridges crowd together at the top and bottom, and
            // move down as the frame rises.
            const double y = wheel.Center().y - CosDeg(angleDeg) * wheel.height / 2;
            easel.canvas.Line({wheel.x, y}, {wheel.Right(), y}, {easel.colors.edge, 1});
        }
    };
    return Icon(box, phases, paint, std::move(phase));
}

Widget KnobCap(Rect knobBox, std::string legend) {
    return StaticImage(knobBox, [legend](const Easel& easel) {
        const double radius = SmallerSide(easel.box) * 0.14;
        easel.canvas.FillAndStroke(Circle(easel.box.Center(), radius), easel.colors.key, {easel.colors.knob, 0.7});
        // A box of 1.7 by 1 radii has its corners 0.99 radii from the centre, so it just fits in
        // the cap.
        easel.Write(legend, Rect::Around(easel.box.Center(), radius * 1.7, radius), easel.colors.legend);
    });
}
