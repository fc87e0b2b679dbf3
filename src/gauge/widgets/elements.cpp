/*
 * Wraps each kind of element in a Widget with a single Layer, whose fields say what is painted,
 * where it stands and which readings drive it. Painted and Area go without a layer: the one is a
 * bare decal, the other just a box. Positions come from the box's top left corner, while pictures
 * are given by their extent alone. Screen begins as a StaticImage and then changes its layer.
 */
#include "gauge/widgets/elements.h"

namespace {

void PaintBlack(const Easel& easel) { easel.canvas.Fill(easel.box, kBlack); }

Widget WidgetOf(Rect box, Layer layer) {
    Widget widget{.box = box};
    // A braced list would copy the layer, because the elements of an initializer list are const
    // and can't be moved from.
    widget.layers.push_back(std::move(layer));
    return widget;
}

} // namespace

Widget Painted(Rect box, Painter paint) { return {.box = box, .decals = {{box, std::move(paint)}}}; }

Widget Area(Rect box) { return {.box = box}; }

Widget StaticImage(Rect box, Painter paint) {
    return WidgetOf(box, {.position = box.TopLeft(), .pictures = {box.Extent(), std::move(paint)}});
}

Widget Icon(Rect box, int count, Painter paint, Reading picture) {
    return WidgetOf(box, {.kind = ElementKind::Icon,
                          .position = box.TopLeft(),
                          .pictures = {box.Extent(), std::move(paint), count},
                          .value = {std::move(picture)}});
}

// The widget's box is only the point `center` with an empty extent. A caller that wants a larger
// area for clicks has to name it, as PointerKnob does with ClickedIn.
Widget Rotor(Point center, Pictures picture, Point pivot, Reading angleDeg) {
    return WidgetOf({center, {}}, {.kind = ElementKind::Needle,
                                   .position = center,
                                   .pictures = std::move(picture),
                                   .pivot = pivot,
                                   .value = {std::move(angleDeg)}});
}

Widget Slider(Rect box, Painter paint, Motion x, Motion y) {
    return WidgetOf(box, {.kind = ElementKind::Slider,
                          .position = box.TopLeft(),
                          .pictures = {box.Extent(), std::move(paint)},
                          .x = std::move(x),
                          .y = std::move(y)});
}

Widget MovingImage(Rect window, Pictures picture, Motion x, Motion y) {
    return WidgetOf(window, {.kind = ElementKind::MovingImage,
                             .position = window.TopLeft(),
                             .pictures = std::move(picture),
                             .mask = Pictures{window.Extent(), PaintBlack},
                             .x = std::move(x),
                             .y = std::move(y)});
}

Widget Sprite(Rect window, Point center, Pictures picture, Motion x, Motion y, Motion angleDeg, Painter mask) {
    return WidgetOf(window, {.kind = ElementKind::Sprite,
                             .position = window.TopLeft(),
                             .pictures = std::move(picture),
                             .mask = Pictures{window.Extent(), mask ? std::move(mask) : PaintBlack},
                             .pivot = center,
                             .value = std::move(angleDeg),
                             .x = std::move(x),
                             .y = std::move(y)});
}

Widget Screen(Rect box, Presenter present) {
    Widget screen = StaticImage(box, PaintBlack);
    screen.layers.front().present = std::move(present);
    return screen;
}
