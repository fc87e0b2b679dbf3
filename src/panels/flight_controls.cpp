/*
 * Turns clicks on the hydraulic pump and flight control panels into changes of the shared switch
 * state. Guarded switches go through their own helpers, plain ones are flipped or stepped, and two
 * controls also start a timer.
 */
#include "panels/flight_controls.h"

#include "panels/switch_kinds.h"
#include "state/panels/control_stand.h"
#include "state/panels/flight_controls.h"
#include "state/panels/hydraulics.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"

namespace {

constexpr int kYawDamperEngageTicks = Seconds(0.5);
constexpr int kLeDevicesTestTicks = Seconds(5);

} // namespace

void HydraulicsEnginePumpSwitchToggle(Side pump) { FlipSwitch(g_HydEnginePump[pump]); }
void HydraulicsElecPumpSwitchToggle(Side pump) { FlipSwitch(g_HydElecPump[pump]); }

// The guarded step helper is used here, while the alternate flaps switch below, which has a master
// switch, steps as a plain one.
void FlightControlSwitchStep(HydSystem system, Step step) { StepGuardedSwitch(g_FltControlSwitch[system], step); }
void FlightControlSpoilerSwitchClick(HydSystem system) { ClickGuardedSwitch(g_SpoilerSwitch[system]); }
void FlightControlAltnFlapsMasterSwitchClick() { ClickGuardedSwitch(g_AltnFlapsMasterSwitch); }
void FlightControlAltnFlapsSwitchStep(Step step) { StepSwitch(g_AltnFlapsSwitch, step); }

void FlightControlYawDamperSwitchToggle() {
    FlipSwitch(g_YawDamperSwitch);
    // Tested after the flip, so only switching on starts the half second; switching off leaves the
    // timer alone.
    if (g_YawDamperSwitch) g_YawDamperEngageTimer.Start(kYawDamperEngageTicks);
}

void LeDevicesTestButtonPress() {
    PressButton(g_LeDevicesTestButton);
    g_LeTestTimer.Start(kLeDevicesTestTicks);
}

void StabTrimOverrideSwitchClick() { ClickGuardedSwitch(g_StabTrimOverrideSwitch); }
