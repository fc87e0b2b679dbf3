/*
 * Registers the commands for the IRS panel: the display selectors, the system switch, the keypad
 * and each unit's mode selector.
 */
#include "panels/irs.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "state/panels/irs.h"

namespace {

using enum CommandId;

// The unit notices every position on the way.
void TurnModeSelectorTo(Side irs, IrsModePosition position) {
    // The direction is worked out afresh from the present position on each pass, and a selector
    // already at the target is not stepped.
    while (g_IrsModeSelector[irs] != position)
        IrsModeSelectorStep(irs, position < g_IrsModeSelector[irs] ? Step::Back : Step::Forward);
}

} // namespace

void AddIrsCommands(CommandTable& table) {
    // Each id begins a run: step left, step right, then one id for each mode.
    constexpr PerSide<CommandId> kModeLeft{Irs1ModeLeft, Irs2ModeLeft};
    AddKnob(table, IrsDisplayLeft, IrsDisplayRight, IrsDisplaySelectorTurn);
    AddPositions<::IrsDisplayPosition>(table, IrsDisplayTest, IrsDisplaySelectorSet);
    AddToggleOffOn(table, IrsSystemToggle, g_IrsSysDisplay, IrsSysDisplaySwitchToggle);
    AddDigitKeys(table, IrsKey1, IrsKey0, IrsDigitKey);
    table.Add(IrsEnter, IrsEnterKey);
    table.Add(IrsClear, IrsClearKey);
    for (Side irs : kSides)
        AddStepsAndPositions<IrsModePosition>(
            table, kModeLeft[irs], [=](Step step) { IrsModeSelectorStep(irs, step); },
            [=](IrsModePosition to) { TurnModeSelectorTo(irs, to); });
}
