/*
 * Builds the table of the gear lever, autobrake and parking brake, with the lamp and the pressure
 * needle beside them, and sends each click code to the handler that changes the state shown.
 */
#include "panels/gear.h"
#include "panels/control_stand.h"
#include "state/panels/control_stand.h"
#include "state/panels/gear.h"
#include "state/systems/parking_brake.h"
#include "vc/panels/panels.h"

namespace {

// Off counts as not down, so a click there lowers the lever.
void ThrowGearLever() { g_GearLever == GearLever::Down ? GearLeverUp() : GearLeverDown(); }

} // namespace

VcPanel VcGear() {
    VcPanel panel("VC_Gear_SW_trigger_VAL");
    panel.Show("VC_Gear_Lever_VAL", &g_GearLever).Click(1, ThrowGearLever).Click(2, GearLeverOff);
    panel.Show("VC_Autobrake_SW_VAL", &g_AutobrakeSelector).Steps(3, AutobrakeSelectorStep);
    panel.Show("VC_Parking_Brake_SW_VAL", &g_ParkingBrakeLever).Click(5, ParkingBrakeToggle);
    panel.Show("VC_Parking_Brake_Light_VAL", &g_LampParkingBrake);
    panel.Show(
        "VC_Brake_Pressure_needle_VAL", [] { return g_BrakePressureNeedle / 40; }, Push::AtOnce);
    return panel;
}
