/*
 * Builds the fire protection panel in two parts, the engines and APU first and the cargo holds
 * after them. Test switches, detector selectors and handles pair their state with a handler, while
 * the extinguisher test lamps are only shown. Both parts draw on one run of codes, with the cargo
 * holds starting at 19.
 */
#include "panels/fire.h"
#include "common/text.h"
#include "panels/warnings.h"
#include "state/panels/fire.h"
#include "state/systems/fire_protection.h"
#include "vc/panels/panels.h"

namespace {

using enum Side;

// A handle takes three codes in a row: one to click it and two, from code + 1, to turn it either
// way. Engine 1 thus has 7 to 9 and engine 2 has 10 to 12.
void AddHandle(VcPanel& panel, const char* name, int code, FireZone zone) {
    panel.Show(name, &g_FireHandle[zone])
        .Click(code, {FireHandleClick, zone, HandleLock::Holds})
        .Steps(code + 1, {FireHandleRotate, zone});
}

void AddEnginesAndApu(VcPanel& panel) {
    for (Side engine : kSides) {
        panel.Show(Format("VC_OVHT_DET_%d_SW_VAL", Number(engine)), &g_OvhtDetSelector[engine])
            .Steps(1 + 2 * Index(engine), {FireOvhtDetSelectorStep, engine});
    }
    panel.Show("VC_Fire_Test_SW_VAL", &g_FireTestSwitch).Steps(5, FireTestSwitchHold);
    AddHandle(panel, "VC_Engine_1_Fire_SW_VAL", 7, FireZone::Engine1);
    AddHandle(panel, "VC_Engine_2_Fire_SW_VAL", 10, FireZone::Engine2);
    AddHandle(panel, "VC_APU_Fire_SW_VAL", 14, FireZone::Apu);
    // The bell cutout sits at 13, between the codes of engine 2 and the APU, so the handles cannot
    // be numbered by a simple step of three.
    panel.Click(13, FireWarningBellCutout);
    panel.Show("VC_EXT_Test_SW_VAL", &g_ExtinguisherTestSwitch).Steps(17, FireExtinguisherTestSwitchHold);
    panel.Show("VC_Extinguisher_Test_Light_1_VAL", &g_LampExtTest[Left]);
    panel.Show("VC_Extinguisher_Test_Light_2_VAL", &g_LampExtTest[Right]);
    panel.Show("VC_Extinguisher_Test_Light_3_VAL", &g_LampApuExtTest);
}

void AddCargoHolds(VcPanel& panel) {
    // The names are looked up by hold, so they must stay in the order of the CargoHold values. The
    // same index picks the detector codes, 19 and 21, and the arming codes, 24 and 25.
    constexpr EnumArray<CargoHold, const char*> kArmNames{"VC_FWD_Cargo_FIRE_SW_VAL", "VC_AFT_Cargo_FIRE_SW_VAL"};
    for (CargoHold hold : kValuesOf<CargoHold>) {
        panel.Show(Format("VC_DET_Select_%d_SW_VAL", Index(hold) + 1), &g_CargoDetSelect[hold])
            .Steps(19 + 2 * Index(hold), {CargoFireDetSelectStep, hold});
        panel.Show(kArmNames[hold], &g_CargoArm[hold]).Click(24 + Index(hold), {CargoFireArmButton, hold});
    }
    // The lamps are indexed by Side rather than by CargoHold, and the one at Right feeds the AFT
    // variable.
    panel.Show("VC_Cargo_Fire_Test_Light_VAL", &g_LampCargoExtTest[Left]);
    panel.Show("VC_Cargo_Fire_Test_Light_AFT_VAL", &g_LampCargoExtTest[Right]);
    panel.Show("VC_Cargo_Fire_Test_SW_VAL", &g_CargoFireTest).Click(23, CargoFireTestButton);
    panel.Show("VC_CARGO_FIRE_Discharge_SW_VAL", &g_CargoDischargeSwitch).Click(26, CargoFireDischargeSwitchClick);
}

} // namespace

VcPanel VcFireProtection() {
    VcPanel panel("VC_Fire_Protection_trigger_VAL");
    AddEnginesAndApu(panel);
    AddCargoHolds(panel);
    return panel;
}
