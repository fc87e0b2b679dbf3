/*
 * Adds to a widget through chained calls, each of which changes its decals, layers or spots and
 * passes it on. A call reaches only what the widget already holds, so the order of the chain
 * matters: conditions go after the layers they govern, and cursors after their spots. Decals are
 * bound for the shared background, and are turned into a layer of their own when they must be able
 * to vanish. Group joins rows into one widget that can be treated the same way.
 */
#include "gauge/widget.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace {

constexpr double kPushButtonFraction = 0.3; // of the knob's box
// Room on each side for paint that reaches beyond a decal's box.
constexpr double kDecalOverhang = 12;

// The two halves of an odd length share its middle pixel.
double HalfOf(double length) { return std::ceil(length / 2); }

// Leaves moved-from items behind in `from`, which should not be read again.
template <typename T>
void MoveOver(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// What may be absent cannot be in the background, so it gets a picture of its own.
void DetachDecals(Widget& widget) {
    // Without decals no layer is added, so no empty picture uses up a resource.
    if (widget.decals.empty()) return;
    Rect box = widget.decals.front().box;
    // A single decal at {30, 40} of 50 by 20 gives a picture at {18, 28} of 74 by 44.
    for (const Decal& decal : widget.decals) box = Union(box, decal.box.Inset(-kDecalOverhang));
    const Point corner{std::floor(box.x), std::floor(box.y)};
    const Size size{std::ceil(box.width), std::ceil(box.height)};

    // Emptying the list keeps the decals out of the background as well, and makes a second call do
    // nothing.
    const auto paint = [corner, decals = std::exchange(widget.decals, {})](const Easel& easel) {
        // Decal boxes are in gauge pixels, so the corner has to be brought to the picture's
        // origin.
        easel.canvas.Translate(Point{} - corner);
        PaintDecals(easel, decals);
    };
    // In front, so that the decals stay ahead of the widget's other layers in the chain.
    widget.layers.insert(widget.layers.begin(), {.position = corner, .pictures = {size, paint}});
}

} // namespace

// Each painter gets a box at the origin and frame 0, as if its decal were a picture by itself.
void PaintDecals(const Easel& easel, const std::vector<Decal>& decals) {
    for (const Decal& decal : decals) {
        const auto place = easel.canvas.Place(decal.box.TopLeft());
        decal.paint({easel.canvas, {{}, decal.box.Extent()}, easel.colors});
    }
}

Widget&& Widget::Click(Action action, MouseFlags events) && {
    return std::move(*this).Spot(box, Cursor::Hand, std::move(action), events);
}

// A box 25 wide gives two halves of 13, the right one starting at 12. The left spot is added
// first, an order that Cursors depends on.
Widget&& Widget::LeftRight(Action left, Action right, MouseFlags events) && {
    const Rect half{box.x, box.y, HalfOf(box.width), box.height};
    return std::move(*this)
        .Spot(half, Cursor::LeftArrow, std::move(left), events)
        .Spot(half.Moved({box.width - half.width, 0}), Cursor::RightArrow, std::move(right), events);
}

Widget&& Widget::UpDown(Action upper, Action lower, MouseFlags events) && {
    const Rect half{box.x, box.y, box.width, HalfOf(box.height)};
    return std::move(*this)
        .Spot(half, Cursor::UpArrow, std::move(upper), events)
        .Spot(half.Moved({0, box.height - half.height}), Cursor::DownArrow, std::move(lower), events);
}

Widget&& Widget::StepsLeftRight(Stepper step, MouseFlags events) && {
    return std::move(*this).LeftRight(std::move(step.back), std::move(step.forward), events);
}

Widget&& Widget::StepsLeftRight(Rect left, Rect right, Stepper step, MouseFlags events) && {
    return std::move(*this)
        .Spot(left, Cursor::LeftArrow, std::move(step.back), events)
        .Spot(right, Cursor::RightArrow, std::move(step.forward), events);
}

Widget&& Widget::StepsUpDown(Stepper step, MouseFlags events) && {
    return std::move(*this).UpDown(std::move(step.back), std::move(step.forward), events);
}

// Pictures and spots already made stay where they are.
Widget&& Widget::ClickedIn(Rect area) && {
    box = area;
    return std::move(*this);
}

// In a box of 60 by 40 the button is a square of 12, small enough to win over the halves around
// it.
Widget&& Widget::Push(Action action, MouseFlags events) && {
    const double side = kPushButtonFraction * std::min(box.width, box.height);
    return std::move(*this).Spot(Rect::Around(box.Center(), side, side), Cursor::Hand, std::move(action), events);
}

Widget&& Widget::Spot(Rect area, Cursor cursor, Action action, MouseFlags events) && {
    spots.push_back({area, cursor, std::move(action), events});
    return std::move(*this);
}

// Needs at least two spots; with fewer the index wraps round and at() throws.
Widget&& Widget::Cursors(Cursor first, Cursor second) && {
    spots.at(spots.size() - 2).cursor = first;
    spots.back().cursor = second;
    return std::move(*this);
}

// Repeated calls add up, and all their conditions must hold. The decals are detached first so that
// they hide too.
Widget&& Widget::When(Condition condition) && {
    DetachDecals(*this);
    for (Layer& layer : layers) layer.shownWhen.push_back(condition);
    return std::move(*this);
}

Widget&& Widget::FittedWhen(bool (*fitted)()) && {
    for (ClickSpot& spot : spots) spot.fitted = fitted;
    return std::move(*this).When(fitted);
}

// Replaces an earlier glow condition. Decals still bound for the background are not affected.
Widget&& Widget::GlowsWhen(Condition condition) && {
    for (Layer& layer : layers) layer.glowsWhen = condition;
    return std::move(*this);
}

// Detaches the decals even when fitted, since otherwise the variants would count different
// resources. Once a layer is unfitted, a later call cannot bring it back.
Widget&& Widget::FittedIf(bool fitted) && {
    DetachDecals(*this);
    for (Layer& layer : layers) layer.fitted = layer.fitted && fitted;
    if (!fitted) spots.clear();
    return std::move(*this);
}

// Detached decals follow through their layer's position; their painter's captured corner stays
// valid, as it only relates them to their own picture.
Widget&& Widget::Moved(Point by) && {
    box = box.Moved(by);
    for (Decal& decal : decals) decal.box = decal.box.Moved(by);
    for (ClickSpot& spot : spots) spot.box = spot.box.Moved(by);
    for (Layer& layer : layers) {
        layer.position = layer.position + by;
        if (layer.kind == ElementKind::Sprite) layer.pivot = layer.pivot + by;
    }
    return std::move(*this);
}

// Keeps the order of the rows within each list. An empty list gives an empty widget.
Widget Group(std::vector<Widget> widgets) {
    Widget group{.box = widgets.empty() ? Rect{} : widgets.front().box};
    for (Widget& widget : widgets) {
        group.box = Union(group.box, widget.box);
        MoveOver(group.decals, widget.decals);
        MoveOver(group.layers, widget.layers);
        MoveOver(group.spots, widget.spots);
    }
    return group;
}
