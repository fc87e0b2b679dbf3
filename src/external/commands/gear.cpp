#include "panels/gear.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "outputs/key_events.h"
#include "panels/control_stand.h"
#include "state/autoflight/flight_phase.h"
#include "state/panels/control_stand.h"
#include "state/panels/gear.h"
#include "state/sim/flight.h"
#include "state/systems/autobrake.h"

namespace {

// The selector moves when the event comes back from the simulator. Unlike the simulator's own key, the command arms no
// landing setting on a roll that did not begin with a touchdown.
void SetAutobrake(AutobrakeSetting setting) {
    const AutobrakeState before = g_LandingAutobrakeState;
    SendKeyEvent(KeyEvent::AutobrakeSet, Index(setting));
    if (setting > AutobrakeSetting::Off && OnGround() && g_TouchdownTicks == kNoTouchdown)
        g_LandingAutobrakeState = before;
}

} // namespace

void AddGearCommands(CommandTable& table) {
    using enum CommandId;
    table.Add(GearUp, GearLeverUp);
    table.Add(GearOff, GearLeverOff);
    table.Add(GearDown, GearLeverDown);
    table.Add(GearWarningCutout, GearWarningCutoutClick);
    AddSteps(table, AutobrakeLeft, AutobrakeRight, AutobrakeSelectorStep);
    AddPositions<AutobrakeSetting>(table, AutobrakeRto, SetAutobrake);
    AddToggleOffOn(table, CommandId::ParkingBrakeToggle, g_ParkingBrakeLever, ::ParkingBrakeToggle);
}
