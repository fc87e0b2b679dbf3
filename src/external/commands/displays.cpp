/*
 * Fills the table with the commands for the transfer switches, the display selectors, the engine
 * display controls and the brightness knobs. The helpers run while the table is being built; the
 * lambdas they register run later, when a command comes in. Step commands go to the panels' own
 * step functions, while several position commands move the switch state directly through
 * MoveSwitch. The lower display's page, its compact engine view and the selector shared by both
 * pilots change along with those commands.
 */
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/brightness.h"
#include "panels/display_select.h"
#include "panels/engine_display_control.h"
#include "panels/transfer.h"
#include "state/panels/display_select.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/transfer.h"

namespace {

using enum CommandId;

// One row per display, so another dimmable display needs a row here and no new code in
// AddDisplayCommands.
constexpr struct {
    DisplayIndex display;
    CommandId dimmer, brighter;
} kBrightnessKnobs[] = {
    {DisplayIndex::PfdCaptain, CaptOutboardDuDimmer, CaptOutboardDuBrighter},
    {DisplayIndex::NdCaptain, CaptInboardDuDimmer, CaptInboardDuBrighter},
    {DisplayIndex::PfdFirstOfficer, FoOutboardDuDimmer, FoOutboardDuBrighter},
    {DisplayIndex::NdFirstOfficer, FoInboardDuDimmer, FoInboardDuBrighter},
    {DisplayIndex::UpperDu, UpperDuDimmer, UpperDuBrighter},
    {DisplayIndex::LowerDu, LowerDuDimmer, LowerDuBrighter},
};

void AddTransferSwitches(CommandTable& table) {
    AddSelector(table, DisplaysSourceLeft, DisplaysSourceSelectorStep, g_DisplaysSourceSelector);
    AddSelector(table, DisplaysControlPanelLeft, DisplaysControlPanelSwitchStep, g_DisplayControlPanelSource);
    AddSelector(table, IrsSourceLeft, IrsTransferSwitchStep, g_IrsTransferSelector);
    AddSelector(table, VhfNavSourceLeft, VhfNavTransferSwitchStep, g_VhfNavTransferSwitch);
    // Checked while the table is being built: without the switch, these commands have no row at
    // all, instead of a row that does nothing.
    if (FmcTransferSwitchFitted())
        AddStepsAndPositions<Transfer>(table, FmcSourceLeft, FmcTransferSwitchStep, FmcTransferSwitchSet);
}

// Each side has its own knob, but g_LowerDuSelector is one value for both. It is written only when
// MoveSwitch returns true, and the last such command from either side decides.
void SetLowerDu(Side side, LowerDu selection) {
    if (MoveSwitch(g_LowerDuKnob[side], selection)) g_LowerDuSelector = selection;
}

// The commands go through the MAIN PANEL DU knob's positions clockwise, and through the LOWER DU knob's the other way.
void AddDisplaySelect(CommandTable& table, Side side) {
    constexpr PerSide<CommandId> kMainPanel{CaptMainPanelDuLeft, FoMainPanelDuLeft};
    constexpr PerSide<CommandId> kLower{CaptLowerDuLeft, FoLowerDuLeft};
    // The positions are plain ints, kCountOf of them, because a command's number is not yet a
    // selection: KnobSelection turns it into one according to the side.
    AddStepsAndPositions<int>(
        table, kMainPanel[side], [=](Step step) { DisplaySelectMainPanelDuSelectorStep(side, step); },
        [=](int number) { MoveSwitch(g_MainPanelDuSelector[side], KnobSelection<MainPanelDu>(side, number)); },
        kCountOf<MainPanelDu>);
    // Other(side) goes to KnobSelection alone, which reverses the numbering. SetLowerDu still gets
    // the real side, so the captain's command moves the captain's knob.
    AddStepsAndPositions<int>(
        table, kLower[side], [=](Step step) { DisplaySelectLowerDuSelectorStep(side, step); },
        [=](int number) { SetLowerDu(side, KnobSelection<LowerDu>(Other(side), number)); }, kCountOf<LowerDu>);
}

// The four positions are registered by name, so their ids need not follow the order of
// N1SetPosition.
void AddN1Set(CommandTable& table) {
    using enum N1SetPosition;
    AddSteps(table, N1SetLeft, N1SetRight, EngineDisplayControlN1SetSelectStep);
    table.Add(N1SetEngine1, [] { MoveSwitch(g_N1SetSelector, Engine1); });
    table.Add(N1SetEngine2, [] { MoveSwitch(g_N1SetSelector, Engine2); });
    table.Add(N1SetAuto, [] { MoveSwitch(g_N1SetSelector, Auto); });
    table.Add(N1SetBoth, [] { MoveSwitch(g_N1SetSelector, Both); });
    AddSteps(table, N1SetDecrease, N1SetIncrease, EngineDisplayControlN1SetKnobStep);
}

// Ends a speed entry once the selector has gone to Auto or Set. The other positions leave
// g_SpdRefEntryActive alone, and so does a call for which MoveSwitch returns false.
void SetSpdRef(SpdRefPosition position) {
    if (MoveSwitch(g_SpdRefSelector, position) && IsOneOf(position, SpdRefPosition::Auto, SpdRefPosition::Set))
        g_SpdRefEntryActive = false;
}

// Outside programs trade the systems page for the compact engine display: showing the systems page takes the compact
// display away, and blanking the systems page brings it up. The engine page and blanking another page leave it as it
// is.
void ShowLowerPage(LowerDuPage page) {
    using enum LowerDuPage;
    if (page == Systems) g_LowerDuCompactEngine = false;
    // Has to come before g_LowerDuPage is overwritten, since it asks which page was showing.
    // Systems then Blank brings up the compact display; a second Blank finds Blank showing and
    // changes nothing.
    if (page == Blank && g_LowerDuPage == Systems) g_LowerDuCompactEngine = true;
    g_LowerDuPage = page;
}

void AddEngineDisplayControl(CommandTable& table) {
    AddN1Set(table);
    AddStepsAndPositions<SpdRefPosition>(table, SpdRefLeft, EngineDisplayControlSpdRefSelectStep, SetSpdRef);
    AddKnob(table, SpdRefDecrease, SpdRefIncrease, EngineDisplayControlSpdRefKnobTurn);
    table.Add(FuelFlowUsed, EngineDisplayControlFuelFlowUsed);
    table.Add(FuelFlowReset, EngineDisplayControlFuelFlowReset);
    // The numbers put SYS (501) before ENG (502), the other way round from the panel's buttons: outside programs send
    // them as they stand.
    table.Add(MfdSys, EngineDisplayControlSysClick);
    table.Add(MfdEng, EngineDisplayControlEngClick);
    table.Add(MfdCancelRecall, EngineDisplayControlCancelRecallClick);
    table.Add(LowerDuSystemsPage, [] { ShowLowerPage(LowerDuPage::Systems); });
    table.Add(LowerDuEnginePage, [] { ShowLowerPage(LowerDuPage::EngineSecondary); });
    table.Add(LowerDuBlank, [] { ShowLowerPage(LowerDuPage::Blank); });
}

} // namespace

void AddDisplayCommands(CommandTable& table) {
    AddTransferSwitches(table);
    for (Side side : kSides) AddDisplaySelect(table, side);
    AddEngineDisplayControl(table);
    // Each lambda keeps its own copy of the row, so it does not depend on the loop variable after
    // the loop has ended.
    for (const auto& knob : kBrightnessKnobs)
        AddSteps(table, knob.dimmer, knob.brighter, [=](Step step) { DisplayBrightnessKnobStep(knob.display, step); });
}
