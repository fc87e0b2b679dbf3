/*
 * Builds lever switches, plain or under a hinged guard. One ToggleLook holds both the layout and
 * the painting, and goes to Control with a count of frames and the reading. PaintMarkings draws
 * the legend, the names and the nut, while PaintPosition draws what depends on the frame: the
 * guard and the lever. Both start from LeverArea, so the lever turns about the middle of the nut.
 * With a guard, frame 0 is the closed cover and every named position moves up by one.
 */
#include "gauge/widgets/toggles.h"

#include <algorithm>

#include "common/enum_array.h"
#include "gauge/widgets/control.h"

namespace {

constexpr double kMaxNutRadius = 7.5;
constexpr double kLeverReach = 1.9; // in nut radii

// Indexed by GuardColor, so the paints must keep the order of its enumerators.
constexpr EnumArray<GuardColor, Color> kGuardPaints{Rgb(0x26282A), Rgb(0xC8281E)};
// Turns a drawing whose lever goes down.
constexpr EnumArray<Throw, double> kThrowAngleDeg{0, 180, -90, 90};

// `names` runs in the order of the positions, not of their places on the panel. It needs at least
// two entries, since PaintPosition divides by their number less one.
struct ToggleLook {
    std::string legend;
    std::vector<std::string> names;
    Throw way;
    std::optional<GuardColor> guard;

    bool Upright() const { return IsOneOf(way, Throw::Down, Throw::Up); }
    // Position 0 then lies at the bottom or on the right. With Throw::Up and the names OFF and ON,
    // FirstName is ON and is written at the top.
    bool Reversed() const { return IsOneOf(way, Throw::Up, Throw::Left); }
    // The upper or left one, and the other.
    const std::string& FirstName() const { return Reversed() ? names.back() : names.front(); }
    const std::string& LastName() const { return Reversed() ? names.front() : names.back(); }
    // Empty for two positions, which is how PaintNamesAbove tells two columns from three. It
    // returns a copy because the empty text is a temporary.
    std::string MiddleName() const { return names.size() > 2 ? names[1] : ""; }

    static double HeightOf(const Easel& easel, const std::string& name) {
        return easel.Measure(name, Easel::kNameSize).height;
    }

    // Upright, the names stand above and below the lever; sideways, in a row above it.
    Rect LeverArea(const Easel& easel) const {
        const Rect area = easel.Below(legend);
        const double first = HeightOf(easel, FirstName());
        const double last = HeightOf(easel, LastName());
        // Sideways the names share one row, so the tallest sets its height. If 60 pixels remain
        // and each name is 8 high, the lever gets 44 upright and 52 sideways.
        const double above = Upright() ? first : std::max({first, last, HeightOf(easel, MiddleName())});
        return {0, area.y + above, area.width, area.height - above - (Upright() ? last : 0)};
    }

    // Along the throw, and across it.
    Size Room(Rect area) const { return Upright() ? Size{area.height, area.width} : area.Extent(); }

    double NutRadius(Rect area) const {
        // Along the throw the lever takes its reach to both sides plus the 0.6 radius of its ball
        // at either end, 5 radii in all. A room of 30 by 20 allows 6 that way and 7.2 across, so
        // the radius is 6.
        return std::min({kMaxNutRadius, Room(area).width / (2 * kLeverReach + 1.2), Room(area).height * 0.36});
    }

    // How far a guard, and the names beyond it, reach from the nut.
    double Reach(Rect area) const { return std::min(Room(area).width / 2, NutRadius(area) * (guard ? 3.4 : 2.6)); }

    void PaintMarkings(const Easel& easel) const {
        easel.WriteTitle(legend);
        const Rect area = LeverArea(easel);
        Upright() ? PaintNamesAround(easel, area) : PaintNamesAbove(easel, area);
        const double radius = NutRadius(area);
        easel.canvas.FillAndStroke(Circle(area.Center(), radius), easel.colors.knob, {easel.colors.edge, 0.8});
        easel.canvas.Fill(Circle(area.Center(), radius * 0.62), easel.colors.edge);
    }

