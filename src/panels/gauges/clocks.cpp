/*
 * Draws the pilots' clocks in two styles, one for the business jet and one for the other variants,
 * and wires their keys to the clock system. Both styles share the dial, the two digital windows
 * and the chronograph hand, which read global arrays indexed by side. Both are built for each side
 * under the same gauge name, and opposite fitting conditions leave one of them in use. The click
 * actions carry the side, so one set of handlers serves both clocks.
 */
#include <cmath>

#include "common/numeric.h"
#include "common/text.h"
#include "panels/clocks.h"
#include "panels/gauges/gauges.h"
#include "panels/gauges/readouts.h"
#include "panels/panel.h"
#include "state/systems/clocks.h"
#include "state/systems/electrical.h"
#include "variants/variant_profile.h"

namespace {

constexpr Size kClockSize{128, 132};
constexpr double kFaceDiameter = 92;

// One second is 6 degrees, and the first two numbers of a mark are equal, so the hand's reading is
// itself an angle. Second 15 gives 90, 90 and the text "15"; second 20 gives 120, 120 and no text.
DialScale SecondsScale() {
    DialScale scale;
    for (int second = 0; second < 60; second += 5)
        scale.marks.push_back(
            {6.0 * second, 6.0 * second, second % 15 == 0 ? Format("%d", second == 0 ? 60 : second) : ""});
    // Closes the circle, since the loop stops at 55 seconds, or 330 degrees. It has no text
    // because the mark at 0 already shows "60" in the same place.
    scale.marks.push_back({360, 360, ""});
    return scale;
}

// Takes the window by reference and hands on the addresses of its colon and digits, so callers
// must pass state that outlives the widget, as the global windows do.
Widget Readout(const ClockWindow& window, Point center) {
    // Left edges of the 9 pixel cells, measured from the centre. The pairs cover -21 to -3 and 3
    // to 21, and the 4 pixel wide colon stands in the gap between them. With four offsets, a
    // window may have at most four digits.
    constexpr int kOffsets[] = {-21, -12, 3, 12};
    std::vector<Widget> parts{Dots(Rect::Around(center, 4, 14), {0.3, 0.7}, &window.colon)};
    for (std::size_t digit = 0; digit < window.digits.size(); ++digit)
        parts.push_back(
            Cell({center + Point{kOffsets[digit], -7}, {9, 14}}, &window.digits[digit], {.color = LampColor::White}));
    return Group(std::move(parts));
}

Rect FaceAround(Point center) { return Rect::Around(center, kFaceDiameter, kFaceDiameter); }

Widget Indications(Side clock, Point center) {
    return Group({
        Readout(g_ClockUpperWindow[clock], center - Point{0, 14}),
        Readout(g_ClockLowerWindow[clock], center + Point{0, 14}),
        Needle(FaceAround(center), SecondsScale(), &g_ChrSecondHand[clock]),
    });
}

// The second hand, the digits and the HLD and RUN words depend on aircraft power, while the dial
// and keys stay outside that group. An empty first name in "|HLD" and "|RUN" makes position 0
// blank. The "+" and "-" keys have no click of their own: the raise and lower spots repeat their
// boxes and do the work, so a key and its spot must be moved together.
Gauge BusinessJetClock(Side clock) {
    constexpr Point kCenter{58, 67};
    return Panel(PilotsGaugeName("Clock", clock), kClockSize,
                 {
                     Dial(FaceAround(kCenter), "", SecondsScale()),
                     Group({Words({35, 63, 17, 8}, "|HLD", &g_EtHoldLegend[clock], LampColor::White),
                            Words({64, 63, 17, 8}, "|RUN", &g_EtRunLegend[clock], LampColor::White),
                            Indications(clock, kCenter)})
                         .When(AircraftPowered),
                     Key({4, 12, 18, 20}, "CHR").Click({ClockChrClick, clock}),
                     Key({84, 6, 17, 18}, "TIME\nDATE").Click({ClockDateTimeClick, clock}),
                     Key({100, 23, 16, 16}, "SET").Click({ClockSetClick, clock}),
                     Key({0, 95, 14, 18}, "ET").Click({ClockEtRunHoldClick, clock}),
                     Key({11, 112, 16, 15}, "RST").Click({ClockEtReset, clock}),
                     Key({99, 96, 15, 18}, "+"),
                     Key({85, 111, 15, 17}, "-"),
                     RaiseLowerSpots({99, 96, 15, 18}, {85, 111, 15, 17}, {ClockPlusMinusStep, clock}),
                     DarkFaceInVirtualCockpit(kClockSize),
                 });
}

struct NamedSpot {
    Rect box;
    const char* name;
};

// A small selector that is set by clicking the name of a position, to which it then points.
template <typename Position>
Widget CornerSelector(Side clock, Point center, EnumArray<Position, NamedSpot> spots, const Position* position,
                      void (*select)(Side, Position)) {
    // Measures clockwise from straight up; y is negated because it grows downwards on the screen.
    // For RUN on the left selector the name lies 17 left of and 9 above the centre, so atan2(-17,
    // 9) gives about -62 degrees. The lambda copies the spots and the pointer, and so follows the
    // selector's current value after this function has returned.
    const auto angleDeg = [=] {
        const Point towards = spots[*position].box.Center() - center;
        return Degrees(std::atan2(towards.x, -towards.y));
    };
    std::vector<Widget> parts{PointerKnob(Rect::Around(center, 18, 18), angleDeg)};
    // The same box places the name, takes the click and aims the pointer, so the three cannot
    // drift apart. Spots must be listed in the order of the enum's values.
    for (Position each : kValuesOf<Position>) {
        const auto& [box, name] = spots[each];
        parts.push_back(Label(box.Center(), name, Easel::kNameSize - 0.5).ClickedIn(box).Click({select, clock, each}));
    }
    return Group(std::move(parts));
}

Gauge AirlineClock(Side clock) {
    constexpr Point kCenter{64, 64};
    Widget controls = Group({
        Key({10, 12, 19, 21}, "CHR", &g_ClockChrKey[clock]).Click({ClockChrClick, clock}),
        Key({98, 13, 20, 21}, "DATE\nTIME", &g_ClockDateKey[clock]).Click({ClockDateTimeClick, clock}),
        CornerSelector(clock, {28, 107},
                       {{{{23, 117, 19, 13}, "RESET"}, {{2, 105, 18, 13}, "HLD"}, {{2, 91, 18, 14}, "RUN"}}},
                       &g_ClockEtState[clock], ClockEtSelect),
        CornerSelector(clock, {94, 108},
                       {{{{105, 90, 18, 12}, "RUN"},
                         {{105, 101, 18, 9}, "HLD Y"},
                         {{104, 109, 16, 8}, "MS M"},
                         {{96, 116, 16, 10}, "HS D"}}},
                       &g_ClockSetSelector[clock], ClockSetSelectorSet),
        Area({41, 41, 57, 24}).UpDown({ClockSetKnobStep, clock, Step::Forward}, {ClockSetKnobStep, clock, Step::Back}),
    });
    // The controls alone shift by two pixels per step of the side's index; the dial and the
    // indications keep the same centre on both clocks.
    return Panel(PilotsGaugeName("Clock", clock), kClockSize,
                 {Dial(FaceAround(kCenter), "", SecondsScale()), Indications(clock, kCenter),
                  std::move(controls).Moved({2 * Index(clock), 0})});
}

} // namespace

void AddClockGauges(std::vector<Gauge>& gauges) {
    for (Side clock : kSides) {
        gauges.push_back(BusinessJetClock(clock).FittedIf(Variant().businessJet));
        gauges.push_back(AirlineClock(clock).FittedIf(!Variant().businessJet));
    }
}
