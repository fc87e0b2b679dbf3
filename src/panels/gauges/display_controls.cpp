/*
 * Builds the navigation and display transfer switches, the display selectors and the engine
 * display controls. Positions are read from global state and the mouse calls step or click
 * functions. The display selectors are the intricate part: their names and readings pass through a
 * mapping that depends on the pilot's side, and two labelled versions are swapped as the display
 * style changes. The panels for each side are built in one loop.
 */
#include "common/text.h"
#include "panels/display_select.h"
#include "panels/engine_display_control.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "panels/transfer.h"
#include "state/panels/display_select.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/transfer.h"
#include "state/persistence/options.h"

namespace {

// The names must follow the order of the Transfer values, with NORMAL in the middle, as both name
// lists below do.
Widget TransferSwitch(Rect box, std::string legend, std::string_view names, const Transfer* position, Stepper step) {
    return Toggle(box, std::move(legend), names, position, Throw::Right).StepsLeftRight(std::move(step));
}

Gauge NavigationAndDisplays() {
    constexpr std::string_view kByNumber = "BOTH\nON 1|NORMAL|BOTH\nON 2";
    constexpr std::string_view kBySide = "BOTH\nON L|NORMAL|BOTH\nON R";
    return Panel(
        "Navigation_Displays", {235, 238},
        {
            Bracket({24, 10}, 190, "NAVIGATION"),
            TransferSwitch({28, 20, 79, 45}, "VHF NAV", kByNumber, &g_VhfNavTransferSwitch, VhfNavTransferSwitchStep),
            TransferSwitch({132, 17, 81, 48}, "IRS", kBySide, &g_IrsTransferSelector, IrsTransferSwitchStep),
            TransferSwitch({135, 79, 75, 55}, "FMC", kBySide, &g_FmcTransferSwitch, FmcTransferSwitchStep)
                .FittedIf(FmcTransferSwitchFitted()),
            Bracket({24, 149}, 190, "DISPLAYS"),
            Selector({26, 164, 77, 66}, "SOURCE", "ALL\nON 1|AUTO|ALL\nON 2", &g_DisplaysSourceSelector)
                .StepsLeftRight(DisplaysSourceSelectorStep),
            TransferSwitch({129, 160, 89, 59}, "CONTROL PANEL", kByNumber, &g_DisplayControlPanelSource,
                           DisplaysControlPanelSwitchStep),
        });
}

constexpr Rect kMainPanelDuKnob{8, 7, 124, 84};
constexpr Rect kLowerDuKnob{136, 7, 100, 84};

// The first officer's names run the other way round.
template <typename Selection>
Widget DuSelector(Side side, Rect box, std::string legend, EnumArray<Selection, std::string> names,
                  const Selection* selection) {
    std::string clockwise;
    for (Selection position : kValuesOf<Selection>) {
        // The separator is left out while the text is still empty, so the first name must not be
        // an empty string, or the second would be joined to it without a bar.
        clockwise += (clockwise.empty() ? "" : "|") + names[KnobSelection<Selection>(side, Index(position))];
    }
    // Captures the side and the pointer by value, as the reading outlives this call. The selection
    // is fetched anew at each reading.
    return Selector(box, std::move(legend), clockwise, [=] { return KnobPosition(side, *selection); });
}

// The EFIS/MAP style has no use for the MFD and ND positions.
Widget DuSelectors(Side side, bool efisMap) {
    return Group({
                     DuSelector(side, kMainPanelDuKnob, "MAIN PANEL DUs",
                                {"OUTBD\nPFD", "NORM", "ENG PRI", "PFD", efisMap ? "INOP" : "MFD"},
                                &g_MainPanelDuSelector[side]),
                     DuSelector(side, kLowerDuKnob, "LOWER DU", {"ENG\nPRI", "NORM", efisMap ? "INOP" : "ND"},
                                &g_LowerDuKnob[side]),
                 })
        .When([efisMap] { return efisMap == (g_Options.pfdStyle == DisplayStyle::EfisMap); });
}

// Neither version of the selectors takes clicks. The two areas do so over the same knob boxes,
// which keeps a single set of click spots whichever labels are showing.
Gauge DisplaySelect(Side side) {
    return Panel(PilotsGaugeName("Display_Select_Panel", side), {244, 92},
                 {
                     DuSelectors(side, false),
                     DuSelectors(side, true),
                     Area(kMainPanelDuKnob).StepsLeftRight({DisplaySelectMainPanelDuSelectorStep, side}),
                     Area(kLowerDuKnob).StepsLeftRight({DisplaySelectLowerDuSelectorStep, side}),
                 });
}

// A selector, with a knob in its middle for the value that it selects.
Widget SettingKnob(int x, std::string legend, std::string_view names, Reading position, Stepper select, Stepper turn) {
    const Rect box{x, 14, 104, 84};
    return Group({
        Label({box.Center().x, 9}, std::move(legend)),
        Selector(box, "", names, std::move(position)).StepsLeftRight(std::move(select)),
        KnobCap(box, "- +").ClickedIn(Rect::Around(box.Center(), 28, 28)).StepsLeftRight(std::move(turn), kWhileHeld),
    });
}

// The side affects just the gauge's name. Both panels read the same selectors and call the same
// handlers, so a change made on one shows on the other as well.
Gauge EngineDisplayControl(Side side) {
    return Panel(
        PilotsGaugeName("Engine_Display_Control", side), {228, 166},
        {
            SettingKnob(8, "N1 SET", "2|1|AUTO|BOTH", &g_N1SetSelector, EngineDisplayControlN1SetSelectStep,
                        EngineDisplayControlN1SetKnobStep),
            SettingKnob(116, "SPD REF", "AUTO|V1|VR|WT|VREF|BUG|SET", &g_SpdRefSelector,
                        EngineDisplayControlSpdRefSelectStep, EngineDisplayControlSpdRefKnobTurn),
            Toggle({24, 98, 48, 62}, "FUEL FLOW", "RESET|RATE|USED", &g_FuelFlowSwitch)
                .UpDown(EngineDisplayControlFuelFlowReset, EngineDisplayControlFuelFlowUsed),
            Bracket({94, 110}, 76, "MFD"),
            Key({94, 120, 36, 26}, "ENG").Click(EngineDisplayControlEngClick),
            Key({134, 120, 36, 26}, "SYS").Click(EngineDisplayControlSysClick),
            Key({180, 120, 36, 26}, "C/R").Click(EngineDisplayControlCancelRecallClick).When(CancelRecallKeyFitted),
        });
}

} // namespace

void AddDisplayControlGauges(std::vector<Gauge>& gauges) {
    gauges.push_back(NavigationAndDisplays());
    for (Side side : kSides) gauges.insert(gauges.end(), {DisplaySelect(side), EngineDisplayControl(side)});
}
