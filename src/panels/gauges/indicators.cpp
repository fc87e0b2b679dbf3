/*
 * Builds a flap position indicator and a compass for each side. The flap gauge sets two needles
 * over one dial, and the compass slides a long painted card behind a fixed window and lubber line.
 * The card's painter, its width and its reading share one scale and have to be changed together.
 */
#include "outputs/sim_data.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/systems/flaps.h"

namespace {

Gauge FlapPositionIndicator(Side side) {
    // The dial and both needles use this box and the same scale, which keeps the needles centred
    // on the dial and pointing at its marks.
    constexpr Rect kDial{16, 34, 96, 96};
    // Each entry has a reading, an angle and a legend. The reading is not the flap setting: 60
    // stands at 18 degrees and is marked 5, while 160 stands at 146 and is marked 30.
    const DialScale scale{{{0, -90, "UP"},
                           {20, -54, "1"},
                           {40, -18, "2"},
                           {60, 18, "5"},
                           {80, 52, "10"},
                           {100, 84, "15"},
                           {120, 114, "25"},
                           {160, 146, "30"},
                           {200, 180, "40"}}};
    return Panel(PilotsGaugeName("Flap_Position_Indicator", side), {128, 166},
                 {
                     Lamp({38, 8, 52, 22}, "FLAP LOAD\nRELIEF", LampColor::Amber, &g_LampLoadRelief),
                     Dial(kDial, "", scale),
                     Label({45, 102}, "FLAPS"),
                     Needle(kDial, scale, &g_FlapNeedle[Side::Right], 0.8, "R"),
                     Needle(kDial, scale, &g_FlapNeedle[Side::Left], 0.8, "L"),
                     Lamp({14, 135, 49, 22}, "LE FLAPS\nTRANSIT", LampColor::Amber, &g_LampLeFlapsTransit),
                     Lamp({65, 135, 49, 22}, "LE FLAPS\nEXT", LampColor::Green, &g_LampLeFlapsExt),
                 });
}

constexpr int kCompassHelpId = 43895;
constexpr Rect kCompassWindow{17, 24, 79, 26};
constexpr double kCardPixelsPerDeg = 1;
constexpr std::array kCardNumerals{"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};

// The card is seen from behind, so its headings fall from left to right. It runs on beyond north at both ends.
void PaintCompassCard(const Easel& easel) {
    // At 1 pixel per degree the window shows about 40 degrees to either side of the heading, so a
    // margin of 60 leaves no blank edge at north. A smaller scale would need a wider margin.
    constexpr int kMarginDeg = 60;
    easel.canvas.Fill(easel.box, easel.colors.glass);
    for (int heading = -kMarginDeg; heading <= 360 + kMarginDeg; heading += 5) {
        // Heading 360 falls half a window from the left edge of the card and heading 0 is 360
        // pixels further right, so both can be brought to the middle of the window.
        const double x = kCompassWindow.width / 2 + (360 - heading) * kCardPixelsPerDeg;
        easel.canvas.Line({x, heading % 10 == 0 ? 16 : 20}, {x, easel.box.height}, {easel.colors.legend, 0.9});
        if (heading % 30 != 0) continue;
        // Adding 360 keeps the index from going negative on the left margin of the range: -30
        // becomes 330 and picks entry 11, "33", and 420 wraps to 60 and picks "6".
        easel.Write(kCardNumerals[(heading + 360) % 360 / 30], Rect::Around({x, 9}, 24, 12), easel.colors.legend, 12);
    }
}

void PaintLubberLine(const Easel& easel) {
    const double x = easel.box.Center().x;
    easel.canvas.Line({x, 0}, {x, easel.box.height}, {GlowOf(LampColor::Amber), 1});
    easel.canvas.Stroke(easel.box, {easel.colors.edge, 3});
}

// Puts headings 0 to 360 onto 180 to -180, the limits given to the moving image, with south at 0
// in the middle of the card.
double CompassCardValue() { return 180 - ReadToken(Token::CompassHeading); }

Gauge Compass(Side side) {
    // The card is wider than the window by exactly 360 degrees of travel.
    const Pictures card{{kCompassWindow.width + 360 * kCardPixelsPerDeg, kCompassWindow.height}, PaintCompassCard};
    Gauge gauge =
        Panel(PilotsGaugeName("Compass", side), {113, 74},
              {
                  MovingImage(kCompassWindow, card, {.reading = CompassCardValue, .minimum = -180, .maximum = 180}, {}),
                  StaticImage(kCompassWindow, PaintLubberLine),
              });
    gauge.helpId = kCompassHelpId;
    return gauge;
}

} // namespace

void AddIndicatorGauges(std::vector<Gauge>& gauges) {
    for (Side side : kSides) gauges.insert(gauges.end(), {FlapPositionIndicator(side), Compass(side)});
}
