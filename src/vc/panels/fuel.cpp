/*
 * Builds the click and display table of the 3D cockpit's fuel controls. VcFuel ties each variable
 * to the state that it shows and each click code to the handler that moves the control, and
 * AddAuxTanks extends the same table where the variant has those tanks. The rows refer to live
 * state, so the table is built once and later writes still see current values.
 */
#include "panels/fuel.h"
#include "common/text.h"
#include "panels/aux_fuel.h"
#include "state/panels/fuel.h"
#include "state/persistence/options.h"
#include "state/systems/fuel.h"
#include "variants/variant_profile.h"
#include "vc/panels/panels.h"

namespace {

using enum Side;

void AddAuxTanks(VcPanel& panel) {
    constexpr int kSwitchesPerTank = 2;
    panel.Show("VC_Auxiliary_Fuel_background_VAL", &g_Options.unit);
    for (AuxTank tank : kValuesOf<AuxTank>) {
        for (int channel = 0; channel < kSwitchesPerTank; ++channel) {
            // With two tanks the transfer codes run from 8 to 11: channel 0 of the second tank is
            // place 2, so code 10 and number 3 in the name. A third tank would need code 12, which
            // bleed air has.
            const int place = kSwitchesPerTank * Index(tank) + channel;
            panel
                .Show(Format("VC_Auxiliary_Fuel_Transfer_%d_SW_VAL", place + 1),
                      &g_AuxFuelTransferSwitch[tank][channel])
                .Click(8 + place, {AuxFuelTransferToggle, tank, channel});
        }
        panel.Show(Format("VC_Auxiliary_Fuel_Bleed_Air_%d_SW_VAL", Index(tank) + 1), &g_AuxFuelBleedAirSwitch[tank])
            .Click(12 + Index(tank), {AuxFuelBleedAirToggle, tank});
    }
    panel.Show("VC_Auxiliary_Fuel_Ground_Tranfer_SW_VAL", &g_AuxFuelGroundTransfer)
        .Click(14, AuxFuelGroundTransferSwitchClick);
}

double TemperatureNeedle() {
    constexpr double kColdestC = -56;
    // Shifts the scale so that the coldest mark is 0: -56 gives 0 and 15 gives 71.
    return g_FuelTemperatureShown - kColdestC;
}

} // namespace

VcPanel VcFuel() {
    VcPanel panel("VC_Fuel_SW_trigger_VAL");
    panel.Show("VC_Fuel_Temp_Needle_VAL", TemperatureNeedle, Push::AtOnce);
    panel.Show("VC_Fuel_Crossfeed_SW_VAL", &g_FuelCrossfeedSelector).Click(1, FuelCrossfeedSelectorToggle);
    panel.Show("VC_Fuel_CENTER_L_SW_VAL", &g_FuelCenterPump[Left]).Click(2, {FuelCenterPumpSwitchToggle, Left});
    panel.Show("VC_Fuel_CENTER_R_SW_VAL", &g_FuelCenterPump[Right]).Click(3, {FuelCenterPumpSwitchToggle, Right});
    panel.Show("VC_Fuel_L_AFT_SW_VAL", &g_FuelAftPump[Left]).Click(4, {FuelAftPumpSwitchToggle, Left});
    panel.Show("VC_Fuel_L_FWD_SW_VAL", &g_FuelFwdPump[Left]).Click(5, {FuelFwdPumpSwitchToggle, Left});
    panel.Show("VC_Fuel_R_FWD_SW_VAL", &g_FuelFwdPump[Right]).Click(6, {FuelFwdPumpSwitchToggle, Right});
    panel.Show("VC_Fuel_R_AFT_SW_VAL", &g_FuelAftPump[Right]).Click(7, {FuelAftPumpSwitchToggle, Right});
    // Without the tanks, codes 8 to 14 have no action, and a click with one is cleared and
    // ignored.
    if (Variant().HasAuxTanks()) AddAuxTanks(panel);
    return panel;
}
