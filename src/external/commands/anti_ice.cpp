#include "panels/anti_ice.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "state/panels/anti_ice.h"
#include "state/vc/exterior.h"

namespace {

using enum CommandId;

constexpr EnumArray<HeatedWindow, CommandId> kWindowHeat{WindowHeatLeftSideToggle, WindowHeatLeftForwardToggle,
                                                         WindowHeatRightForwardToggle, WindowHeatRightSideToggle};
constexpr PerSide<CommandId> kProbeHeat{ProbeHeatAToggle, ProbeHeatBToggle};
constexpr PerSide<CommandId> kEngineAntiIce{Engine1AntiIceToggle, Engine2AntiIceToggle};
constexpr PerSide<CommandId> kWiper{LeftWiperLeft, RightWiperLeft};

void SetWiper(Side side, WiperPosition position) {
    if (!MoveSwitch(g_WiperSelector[side], position)) return;
    if (position == WiperPosition::Intermittent && g_Wiper[side].sweepPosition != 0) g_Wiper[side].intervalTicks = 0;
}

} // namespace

void AddAntiIceCommands(CommandTable& table) {
    for (HeatedWindow window : kValuesOf<HeatedWindow>)
        AddToggleOffOn(table, kWindowHeat[window], g_WindowHeatSwitches[window],
                       [=] { WindowHeatSwitchToggle(window); });
    table.Add(WindowHeatTestOverheat, [] { WindowHeatTestSwitchHold(WindowTestPosition::Overheat); });
    table.Add(WindowHeatTestPower, [] { WindowHeatTestSwitchHold(WindowTestPosition::PowerTest); });
    table.Add(TatTest, TatTestButtonPress);
    AddToggleOffOn(table, WingAntiIceToggle, g_WingAntiIceSwitch, WingAntiIceSwitchToggle);
    for (Side side : kSides) {
        AddToggleOffOn(table, kProbeHeat[side], g_ProbeHeatSwitch[side], [=] { ProbeHeatSwitchToggle(side); });
        AddToggleOffOn(table, kEngineAntiIce[side], g_EngineAntiIceSwitch[side],
                       [=] { EngineAntiIceSwitchToggle(side); });
        AddStepsAndPositions<WiperPosition>(
            table, kWiper[side], [=](Step step) { WiperSelectorStep(side, step); },
            [=](WiperPosition to) { SetWiper(side, to); });
    }
}
