/*
 * Builds one radio magnetic indicator per pilot: a turning compass card under two pointers, with
 * warning flags and a VOR/ADF selector for each pointer. Card, pointers and flags read shared
 * state that is not split by pilot, so both gauges show the same. Selector clicks go to a handler
 * with the pointer bound in.
 */
#include "panels/gauges/gauges.h"
#include "panels/gauges/standby_parts.h"
#include "panels/panel.h"
#include "panels/standby.h"
#include "state/panels/standby.h"
#include "state/persistence/options.h"
#include "state/systems/standby_instruments.h"

namespace {

constexpr int kHelpId = 43866;
constexpr Point kCenter{127, 122};
constexpr double kRadius = 86;

void PaintLubberMark(const Easel& easel) {
    const Rect box = easel.box;
    easel.canvas.Fill(Polygon({{0, 0}, {box.width, 0}, {box.width / 2, box.height}}), easel.colors.legend);
}

Widget Card() {
    // The box starts at its own origin, so its centre serves both as the centre of the drawing and
    // as the pivot of the rotor.
    const Rect box = Rect::Around({kRadius, kRadius}, 2 * kRadius, 2 * kRadius);
    const auto paint = [](const Easel& easel) {
        // Ticks come every 5 degrees, longer ones at the tens, and numerals at the thirties in
        // tens of degrees, so 90 is written as 9.
        for (int heading = 0; heading < 360; heading += 5) {
            const auto turned = easel.canvas.Place(easel.box.Center(), heading);
            easel.canvas.Line({0, -kRadius}, {0, -kRadius + (heading % 10 == 0 ? 10 : 6)}, {easel.colors.legend, 1.2});
            if (heading % 30 != 0) continue;
            easel.Write(std::to_string(heading / 10), Rect::Around({0, 20 - kRadius}, 22, 15), easel.colors.legend, 15);
        }
    };
    return Rotor(kCenter, {box.Extent(), paint}, box.Center(), &g_RmiCard);
}

// The left one has a single bar, the right one two.
Widget Pointer(Side pointer) {
    constexpr Size kSize{16, 140};
    const auto paint = [pointer](const Easel& easel) {
        const Color color = pointer == Side::Left ? easel.colors.legend : easel.colors.Lit(Rgb(0xFFE94A));
        const double gap = pointer == Side::Left ? 0 : 4;
        const double x = easel.box.Center().x;
        // For the left pointer the gap is 0, so the two lines coincide and look like one. For the
        // right they stand at x 4 and 12 of the 16-pixel strip.
        for (double bar : {x - gap, x + gap}) easel.canvas.Line({bar, 15}, {bar, easel.box.height}, {color, 2});
        easel.canvas.Fill(Polygon({{x, 0}, {x + gap + 4, 16}, {x - gap - 4, 16}}), color);
    };
    return Rotor(kCenter, {kSize, paint}, {kSize.width / 2, kSize.height / 2}, &g_RmiNeedleAngle[pointer]);
}

Widget PointerControls(Side pointer, int flagX, int knobX, int spotX) {
    const Rect spot{spotX, 168, 58, 80};
    return Group({
        WarningFlag({flagX, 76, 20, 17}, std::to_string(Number(pointer))).When([pointer] {
            return !g_RmiPointerValid[pointer];
        }),
        Selector({knobX, 172, 72, 72}, "", "VOR|ADF", &g_RmiSelector[pointer])
            .ClickedIn(spot)
            .Click({RmiSelectorToggle, pointer}),
    });
}

Gauge Rmi(Side pilot) {
    // Order counts: the card and pointers lie over the dial, the flags over them, and the cover
    // plate over everything in the Isfd style. The lubber mark does not turn; its tip is at y 36,
    // level with the top of the card.
    return Panel(PilotsGaugeName("RMI", pilot), kStandbySize,
                 {
                     Dial(Rect::Around(kCenter, 2 * kRadius, 2 * kRadius).Inset(-6), "", {}),
                     Painted(Rect::Around(kCenter - Point{0, kRadius + 6}, 12, 12), PaintLubberMark),
                     Card(),
                     Pointer(Side::Left),
                     Pointer(Side::Right),
                     PointerControls(Side::Left, 50, 12, 14),
                     PointerControls(Side::Right, 184, 172, 184),
                     WarningFlag({42, 46, 36, 17}, "HDG").When([] { return !g_RmiCardValid; }),
                     CoverPlate(kStandbySize).When([] { return g_StandbyStyle == StandbyStyle::Isfd; }),
                 });
}

} // namespace

void AddRmiGauges(std::vector<Gauge>& gauges) {
    for (Side pilot : kSides) gauges.push_back(Rmi(pilot).HelpId(kHelpId));
}
