/*
 * Builds the electrical panel, with one helper for the metering controls and one that is called
 * for each side's generators. VcElectrical itself adds the standby power, ground power and bus
 * transfer switches between them. The codes do not follow the order of the calls, so look through
 * all three functions before giving out a new one.
 */
#include "panels/electrical.h"
#include "common/text.h"
#include "state/panels/electrical.h"
#include "variants/variant_profile.h"
#include "vc/panels/panels.h"

namespace {

void AddMeteringPanel(VcPanel& panel) {
    panel.Show("VC_Electrical_Maint_SW_VAL", &g_ElecMaintButton).Click(1, ElectricalMaintButtonPress);
    panel.Show("DC_Meters_Selector_SW_VAL", &g_ElecDcMetersSelector).Steps(2, ElectricalDcMetersSelectorStep);
    panel.Show("AC_Meters_Selector_SW_VAL", &g_ElecAcMetersSelector).Steps(4, ElectricalAcMetersSelectorStep);
    panel.Show("VC_Battery_SW_VAL", &g_ElecBatterySwitch).Click(6, ElectricalBatterySwitchClick);
    panel.Show("VC_CAB_UTIL_SW_VAL", &g_ElecCabUtilSwitch).Click(7, ElectricalCabUtilSwitchToggle);
    // Without the switch, neither the variable nor code 23 is added. The other codes stay as they
    // are, since 23 lies beyond them.
    if (Variant().HasIfeSwitch())
        panel.Show("VC_IFE_PASS_SEAT_SW_VAL", &g_ElecIfePassSeatSwitch).Click(23, ElectricalIfePassSeatSwitchToggle);
}

void AddGenerators(VcPanel& panel, Side side) {
    // A generator switch has separate on and off codes, so the second side starts two further on:
    // 15 and 16 then 17 and 18 for the engines, 19 and 20 then 21 and 22 for the APU. The drive
    // disconnect has one code a side, 10 and 11, and so uses the plain index.
    const int offset = 2 * Index(side);
    panel.Show(Format("VC_Generator_%d_Drive_Disconnect_SW_VAL", Number(side)), &g_ElecDriveDisconnectSwitch[side])
        .Click(10 + Index(side), {ElectricalDriveDisconnectSwitchClick, side});
    panel.Show(Format("VC_ENG_%d_Generator_SW_VAL", Number(side)), &g_ElecGenSwitch[side])
        .Click(15 + offset, {ElectricalEngineGeneratorSwitchOn, side})
        .Click(16 + offset, {ElectricalEngineGeneratorSwitchOff, side});
    panel.Show(Format("VC_APU_Generator_%d_SW_VAL", Number(side)), &g_ElecApuGenSwitch[side])
        .Click(19 + offset, {ElectricalApuGeneratorSwitchOn, side})
        .Click(20 + offset, {ElectricalApuGeneratorSwitchOff, side});
}

} // namespace

VcPanel VcElectrical() {
    VcPanel panel("VC_Electrical_trigger_VAL");
    AddMeteringPanel(panel);
    panel.Show("VC_STANDBY_POWER_SW_VAL", &g_ElecStandbyPowerSwitch).Steps(8, ElectricalStandbyPowerSwitchStep);
    panel.Show("VC_Ground_Power_SW_VAL", &g_ElecGroundPowerSwitch)
        .Click(12, ElectricalGroundPowerSwitchOn)
        .Click(13, ElectricalGroundPowerSwitchOff);
    panel.Show("VC_Bus_Transfer_SW_VAL", &g_ElecBusTransferSwitch).Click(14, ElectricalBusTransferSwitchClick);
    for (Side side : kSides) AddGenerators(panel, side);
    return panel;
}
