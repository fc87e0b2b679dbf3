/*
 * Builds levers from a painted slot and a grip that slides over it, and a fire handle from eight
 * whole pictures. Lever only numbers its names and passes them to SlidingLever, which does the
 * work for both. Slot is worked out twice, by SlidingLever for the grip and by PaintSlot for the
 * marks; both must use the same box size and legend, or the grip misses its marks.
 */
#include "gauge/widgets/levers.h"

#include <algorithm>

#include "common/numeric.h"
#include "gauge/widgets/control.h"

namespace {

constexpr double kGripHeight = 12;
constexpr double kSlotColumnFraction = 0.5; // of the box's width; the names take the rest
constexpr double kHandleTurnDeg = 25;
constexpr int kHandlePictures = 8;
constexpr Color kHandlePaint = Rgb(0x8E1812);

// Where the grip stands at the top of its travel, in the lever's box, and how far down it can go.
struct Slot {
    Rect grip;
    double travel;

    Slot(Rect box, std::string_view legend) {
        const double top = Easel::TitleHeight(legend);
        grip = {0, std::ceil(top), std::floor(box.width * kSlotColumnFraction), kGripHeight};
        // A box 60 by 100 with a title 9.5 high has its grip at {0, 10}, 30 wide and 12 high,
        // which leaves 78 to travel.
        travel = box.height - grip.Bottom();
    }
};

void PaintSlot(const Easel& easel, const std::string& legend, const std::vector<LeverMark>& marks) {
    const Slot slot(easel.box, legend);
    const Point top = slot.grip.Center();
    easel.WriteTitle(legend);
    easel.canvas.Fill(RoundedRect({top.x - 3, top.y - 3, 6, slot.travel + 6}, 3), easel.colors.glass);
    for (const LeverMark& mark : marks) {
        // Marks stand in proportion to their values, not evenly: with 0, 10 and 40 over a travel
        // of 80, the mark for 10 is 20 down. Values may also fall from first to last, since both
        // differences then change sign, but the first and last must differ.
        const double y =
            top.y + slot.travel * (mark.value - marks.front().value) / (marks.back().value - marks.front().value);
        const double left = slot.grip.Right() + 2;
        const Size size = easel.Measure(mark.name, Easel::kLegendSize);
        easel.canvas.Line({top.x + 4, y}, {left - 2, y}, {easel.colors.legend, 0.8});
        easel.Write(mark.name, {left, y - size.height / 2, std::min(size.width, easel.box.width - left), size.height},
                    easel.colors.legend);
    }
}

void PaintGrip(const Easel& easel) {
    const Rect grip = easel.box;
    const double y = grip.Center().y;
    easel.canvas.FillAndStroke(RoundedRect(grip.Inset(1), 4), easel.colors.metal, {easel.colors.edge, 1});
    easel.canvas.Line({grip.x + 4, y}, {grip.Right() - 4, y}, {easel.colors.edge, 1});
}

void PaintHandle(const Easel& easel, const std::string& legend) {
    // Indexed by half the frame, as each pose has a dark and a lit picture. Frame 5 is pose 2,
    // turned by -25 degrees, pulled and lit.
    constexpr double kAngleDeg[] = {0, 0, -kHandleTurnDeg, kHandleTurnDeg};
    const bool lit = easel.frame % 2 == 1;
    const bool pulled = easel.frame >= 2;
    // Pulled, it is nearer the eye, and shows the collar that it covered.
    const double scale = pulled ? 1 : 0.82;
    const Rect grip = Rect::Around({}, easel.box.width * 0.4 * scale, easel.box.height * 0.86 * scale);
    const auto turned = easel.canvas.Place(easel.box.Center(), kAngleDeg[easel.frame / 2]);
    easel.canvas.Fill(Circle({}, easel.box.width * 0.32), pulled ? easel.colors.metal : easel.colors.edge);
    easel.canvas.FillAndStroke(RoundedRect(grip, 5), lit ? GlowOf(LampColor::Red) : easel.colors.Lit(kHandlePaint),
                               {easel.colors.edge, 1});
    easel.Write(legend, grip.Inset(2), easel.colors.legend, 12);
}

} // namespace

Widget Lever(Rect box, std::string legend, std::string_view names, Reading detent) {
    std::vector<LeverMark> marks;
    // The size is taken before the mark is added, so the names get the values 0, 1, 2 and so on,
    // which are the detents.
    for (const std::string& name : PositionNames(names)) marks.push_back({static_cast<double>(marks.size()), name});
    return SlidingLever(box, std::move(legend), std::move(marks), std::move(detent));
}

Widget SlidingLever(Rect box, std::string legend, std::vector<LeverMark> marks, Reading value) {
    const Slot slot(box, legend);
    const double first = marks.front().value;
    const double last = marks.back().value;
    // The same proportion as in PaintSlot, so the grip's centre line meets the mark for its value.
    // A value beyond either end leaves the grip at that end.
    const Motion down{[=] { return Clamp((value() - first) / (last - first), 0.0, 1.0); }, slot.travel};
    return Group({Painted(box, [=](const Easel& easel) { PaintSlot(easel, legend, marks); }),
                  Slider(slot.grip.Moved(box.TopLeft()), PaintGrip, {}, down)});
}

Widget FireSwitchHandle(Rect box, std::string legend, Reading shown) {
    return Icon(
        box, kHandlePictures, [=](const Easel& easel) { PaintHandle(easel, legend); }, std::move(shown));
}
