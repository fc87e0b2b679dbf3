/*
 * Flips the fuel pump switches, and the crossfeed selector with its valve's transit timer.
 */
#include "panels/fuel.h"

#include "panels/switch_kinds.h"
#include "state/panels/fuel.h"
#include "state/systems/equipment/fuel.h"
#include "state/systems/fuel.h"

void FuelCenterPumpSwitchToggle(Side side) { FlipSwitch(g_FuelCenterPump[side]); }
void FuelFwdPumpSwitchToggle(Side side) { FlipSwitch(g_FuelFwdPump[side]); }
void FuelAftPumpSwitchToggle(Side side) { FlipSwitch(g_FuelAftPump[side]); }

void FuelCrossfeedSelectorToggle() {
    FlipSwitch(g_FuelCrossfeedSelector);
    // Turning the selector either way starts the same transit time. With the valve inoperative the
    // selector still turns, but no transit begins.
    if (!g_CrossfeedValveInoperative) g_CrossfeedTransitTimer.Start(kFuelValveTransitTicks);
}
