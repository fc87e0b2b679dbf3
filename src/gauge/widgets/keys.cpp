/*
 * Paints keys and buttons that have two pictures, with frame 1 as the pressed or lit one. Key and
 * Button hand a look to Control: its PaintMarkings draws what is the same at either reading, and
 * its PaintPosition draws what depends on the frame. LitKey is a plain Icon instead, and paints
 * its whole cap in both pictures.
 */
#include "gauge/widgets/keys.h"

#include <algorithm>

#include "gauge/widgets/control.h"

namespace {

constexpr double kKeyTravel = 1.2;
constexpr double kMaxButtonRadius = 9;

Color FaceColor(const Easel& easel, bool pressed) {
    return Mix(easel.colors.key, easel.colors.knob, pressed ? 0.45 : 0);
}

// Returns the part of it that can be written on.
Rect PaintKeyCap(const Easel& easel, bool pressed) {
    // Going down is shown by a smaller face inside the same edge: the inset grows from 1.5 to 2.7.
    const Rect face = easel.box.Inset(pressed ? 1.5 + kKeyTravel : 1.5);
    easel.canvas.Fill(RoundedRect(easel.box.Inset(0.5), 3), easel.colors.edge);
    easel.canvas.FillAndStroke(RoundedRect(face, 2), FaceColor(easel, pressed),
                               {Mix(easel.colors.key, easel.colors.knob, 0.4), 0.6});
    return face.Inset(1.5);
}

// A single letter or digit fills its key.
double LegendSize(const std::string& legend, Rect face) {
    // The size is counted in bytes, so a single character that takes several bytes in UTF-8 gets
    // the ordinary legend size.
    return legend.size() == 1 ? face.height * 0.75 : Easel::kLegendSize;
}

struct KeyLook {
    std::string legend;

    // Empty because the legend is on the moving cap, and PaintPosition has to write it again in
    // each picture.
    void PaintMarkings(const Easel&) const {}

    void PaintPosition(const Easel& easel) const {
        const Rect face = PaintKeyCap(easel, easel.frame == 1);
        easel.Write(legend, face, easel.colors.legend, LegendSize(legend, face));
    }
};

struct ButtonLook {
    std::string legend;

    void PaintMarkings(const Easel& easel) const { easel.WriteTitle(legend); }

    void PaintPosition(const Easel& easel) const {
        const Rect area = easel.Below(legend);
        // The smallest limit wins: an area of 30 by 16 gives min(9, 13.5, 7.2) = 7.2.
        const double radius = std::min({kMaxButtonRadius, area.width * 0.45, area.height * 0.45});
        const bool pressed = easel.frame == 1;
        easel.canvas.FillAndStroke(Circle(area.Center(), radius), easel.colors.knob, {easel.colors.edge, 0.8});
        easel.canvas.FillAndStroke(Circle(area.Center(), radius * 0.72 - (pressed ? kKeyTravel : 0)),
                                   FaceColor(easel, pressed), {easel.colors.edge, 1});
    }
};

} // namespace

Widget Key(Rect box, std::string legend, Reading pressed) {
    return Control(box, 2, KeyLook{std::move(legend)}, std::move(pressed));
}

Widget LitKey(Rect box, std::string legend, Reading lit, LampColor color) {
    const auto paint = [=](const Easel& easel) {
        const Rect face = PaintKeyCap(easel, false);
        const Rect text{face.x, face.y, face.width, face.height * 0.66};
        // The text ends at 0.66 of the face's height and the bar runs from 0.72 to 0.94, so they
        // never overlap.
        const Rect bar{face.x + 2, face.y + face.height * 0.72, face.width - 4, face.height * 0.22};
        easel.Write(legend, text, easel.colors.legend);
        easel.canvas.Fill(RoundedRect(bar, 1), Mix(easel.colors.glass, GlowOf(color), easel.frame == 1 ? 1 : 0.08));
    };
    return Icon(box, 2, paint, std::move(lit));
}

Widget Button(Rect box, std::string legend, Reading pressed) {
    return Control(box, 2, ButtonLook{std::move(legend)}, std::move(pressed));
}
