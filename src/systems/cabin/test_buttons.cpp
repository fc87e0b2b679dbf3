/*
 * Runs down the timers of the test and call buttons, guarded switches and chimes, then sets three
 * panel lights. Two of them have no cause of their own and pass false to PanelLamp.
 */
#include "systems/test_buttons.h"

#include "state/panels/cabin.h"
#include "state/panels/recorders.h"
#include "state/panels/warnings.h"
#include "state/systems/cabin_calls.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "systems/panel_lamp.h"
#include "variants/variant_profile.h"

void UpdateTestButtonTimers() {
    g_EmerExitLightsSwitch.Tick();
    g_FlightRecorderSwitch.Tick();
    g_AttendantChimeTimer.Tick();
    g_GroundCallChimeTimer.Tick();
    g_AttendCallButton.Tick();
    g_GroundCallButton.Tick();
    for (Side side : kSides) {
        g_OverspeedTest[side].Tick();
        g_StallTest[side].Tick();
    }

    // Any position but the guarded one counts as not armed, except on the business jet.
    const bool notArmed = !Variant().businessJet && !g_EmerExitLightsSwitch.AtGuardedPosition();
    g_EmergencyLightPanelLight = PanelLamp(g_OverheadLampsUnpowered, notArmed);
    g_CallPanelLight = PanelLamp(g_OverheadLampsUnpowered, false);
    g_FlightRecorderLight = PanelLamp(g_OxygenLampSupplyLost, false);
}
