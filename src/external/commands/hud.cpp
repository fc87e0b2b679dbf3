/*
 * Binds the commands for the HUD control panel, its annunciator and the combiner to the functions
 * behind those keys. The handlers take no side, so there is one set of commands.
 */
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "hud/control_panel.h"
#include "panels/yoke.h"
#include "state/hud/modes.h"

void AddHudCommands(CommandTable& table) {
    using enum CommandId;
    table.Add(CommandId::HudMode, HudControlSwapModesKey);
    table.Add(HudStandby, HudControlCycleStandbyModeKey);
    table.Add(HudRunway, HudControlRunwayKey);
    table.Add(HudGlideslope, HudControlGlideslopeKey);
    table.Add(HudClear, HudControlClearKey);
    // The run of digit ids starts at 1 and ends with 0.
    AddDigitKeys(table, HudKey1, HudKey0, HudControlDigitKey);
    table.Add(HudEnter, HudControlEnterKey);
    table.Add(HudTest, HudControlTestKey);
    table.Add(HudAnnunciatorPush, HudAnnunciatorClick);
    // The state is "stowed", so "on" here means that the combiner is put away.
    AddToggleOnOff(table, HudCombinerToggle, g_HudCombinerStowed, HudCombinerStowToggle);
}
