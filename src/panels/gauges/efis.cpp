/*
 * Builds one EFIS control panel per pilot, with minimums and barometer knobs, mode and range
 * selectors, two VOR/ADF switches and a row of map keys. Small builder functions set the shape and
 * click areas of each kind of control, and the panel supplies names, state and actions. The side
 * is bound into each action and state lookup, so both panels run on the same handlers without
 * sharing positions.
 */
#include "panels/efis.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"

namespace {

// A selector of two positions, whose names are clicked, round a knob with a button in its middle.
Widget ReferenceKnob(int x, std::string legend, std::string_view names, Reading atRight, Action left, Action right,
                     Stepper knob, std::string button, Action push) {
    const Rect box{x, 14, 90, 76};
    return Group({
        Label({box.Center().x, 9}, std::move(legend)),
        Selector(box, "", names, std::move(atRight))
            .ClickedIn({x, 14, 90, 22})
            .LeftRight(std::move(left), std::move(right)),
        KnobCap(box, std::move(button))
            .Push(std::move(push))
            .ClickedIn({x + 9, 36, 72, 42})
            .StepsLeftRight(std::move(knob), kWhileHeld),
    });
}

Widget MinimumsKnob(Side side) {
    // Captures the side by value because the reading is called after this function has returned.
    const auto atBaro = [side] { return g_EfisMinsSelector[side] == MinsReference::Baro; };
    return ReferenceKnob(10, "MINS", "RADIO|BARO", atBaro, {EfisMinsSelectorSet, side, MinsReference::Radio},
                         {EfisMinsSelectorSet, side, MinsReference::Baro}, {EfisMinsKnobStep, side}, "RST",
                         {EfisMinsResetButton, side});
}

Widget BaroKnob(Side side) {
    const auto atHpa = [side] { return g_EfisBaroSelector[side] == BaroUnit::Hectopascals; };
    return ReferenceKnob(180, "BARO", "IN|HPA", atHpa, {EfisBaroSelectorSet, side, BaroUnit::Inches},
                         {EfisBaroSelectorSet, side, BaroUnit::Hectopascals}, {EfisBaroKnobStep, side}, "STD",
                         {EfisBaroStd, side});
}

// Stepping repeats while the mouse is held, so a long way through the eight ranges needs a single
// press. The button in the middle has an action of its own and leaves the selected position to the
// stepper.
Widget MapSelector(int x, std::string_view names, Reading position, Stepper step, std::string button, Action push) {
    const Rect box{x, 80, 92, 80};
    return Group({
        Selector(box, "", names, std::move(position)).StepsLeftRight(std::move(step), kWhileHeld),
        KnobCap(box, std::move(button)).Push(std::move(push)),
    });
}

// The first side is the pilot whose panel it is, the second the switch on that panel, which also
// gives the number in the names. Both have the same type, so swapping them would still compile but
// would read and move the wrong switch.
Widget VorAdfSwitch(Side side, Side pointer, int x) {
    return Toggle({x, 90, 38, 60}, "", Format("VOR %d|OFF|ADF %d", Number(pointer), Number(pointer)),
                  &g_EfisVorAdfSwitch[side][pointer])
        .StepsUpDown({EfisVorAdfSwitchStep, side, pointer});
}

// Keys are 35 pixels wide at a pitch of 36, which leaves a one pixel gap. The last, in column 6,
// runs from x 230 to 265 and fits the 280 pixel panel; an eighth would end at 301.
Widget MapKey(Side side, int column, std::string legend, void (*press)(Side)) {
    return Key({14 + 36 * column, 162, 35, 22}, std::move(legend)).Click({press, side});
}

// The second row fills the width closely: switch from 8 to 46, mode selector from 48 to 140, range
// selector from 140 to 232, switch from 234 to 272. Widening one control means moving its
// neighbours.
Gauge EfisPanel(Side side) {
    return Panel(PilotsGaugeName("EFIS", side), {280, 192},
                 {
                     MinimumsKnob(side),
                     Button({104, 20, 34, 34}, "FPV").Click({EfisFpvButton, side}),
                     Button({142, 20, 34, 34}, "MTRS").Click({EfisMtrsButton, side}),
                     BaroKnob(side),
                     VorAdfSwitch(side, Side::Left, 8),
                     MapSelector(48, "APP|VOR|MAP|PLN", &g_EfisModeKnob[side], {EfisModeSelectorStep, side}, "CTR",
                                 {EfisCtrButton, side}),
                     MapSelector(140, "5|10|20|40|80|160|320|640", &g_EfisRangeKnob[side],
                                 {EfisRangeSelectorStep, side}, "TFC", {EfisTfcButton, side}),
                     VorAdfSwitch(side, Side::Right, 234),
                     MapKey(side, 0, "WXR", EfisWxrButton),
                     MapKey(side, 1, "STA", EfisStaButton),
                     MapKey(side, 2, "WPT", EfisWptButton),
                     MapKey(side, 3, "ARPT", EfisArptButton),
                     MapKey(side, 4, "DATA", EfisDataButton),
                     MapKey(side, 5, "POS", EfisPosButton),
                     MapKey(side, 6, "TERR", EfisTerrButton),
                 });
}

} // namespace

// Both panels are appended in the order of kSides, named by pilot.
void AddEfisGauges(std::vector<Gauge>& gauges) {
    for (Side side : kSides) gauges.push_back(EfisPanel(side));
}
