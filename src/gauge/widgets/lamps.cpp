/*
 * Paints lamps as Icons, with one picture for each state that the reading can choose. Lamp counts
 * colours, with 0 for dark, while SplitLamp and GuardedLamp take the picture's number as a set of
 * bits, one for each legend. All of their lenses go through PaintLens. ShoneOn makes no lamp, but
 * doubles the pictures of a finished control so that the second half shows it in a lamp's light.
 */
#include "gauge/widgets/lamps.h"

#include <algorithm>

#include "gauge/widgets/elements.h"

namespace {

constexpr double kLargestLegendSize = 8.5;
constexpr double kGuardRim = 3;

void PaintLens(const Easel& easel, Rect box, const std::string& legend, LampColor color, bool lit) {
    const PanelColors& colors = easel.colors;
    const Color glow = GlowOf(color);
    // A dark lamp keeps just enough of its legend for the pilot to find it.
    const Color face = Mix(colors.glass, glow, lit ? (legend.empty() ? 1 : 0.26) : 0.05 * colors.light);
    // The unlit legend stands out from its face by 0.16 when the panel's light is 0 and by 0.40
    // when it is 1.
    const Color dark = Mix(face, Mix(glow, colors.metal, 0.7), 0.16 + 0.24 * colors.light);
    easel.canvas.FillAndStroke(RoundedRect(box.Inset(0.5), 1.5), face, {colors.edge, 1});
    easel.Write(legend, box.Inset(2), lit ? glow : dark, kLargestLegendSize);
}

void PaintLenses(const Easel& easel, Rect box, const std::vector<LampLegend>& legends) {
    Rect lens{box.x, box.y, box.width, box.height / legends.size()};
    for (const LampLegend& legend : legends) {
        // The shift binds tighter than the `&`. Frame 5 lights the legends with bits 0 and 2.
        PaintLens(easel, lens, legend.text, legend.color, easel.frame >> legend.bit & 1);
        lens.y += lens.height;
    }
}

void PaintClearGuard(const Easel& easel, bool open) {
    const Rect box = easel.box;
    const Color rim = easel.colors.metal;
    const Rect cover = open ? Rect{1, 1, box.width - 2, kGuardRim} : box.Inset(1);
    easel.canvas.FillAndStroke(RoundedRect(cover, 1.5), Color{rim.r, rim.g, rim.b, 40}, {rim, 1.2});
}

int PictureCount(const std::vector<LampLegend>& legends) {
    // One picture for every combination up to the highest bit: with bit 2 as the highest, 2 << 2
    // gives 8, for frames 0 to 7. There must be at least one legend.
    return 2 << std::ranges::max(legends, {}, &LampLegend::bit).bit;
}

} // namespace

Widget Lamp(Rect box, std::string legend, LampColor color, Reading lit) {
    return Lamp(box, std::move(legend), std::vector{color}, std::move(lit));
}

Widget Lamp(Rect box, std::string legend, std::vector<LampColor> colors, Reading state) {
    const auto paint = [=](const Easel& easel) {
        // Frames 0 and 1 both use the first colour, dark and then lit; frame 2 is the second
        // colour, lit.
        PaintLens(easel, easel.box, legend, colors[std::max(0, easel.frame - 1)], easel.frame > 0);
    };
    return Icon(box, static_cast<int>(colors.size()) + 1, paint, std::move(state));
}

Widget ValveLamp(Rect box, std::string legend, Reading state) {
    return Lamp(box, std::move(legend), {LampColor::DimBlue, LampColor::Blue}, std::move(state));
}

Widget ShoneOn(Widget control, LampColor color, Reading lit) {
    Layer& layer = control.layers.back();
    const int positions = layer.pictures.count;
    // A control with 3 positions, at position 2 and lit, reads 2 + 3 * 1 = 5, which the painter
    // takes apart again as position 5 % 3 = 2 in the lit half. `lit` has to stay at 0 or 1, as 2
    // would lead past the doubled pictures. The old reading and painter are captured before they
    // are replaced, so the new ones don't call themselves.
    layer.value.reading = [=, position = layer.value.reading] { return position() + positions * lit(); };
    layer.pictures.count *= 2;
    layer.pictures.paint = [=, paint = layer.pictures.paint](const Easel& easel) {
        PanelColors colors = easel.colors;
        // Just the metal takes on the glow, and at a light of 1 none of it.
        if (easel.frame >= positions) colors.metal = Mix(colors.metal, GlowOf(color), 1 - colors.light);
        paint({easel.canvas, easel.box, colors, easel.frame % positions});
    };
    return control;
}

Widget SplitLamp(Rect box, std::vector<LampLegend> legends, Reading bits) {
    const auto paint = [=](const Easel& easel) { PaintLenses(easel, easel.box, legends); };
    return Icon(box, PictureCount(legends), paint, std::move(bits));
}

Widget GuardedLamp(Rect box, std::vector<LampLegend> legends, Reading bits) {
    const auto paint = [=](const Easel& easel) {
        // The lenses begin 4 units in, where the strip of the open guard, from 1 to 4, ends.
        PaintLenses(easel, easel.box.Inset(kGuardRim + 1), legends);
        PaintClearGuard(easel, easel.frame & 1);
    };
    return Icon(box, PictureCount(legends), paint, std::move(bits));
}
