/*
 * Builds the radio gauges: tuning panels, navigation, VHF and ADF control heads, and a single ADF
 * panel. Digits are read through pointers into shared RadioWindow state, while knobs, keys and
 * switches call handlers with their panel, side or digit bound in, so the gauges hold no frequency
 * of their own. AddRadioGauges builds the gauges for both radio fits, and a flag set on most of
 * them tells whether they belong to the current one.
 */
#include "panels/radios.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/gauges/readouts.h"
#include "panels/panel.h"
#include "state/core/lighting.h"
#include "state/panels/lights.h"
#include "state/systems/electrical.h"
#include "systems/radios/windows.h"
#include "variants/variant_profile.h"

namespace {

using enum TuningKnob;

// FittedIf receives this as a plain bool, so the answer is fixed while the gauges are built. The
// variant has to be settled before AddRadioGauges runs.
bool Airline() { return Variant().radioFit == RadioFit::Airline; }

Widget ActiveAndStandby(const RadioWindow& active, const RadioWindow& standby, FrequencyCells cells, int apart) {
    // With cells from 30 to 86, each 12 wide, the title is centred on (30 + 86 + 12) / 2 = 64. The
    // standby window uses the same coordinates and is then shifted as a group.
    const Point title{(cells.x.front() + cells.x.back() + kRadioCell.width) / 2, cells.y - 9};
    return Group({
        Label(title, "ACTIVE"),
        FrequencyWindow(active, cells),
        Group({Label(title, "STANDBY"), FrequencyWindow(standby, cells)}).Moved({apart, 0}),
    });
}

Widget RadioKey(Rtp panel, Radio radio, std::string legend) {
    constexpr int kColumns = 3;
    // Keys fill rows of three in the order of the Radio values. Index 4 lands in column 1 of row
    // 1, at x 64 + 35 = 99 and y 53 + 29 = 82. Reordering the enum would move the keys.
    const Rect box{64 + 35 * (Index(radio) % kColumns), 53 + 29 * (Index(radio) / kColumns), 30, 28};
    return LitKey(box, std::move(legend), &g_LampRtpSelect[panel][radio], LampColor::White)
        .Click({RadioTuningSelect, panel, radio});
}

Gauge RadioTuningPanel(Rtp panel) {
    const Size size{panel == Rtp::Panel1 ? 256 : 255, 120};
    // The dark face has to stay at the end of the list, since it covers the widgets listed before
    // it. The other panels with a lighting condition hide as a whole instead.
    return Panel(Format("Radio_Tuning_Panel_%d", Index(panel) + 1), size,
                 {
                     ActiveAndStandby(g_RtpActiveWindow[panel], g_RtpStandbyWindow[panel], {{30, 44, 58, 72, 86}, 19},
                                      127),
                     Lamp({118, 4, 21, 9}, "", LampColor::Blue, &g_LampRtpOffside[panel]),
                     LitKey({18, 50, 32, 23}, "PNL OFF", &g_RtpPanelOff[panel], LampColor::White)
                         .Click({RadioTuningOffSwitchClick, panel}),
                     RadioKey(panel, Radio::Nav1, "NAV 1"),
                     RadioKey(panel, Radio::Nav2, "NAV 2"),
                     RadioKey(panel, Radio::Adf1, "ADF 1"),
                     RadioKey(panel, Radio::Adf2, "ADF 2"),
                     RadioKey(panel, Radio::Comm1, "COMM 1"),
                     RadioKey(panel, Radio::Comm2, "COMM 2"),
                     Key({108, 16, 41, 28}, "TFR").Click({RadioTuningTransferClick, panel}),
                     DualKnob({194, 66, 51, 39}, {RadioTuningKnobStep, panel, Whole},
                              {RadioTuningKnobStep, panel, Fraction}),
                     Key({177, 55, 25, 16}, "TEST", &g_RtpTestKey[panel]).Click({RadioTuningTestClick, panel}),
                     DarkFaceInVirtualCockpit(size),
                 })
        .FittedIf(!Airline());
}

Gauge NavControlHead(Side head) {
    // No fit condition is set here, so these heads go with either radio fit.
    return Panel(
               Format("NAV_%d", Number(head)), {head == Side::Left ? 256 : 255, 120},
               {
                   ActiveAndStandby(g_NavActiveWindow[head], g_NavStandbyWindow[head], {{31, 43, 55, 72, 84}, 23}, 128),
                   DualKnob({177, 44, 61, 59}, {NavControlKnobStep, head, Whole}, {NavControlKnobStep, head, Fraction}),
                   Button({36, 68, 42, 40}, "TEST", &g_NavTestSwitch[head])
                       .Click({NavControlTestClick, head}, kWhileHeld),
                   Key({107, 20, 42, 29}, "TFR").Click({NavControlTransferClick, head}),
                   Label({128, 85}, Format("NAV %d", Number(head)), 11),
               })
        .When(IsLitOrFlat);
}

Widget VhfWindow(Side head, Side window, int knobX) {
    // The lamp and the digits shift together by 128 for the right window, but the knobs stand 161
    // apart, so their x is passed in.
    return Group({
        Group({Lamp({56, 6, 14, 10}, "", LampColor::Green, &g_LampVhfActive[head][window]),
               FrequencyWindow(g_VhfWindow[head][window], {{30, 42, 54, 71, 83}, 24})})
            .Moved({128 * Index(window), 0}),
        DualKnob({knobX, 51, 56, 48}, {VhfControlHeadKnobStep, head, window, Whole},
                 {VhfControlHeadKnobStep, head, window, Fraction}),
    });
}

Widget TransferSwitch(Rect spot, const Side* activeWindow, Action click) {
    // The picture starts 8 pixels above `spot` and ends level with it, while clicks are taken in
    // `spot` itself. A spot at y 20 with a height of 33 is drawn from 12 to 53.
    return Toggle({spot.x, spot.y - 8, spot.width, spot.height + 8}, "TFR", "|", activeWindow, Throw::Right)
        .ClickedIn(spot)
        .Click(std::move(click));
}

Gauge VhfControlHead(Side head) {
    return Panel(Format("VHF_%d", Number(head)), {head == Side::Left ? 257 : 255, 120},
                 {
                     TransferSwitch({107, 20, 42, 33}, &g_VhfHeadTransfer[head], {VhfControlHeadTransferClick, head}),
                     VhfWindow(head, Side::Left, 21),
                     VhfWindow(head, Side::Right, 182),
                     Label({128, 64}, Format("VHF %d", Number(head)), 11),
                     Button({109, 78, 36, 38}, "COMM\nTEST", &g_VhfTestButton[head])
                         .Click({VhfControlHeadTestClick, head}),
                 })
        .When(IsLitOrFlat)
        .FittedIf(Airline());
}

// Whether ADF or ANT is lit in a window, which says so when it is `selected`.
bool AnnunciatorLit(bool selected) {
    // Power is checked first, so a lights test shows nothing without it. During the test
    // `selected` is ignored, and ADF and ANT blink together.
    return AircraftPowered() && (LightsTestSelected() ? RadioTestBlinkOn() : selected);
}

bool PanelAnnunciates(Side radio, AdfMode mode) {
    // The right receiver needs AC power as well. That condition is part of `selected`, so a lights
    // test overrides it. With the selector at OFF neither word is selected.
    return AnnunciatorLit(g_AdfModeSelector[radio] == mode && (radio == Side::Left || AcPowered()));
}

bool HeadAnnunciates(Side head, Side window, AdfMode mode) {
    // A head has one mode for both its windows, so the transfer switch picks the window that shows
    // it. The other stays dark outside a lights test.
    return AnnunciatorLit(g_AdfHeadMode[head] == mode && g_AdfHeadTransfer[head] == window);
}

// The digits are their own knobs: `edges` part the hundreds, tens, units and tenths. `step` makes a digit's Stepper.
template <typename Step>
Widget AdfWindow(const RadioWindow& window, FrequencyCells cells, std::array<int, 5> edges, Reading adf,
                 Reading antenna, Step step) {
    constexpr int kSpotHeight = 21;
    // The margin of 16 makes room for the words, which run from x 24 to 40, where both callers
    // place their first cell. The empty text before the bar stands for a reading of false.
    std::vector<Widget> parts{
        FrequencyWindow(window, cells, 16),
        Words({24, cells.y, 16, 8}, "|ADF", std::move(adf)),
        Words({24, cells.y + 8, 16, 8}, "|ANT", std::move(antenna)),
    };
    // Four knobs serve five cells, so this order and `edges` must agree. The first pair of edges,
    // 38 and 64, takes in both leading cells.
    const AdfDigit kFromLeft[] = {AdfDigit::Hundreds, AdfDigit::Tens, AdfDigit::Units, AdfDigit::Tenths};
    for (std::size_t i = 0; i < std::size(kFromLeft); ++i) {
        // On the ADF panel the cells start at y 24, so the raising spots run from 14 to 35 and the
        // lowering ones from 35 to 56. The pixel taken off the width keeps neighbours apart: 38 to
        // 63, then from 64.
        const Rect upper{edges[i], cells.y - 10, edges[i + 1] - edges[i] - 1, kSpotHeight};
        parts.push_back(Label({upper.Center().x, upper.y + 2}, "+"));
        parts.push_back(Label({upper.Center().x, upper.y + 35}, "-"));
        parts.push_back(RaiseLowerSpots(upper, upper.Moved({0, kSpotHeight}), step(kFromLeft[i])));
    }
    return Group(std::move(parts));
}

Widget AdfPanelReceiver(Side radio, Rect selector, Rect testButton) {
    // Mirrors the label and the detent angles about the panel's centre line. The labels land at
    // 128 - 98 = 30 and 128 + 98 = 226.
    const double outwards = radio == Side::Left ? -1 : 1;
    // The picture is 70 pixels square round the centre of `selector`, larger than the part that
    // turns it. The test cap sits on top, and both receivers' caps call the same handler, without
    // a side.
    const Rect knob = Rect::Around(selector.Center(), 70, 70);
    return Group({
        AdfWindow(g_AdfWindow[radio], {{40, 52, 64, 76, 90}, 24}, {38, 64, 76, 90, 106},
                  {PanelAnnunciates, radio, AdfMode::Adf}, {PanelAnnunciates, radio, AdfMode::Antenna},
                  [radio](AdfDigit digit) {
                      return Stepper{AdfPanelDigitStep, radio, digit};
                  })
            .Moved({125 * Index(radio), 0}),
        Label({128 + 98 * outwards, 96}, Format("ADF %d", Number(radio)), 10),
        Selector(knob, "", "ADF|ANT|OFF", &g_AdfModeSelector[radio], Detents{50 * outwards, 40 * outwards})
            .ClickedIn(selector)
            .StepsUpDown({AdfPanelModeStep, radio}),
        KnobCap(knob, "TEST").ClickedIn(testButton).Click(AdfPanelTestButtonClick),
    });
}

Gauge AdfPanel() {
    return Panel("ADF", {255, 128},
                 {
                     Toggle({107, 12, 38, 46}, "TONE", "1|OFF|2", &g_AdfToneSwitch, Throw::Right)
                         .ClickedIn({108, 22, 39, 36})
                         .StepsLeftRight(AdfPanelToneSwitchStep),
                     AdfPanelReceiver(Side::Left, {79, 76, 42, 41}, {93, 88, 10, 11}),
                     AdfPanelReceiver(Side::Right, {135, 76, 42, 41}, {152, 87, 10, 11}),
                 })
        .When(IsLitOrFlat)
        .FittedIf(!Airline());
}

Widget AdfHeadWindow(Side head, Side window) {
    return AdfWindow(g_AdfHeadWindow[head][window], {{40, 52, 64, 76, 93}, 28}, {38, 64, 76, 91, 108},
                     {HeadAnnunciates, head, window, AdfMode::Adf}, {HeadAnnunciates, head, window, AdfMode::Antenna},
                     [=](AdfDigit digit) {
                         return Stepper{AdfControlHeadDigitStep, head, window, digit};
                     })
        .Moved({129 * Index(window), 0});
}

Gauge AdfControlHead(Side head) {
    return Panel(Format("ADF_%d", Number(head)), {259, 120},
                 {
                     Toggle({143, 72, 37, 41}, "TONE", "OFF|ON", &g_AdfHeadTone[head], Throw::Right)
                         .Click({AdfControlHeadToneToggle, head}),
                     Toggle({81, 72, 37, 41}, "MODE", "ADF|ANT", &g_AdfHeadMode[head], Throw::Right)
                         .Click({AdfControlHeadModeToggle, head}),
                     TransferSwitch({110, 21, 41, 36}, &g_AdfHeadTransfer[head], {AdfControlHeadTransferClick, head}),
                     AdfHeadWindow(head, Side::Left),
                     AdfHeadWindow(head, Side::Right),
                     Label({42, 92}, Format("ADF %d", Number(head)), 11),
                 })
        .FittedIf(Airline());
}

} // namespace

void AddRadioGauges(std::vector<Gauge>& gauges) {
    for (Rtp panel : kValuesOf<Rtp>) gauges.push_back(RadioTuningPanel(panel));
    for (Side head : kSides)
        gauges.insert(gauges.end(), {NavControlHead(head), VhfControlHead(head), AdfControlHead(head)});
    gauges.push_back(AdfPanel());
}
