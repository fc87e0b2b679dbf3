#include "displays/popups.h"
#include "outputs/panel_windows.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "panels/panel_selector.h"

namespace {

using enum PanelWindow;

// The keys' spots are a little larger than their pictures, and overlap. The CAPT IFR picture stands one unit right of
// the others in its column.
Widget SelectorKey(int column, int row, std::string legend, Reading open, Action press) {
    constexpr int kSpotX[] = {8, 38, 70, 103}, kSpotWidth[] = {32, 34, 35, 32};
    constexpr int kSpotY[] = {16, 39, 64, 88}, kSpotHeight[] = {25, 27, 26, 24};
    constexpr int kKeyX[][4] = {{7, 39, 72, 104}, {7, 39, 71, 104}, {7, 39, 71, 104}, {7, 39, 71, 104}};
    constexpr int kKeyY[] = {14, 40, 64, 89};
    // Unlike a lamp's, the legend must be legible while it is not lit.
    const auto paint = [legend](const Easel& easel) {
        const Color face = Mix(easel.colors.key, GlowOf(LampColor::Green), easel.frame == 1 ? 0.5 : 0);
        easel.canvas.FillAndStroke(RoundedRect(easel.box.Inset(0.5), 2), face, {easel.colors.edge, 1});
        easel.Write(legend, easel.box.Inset(2), easel.colors.legend);
    };
    return Icon({kKeyX[row][column], kKeyY[row], 31, 24}, 2, paint, std::move(open))
        .ClickedIn({kSpotX[column], kSpotY[row], kSpotWidth[column], kSpotHeight[row]})
        .Click(std::move(press));
}

Widget SetKey(int column, std::string legend, PanelWindow set) {
    return SelectorKey(column, 0, std::move(legend), {WindowVisible, set}, {PanelSelectorOpenSet, set});
}

Widget WindowKey(int column, std::string legend, PanelWindow window) {
    return SelectorKey(column, 1, std::move(legend), {WindowVisible, window}, {ToggleWindow, window});
}

const PerSide<std::string> kPilot = {"CAPT", "FO"};

Widget PfdKey(Side side) {
    return SelectorKey(Index(side), 2, kPilot[side] + "\nPFD", {WindowVisible, kPfdPopupWindow[side]},
                       {PfdPopupClick, side});
}

Widget NdKey(Side side) {
    return SelectorKey(Index(side), 3, kPilot[side] + "\nND", {WindowVisible, kNdPopupWindow[side]},
                       {NdPopupClick, side});
}

Widget CduKey(Side side) {
    return SelectorKey(2 + Index(side), 3, kPilot[side] + "\nCDU", {WindowVisible, kCduPopupWindow[side]},
                       {PanelSelectorCduKey, side});
}

bool EitherVisible(PerSide<PanelWindow> copies) {
    return WindowVisible(copies[Side::Left]) || WindowVisible(copies[Side::Right]);
}

Gauge PanelSelector() {
    return Panel("Panel_Selector", {193, 126},
                 {
                     SetKey(0, "CAPT\nVFR", CaptainVfr),
                     SetKey(1, "FO\nVFR", FirstOfficerVfr),
                     SetKey(2, "CAPT\nIFR", CaptainIfr),
                     SetKey(3, "FO\nIFR", FirstOfficerIfr),
                     WindowKey(0, "THR", ThrottleQuadrant),
                     WindowKey(1, "AFT\nELEC", AftElectronics),
                     WindowKey(2, "FWD\nOVHD", ForwardOverhead),
                     WindowKey(3, "AFT\nOVHD", AftOverhead),
                     PfdKey(Side::Left),
                     NdKey(Side::Left),
                     SelectorKey(2, 2, "UPR\nDU", {EitherVisible, kUpperDuPopupWindow}, UpperDuPopupClick),
                     SelectorKey(3, 2, "LWR\nDU", {EitherVisible, kLowerDuPopupWindow}, LowerDuPopupClick),
                     NdKey(Side::Right),
                     PfdKey(Side::Right),
                     CduKey(Side::Left),
                     CduKey(Side::Right),
                     Label({163, 63}, "PANEL\nSELECT"),
                 });
}

// What a window's panels are mounted on, with a key in the corner to close it.
Gauge Background(std::string name, Size size, PanelWindow window) {
    return Panel(std::move(name), size, {Key({size.width - 36, 12, 24, 24}, "X").Click({ToggleWindow, window})});
}

} // namespace

void AddWindowGauges(std::vector<Gauge>& gauges) {
    gauges.insert(gauges.end(), {PanelSelector(), Background("OverHead_background_AFT", {1200, 420}, AftOverhead),
                                 Background("Aft_Aisle_Stand_background", {811, 1024}, AftElectronics)});
}
