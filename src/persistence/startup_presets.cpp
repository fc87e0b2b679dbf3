/*
 * Applies the preset to each panel and FMC item of the automatic save, then sets guards, IRS state
 * and cruise altitude directly. Coming after the loop, these assignments win over whatever an
 * item's preset put there.
 */
#include "persistence/startup_presets.h"

#include "persistence/items/sections.h"
#include "state/panels/cabin.h"
#include "state/panels/electrical.h"
#include "state/perf/perf_init.h"
#include "state/systems/irs.h"

void ApplyStartupPreset(Preset preset) {
    for (const StateSection& section : PanelAndFmcSections(StateFileKind::AutoSave)) {
        for (const StateItem& item : section.items) item.applyPreset(preset);
    }

    const bool dark = preset == Preset::ColdAndDark;
    g_ElecBatterySwitch.guardOpen = g_ElecStandbyPowerSwitch.guardOpen = g_ElecBusTransferSwitch.guardOpen = dark;
    if (dark) {
        g_EmerExitLightsSwitch.guardOpen = true;
    } else {
        g_IrsState.Fill(IrsState::Nav);
    }
    g_CruiseAltitude.active = g_CruiseAltitude.mod = kNoAltitude;
}