    void PaintNamesAround(const Easel& easel, Rect area) const {
        const auto write = [&](const std::string& name, double direction) {
            const double height = HeightOf(easel, name);
            // Half the name's own height is added to the reach, so its near edge stays at the same
            // distance from the nut whatever its height.
            const Point center = area.Center() + Point{0, direction * (Reach(area) + height / 2)};
            easel.Write(name, Rect::Around(center, area.width, height), easel.colors.legend, Easel::kNameSize);
        };
        write(FirstName(), -1);
        write(LastName(), 1);

        // The cover is 2.6 radii wide, so it stretches 1.3 to the side and 1.4 clears it. A
        // guarded nut of radius 5 keeps the name 8 pixels from its centre.
        const double clearance = NutRadius(area) * (guard ? 1.4 : 1) + 1;
        const double room = std::min(area.width / 2 - clearance, HeightOf(easel, MiddleName()));
        const auto beside = easel.canvas.Place(area.Center() - Point{clearance + room / 2, 0}, -90);
        // The text is turned a quarter, so the height of the area becomes the length of its line
        // and `room` the height.
        easel.Write(MiddleName(), Rect::Around({}, area.height, room), easel.colors.legend, Easel::kNameSize);
    }

    void PaintNamesAbove(const Easel& easel, Rect area) const {
        const double top = easel.Below(legend).y;
        const double columnWidth = area.width / (MiddleName().empty() ? 2 : 3);
        const auto write = [&](const std::string& name, double left) {
            easel.Write(name, {left + 1, top, columnWidth - 2, area.y - top}, easel.colors.legend, Easel::kNameSize);
        };
        write(FirstName(), 0);
        // With two positions this writes an empty text into the last name's column.
        write(MiddleName(), columnWidth);
        write(LastName(), area.width - columnWidth);
    }

    void PaintPosition(const Easel& easel) const {
        const Rect area = LeverArea(easel);
        const auto place = easel.canvas.Place(area.Center(), kThrowAngleDeg[way]);
        // The guard comes first so that the lever lies over an open frame. Its reach ends a pixel
        // short of the names.
        if (guard) PaintGuard(easel, NutRadius(area), Reach(area) - 1);
        const int position = guard ? easel.frame - 1 : easel.frame;
        // Three names give a lean of -1, 0 and 1, two give -1 and 1. The closed guard makes the
        // position -1, which the test keeps from being drawn as a lever.
        if (position >= 0) PaintLever(easel, NutRadius(area), 2.0 * position / (names.size() - 1) - 1);
    }

    // `lean` runs from -1 to 1.
    static void PaintLever(const Easel& easel, double radius, double lean) {
        const Pen outline{easel.colors.edge, 0.7};
        // At lean 0 the shaft shrinks to nothing and the ball alone covers the nut, like a lever
        // seen end on.
        const double tip = lean * radius * kLeverReach;
        const double root = radius * 0.3;
        const double head = radius * 0.52;
        easel.canvas.FillAndStroke(Polygon({{-root, 0}, {-head, tip}, {head, tip}, {root, 0}}),
                                   Mix(easel.colors.metal, easel.colors.knob, 0.4), outline);
        easel.canvas.FillAndStroke(Circle({0, tip}, radius * 0.6), easel.colors.metal, outline);
    }

    // An open guard leaves its frame round the switch.
    void PaintGuard(const Easel& easel, double radius, double reach) const {
        // Needs `guard` to be set; PaintPosition tests it before calling.
        const Color paint = easel.colors.Lit(kGuardPaints[*guard]);
        const Color highlight = Mix(paint, easel.colors.metal, 0.35);
        const Rect cover = Rect::Around({}, radius * 2.6, 2 * reach);
        if (easel.frame > 0)
            return easel.canvas.Stroke(RoundedRect(cover.Inset(0.5), 2), {Mix(paint, highlight, 0.5), 2});

        easel.canvas.FillAndStroke(RoundedRect(cover, 2.5), paint, {highlight, 0.8});
        for (double y : {-3, 0, 3}) easel.canvas.Line({-radius * 0.8, y}, {radius * 0.8, y}, {highlight, 1});
    }
};

} // namespace

Widget Toggle(Rect box, std::string legend, std::string_view names, Reading position, Throw way) {
    const ToggleLook look{std::move(legend), PositionNames(names), way, std::nullopt};
    return Control(box, static_cast<int>(look.names.size()), look, std::move(position));
}

Widget GuardedToggle(Rect box, std::string legend, std::string_view names, Reading shown, GuardColor guard, Throw way) {
    const ToggleLook look{std::move(legend), PositionNames(names), way, guard};
    // The extra frame is the closed guard: three names make four frames, for readings 0 to 3.
    return Control(box, static_cast<int>(look.names.size()) + 1, look, std::move(shown));
}
