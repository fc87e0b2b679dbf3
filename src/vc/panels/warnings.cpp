/*
 * Builds the table of the warning lights, the gear warning cutout and the ground proximity
 * switches. The lights show the lamp states kept in g_AnnunciatorVcOutput, and the clicks go to
 * the handlers that silence, reset, recall or test. Codes 1 to 9 are shared out among the helpers
 * and VcWarningSystems itself.
 */
#include "panels/warnings.h"
#include "panels/gear.h"
#include "state/panels/gear.h"
#include "state/panels/warnings.h"
#include "state/systems/electrical.h"
#include "state/systems/warning_lights.h"
#include "vc/panels/panels.h"

namespace {

// Pairs each group with its light's variable. The rows name their group, so their order has no
// bearing on which lamp a light follows.
constexpr struct {
    WarningKind group;
    const char* name;
} kAnnunciators[] = {
    {WarningKind::FlightControls, "VC_Warning_FLT_CONT_Light_VAL"},
    {WarningKind::Irs, "VC_Warning_IRS_Light_VAL"},
    {WarningKind::Fuel, "VC_Warning_FUEL_Light_VAL"},
    {WarningKind::Electrical, "VC_Warning_ELEC_Light_VAL"},
    {WarningKind::Apu, "VC_Warning_APU_Light_VAL"},
    {WarningKind::OverheatDetection, "VC_Warning_OVHT_Light_VAL"},
    {WarningKind::AntiIce, "VC_Warning_ANTIICE_Light_VAL"},
    {WarningKind::Hydraulics, "VC_Warning_HYD_Light_VAL"},
    {WarningKind::Doors, "VC_Warning_DOORS_Light_VAL"},
    {WarningKind::Engine, "VC_Warning_ENG_Light_VAL"},
    {WarningKind::Overhead, "VC_Warning_OVERHEAD_Light_VAL"},
    {WarningKind::AirConditioning, "VC_Warning_AIR_COND_Light_VAL"},
};

void AddWarningLights(VcPanel& panel) {
    panel.Show("VC_Fire_Warning_Light_VAL", &g_AnnunciatorVcOutput.fireWarning).Click(1, FireWarningBellCutout);
    panel.Show("VC_Master_Caution_Light_VAL", &g_AnnunciatorVcOutput.masterCaution).Click(2, MasterCautionReset);
    panel.Click(3, AnnunciatorRecall);
    for (const auto& [group, name] : kAnnunciators) {
        // Points into global state, so the lambda can keep a copy of the pointer after the loop
        // has ended and still read the current lamp.
        const bool* lamp = &g_AnnunciatorVcOutput.group[group];
        // Registration writes the bare lamp state. Later writes use the animation, which keeps the
        // light dark without power and lights every group while a recall runs.
        panel.Show(name, lamp, Push::InSlot,
                   [lamp](double) { return AircraftPowered() && (*lamp || g_AnnunciatorRecallCountdown.Running()); });
    }
}

void AddGpws(VcPanel& panel) {
    // Indexed by GpwsInhibit, so the names have to stand in the order of its enumerators; the
    // codes 6 to 8 follow the same order.
    constexpr EnumArray<GpwsInhibit, const char*> kInhibitNames{"VC_Flap_Inhibit_SW_VAL", "VC_Gear_Inhibit_SW_VAL",
                                                                "VC_Terr_Inhibit_SW_VAL"};
    panel.Show("VC_GPWS_Test_SW_VAL", &g_GpwsTestKey).Click(5, GpwsSystemTestClick);
    for (GpwsInhibit alert : kValuesOf<GpwsInhibit>)
        panel.Show(kInhibitNames[alert], {GpwsInhibitSwitchShownOutside, alert})
            .Click(6 + Index(alert), {GpwsInhibitSwitchClick, alert});
    panel.Show("VC_GS_Inhibit_SW_VAL", &g_GlideSlopeInhibit).Click(9, GpwsGlideSlopeInhibitClick);
}

} // namespace

VcPanel VcWarningSystems() {
    VcPanel panel("VC_Warning_Systems_trigger_VAL");
    AddWarningLights(panel);
    panel.Show("VC_Landing_Gear_Warning_Cutout_SW_VAL", &g_GearWarningCutoutKey).Click(4, GearWarningCutoutClick);
    AddGpws(panel);
    return panel;
}
