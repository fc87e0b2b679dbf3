/*
 * Builds the brightness panels of the captain, first officer, overhead and flood lights. Display
 * knobs pick one of a row of pictures, while backlight knobs turn a pointer; both read their
 * brightness from shared state through a function. Turning a knob calls a handler with the display
 * or light and the direction, and goes on while the mouse is held.
 */
#include "panels/brightness.h"
#include "common/numeric.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/panels/brightness.h"

namespace {

// One picture for every 5 percent from 0 to 100, both ends included.
constexpr int kDisplayKnobPictures = 21;
constexpr double kPointerOffDeg = -145;
constexpr double kPointerSweepDeg = 235;

Widget DisplayKnob(DisplayIndex display, int x, std::string legend) {
    // Brightness runs from 0 to 1, so 0.5 gives picture 10 and 1 gives 20, the last. A change to
    // the step of 5 needs a matching picture count.
    const auto picture = [display] { return ToInt(g_DisplayBrightness[display] * 100 / 5); };
    return Dimmer({x, 12, 56, 60}, std::move(legend), kDisplayKnobPictures, picture)
        .StepsLeftRight({DisplayBrightnessKnobStep, display}, kWhileHeld);
}

// Draws the knob but takes no clicks; callers add those. The reading is copied into the function,
// which calls it anew for each angle.
Widget BacklightKnob(Point center, std::string legend, Reading brightness) {
    const auto angleDeg = [brightness] { return brightness() * kPointerSweepDeg + kPointerOffDeg; };
    return Group({
        Label(center - Point{0, 28}, std::move(legend)),
        Label(center + Point{-21, 21}, "OFF", Easel::kNameSize),
        PointerKnob(Rect::Around(center, 40, 40), angleDeg),
    });
}

// The click box is larger than the knob of 40 by 40, which makes it easier to hit.
Widget TextKnob(TextLight light, Point center, std::string legend, Rect clickBox) {
    return BacklightKnob(center, std::move(legend), &g_VcTextBrightness[light])
        .ClickedIn(clickBox)
        .StepsLeftRight({TextBrightnessKnobTurn, light}, kWhileHeld);
}

// The part both pilots have in common. The side picks the outboard and inboard displays, and the
// captain's panel adds the upper and lower ones to the right.
Widget PilotsKnobs(Side side, TextLight panel) {
    return Group({
        TextKnob(panel, {42, 44}, "PANEL", {14, 12, 56, 60}),
        DisplayKnob(kOutboardDu[side], 74, "OUTBD DU"),
        DisplayKnob(kInboardDu[side], 134, "INBD DU"),
    });
}

Gauge CaptainBrightness() {
    return Panel("Captain_Brightness_Controls", {322, 80},
                 {PilotsKnobs(Side::Left, TextLight::CaptainPanel), DisplayKnob(DisplayIndex::UpperDu, 194, "UPPER DU"),
                  DisplayKnob(DisplayIndex::LowerDu, 254, "LOWER DU")});
}

Gauge FirstOfficerBrightness() {
    return Panel("FO_Brightness_Controls", {202, 80}, {PilotsKnobs(Side::Right, TextLight::FirstOfficerPanel)});
}

Gauge OverheadBrightness() {
    return Panel("OVHT_Brightness_Controls", {106, 168},
                 {TextKnob(TextLight::CircuitBreakers, {52, 50}, "CIRCUIT BREAKER", {16, 21, 70, 56}),
                  TextKnob(TextLight::Overhead, {52, 129}, "PANEL", {16, 101, 70, 56})});
}

// The left knob is not connected.
Gauge FloodBrightness() {
    // The left knob's reading is a constant 0, which keeps its pointer at OFF. The flood knob has
    // a spot for each direction, left to dim and right to brighten, in place of a single click
    // box.
    return Panel("Flood_Panel_Controls", {258, 96},
                 {
                     BacklightKnob({78, 52}, "PANEL", [] { return 0; }),
                     BacklightKnob({184, 52}, "FLOOD", &g_VcTextBrightness[TextLight::Flood])
                         .Spot({145, 18, 40, 73}, Cursor::LeftArrow,
                               {TextBrightnessKnobTurn, TextLight::Flood, Step::Back}, kWhileHeld)
                         .Spot({183, 18, 40, 73}, Cursor::RightArrow,
                               {TextBrightnessKnobTurn, TextLight::Flood, Step::Forward}, kWhileHeld),
                 });
}

} // namespace

void AddBrightnessGauges(std::vector<Gauge>& gauges) {
    gauges.insert(gauges.end(),
                  {CaptainBrightness(), FirstOfficerBrightness(), OverheadBrightness(), FloodBrightness()});
}
