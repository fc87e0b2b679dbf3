/*
 * Builds the air conditioning, bleed and pressurisation controls of the 3D cockpit as one VcPanel.
 * Show ties a variable of the model to a reading, and the Click or Steps chained to it ties click
 * codes to the action of the control. VcAirSystem calls the helpers in a sequence that depends on
 * the length of the body. They all draw on one range of click codes, so a new control needs a code
 * that no helper uses.
 */
#include <utility>

#include "common/numeric.h"
#include "common/text.h"
#include "panels/air_systems.h"
#include "panels/pressurisation.h"
#include "state/panels/air_systems.h"
#include "state/panels/pressurisation.h"
#include "state/persistence/options.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/bleed_air.h"
#include "state/systems/pressurisation.h"
#include "variants/variant_profile.h"
#include "vc/panels/panels.h"

namespace {

using enum Side;

// The dial needles run from 0 to 100, and a reading beyond either end rests there.
double OnDial(double percent) { return Clamp(percent, 0.0, 100.0); }

// With pounds in use the F reading is halved, so 150 puts the needle at 75; the other reading goes
// out as it is.
double AirTemperatureNeedle() { return UsesPounds() ? g_AirTemperatureIndicatorF / 2 : g_AirTemperatureIndicator; }

// The zone picks the knob to show and is also bound to the action, so both concern the same
// selector. Callers space the codes two apart.
void AddTempSelector(VcPanel& panel, std::string name, int code, AirZone zone) {
    panel.Show(std::move(name), &g_AirTempSelector[zone]).Steps(code, {AirSystemsTempSelectorStep, zone});
}

// The variables are registered and pushed in the panel's order: a short body's source switch and mix valves before
// the temperature indicator and its cabin selectors after it, a long body's zones after the pressurisation selectors.
void AddTwoZoneSource(VcPanel& panel) {
    panel.Show("VC_AIR_TEMP_Source_6700BBJ_SW_VAL", &g_AirTempSourceSelector)
        .Click(1, {AirSystemsTempSourceSelectorStep, Step::Forward});
    panel.Show("VC_AIR_MIX_VALVE_Indicator_Left_VAL", &g_AirMixValvePosition[Left], Push::AtOnce);
    panel.Show("VC_AIR_MIX_VALVE_Indicator_Right_VAL", &g_AirMixValvePosition[Right], Push::AtOnce);
}

void AddTemperatureIndicator(VcPanel& panel) {
    // The value is ten times the index of the unit, so 0 for the first and 10 for the second.
    panel.Show("VC_Air_Temperature_Background_VAL", [] { return 10 * Index(g_Options.unit); });
    panel.Show("VC_Air_Temperature_Indicator_VAL", AirTemperatureNeedle, Push::AtOnce);
}

void AddTwoZoneSelectors(VcPanel& panel) {
    AddTempSelector(panel, "VC_CABIN_Temperature_Selector_1_SW_VAL", 2, AirZone::ControlCabin);
    // The number in the name counts knobs and not zones: the second knob belongs to the aft cabin.
    AddTempSelector(panel, "VC_CABIN_Temperature_Selector_2_SW_VAL", 4, AirZone::AftCabin);
}

void AddThreeZones(VcPanel& panel) {
    panel.Show("VC_AIR_TEMP_Source_8900BBJ2_SW_VAL", &g_AirTempSourceSelector)
        .Steps(26, AirSystemsTempSourceSelectorStep);
    panel.Show("VC_TRIM_AIR_SW_VAL", &g_AirTrimAirSwitch).Click(28, AirSystemsTrimAirSwitchToggle);
    for (AirZone zone : kValuesOf<AirZone>)
        panel.Show(Format("VC_ZONE_TEMP_%d_Light_VAL", Index(zone) + 1), &g_ZoneTempLight[zone]);
    // Indices 0, 1 and 2 give the codes 29, 31 and 33, which leaves 35 free for the fan below.
    for (AirZone zone : kValuesOf<AirZone>)
        AddTempSelector(panel, Format("VC_Temperature_Selector_%d_SW_VAL", Index(zone) + 1), 29 + 2 * Index(zone),
                        zone);
    // Only the left fan switch is peculiar to the long body; AddBleedAir adds the right one for
    // both.
    panel.Show("VC_RecircFan_L_SW_VAL", &g_AirRecircFanSwitch[Left]).Click(35, {AirSystemsRecircFanSwitchToggle, Left});
}

void AddBleedAir(VcPanel& panel) {
    panel.Show("VC_RecircFan_R_SW_VAL", &g_AirRecircFanSwitch[Right])
        .Click(6, {AirSystemsRecircFanSwitchToggle, Right});
    panel.Show("VC_Duct_Pressure_R_neddle_VAL", &g_DuctNeedle[Right], Push::AtOnce);
    panel.Show("VC_Duct_Pressure_L_neddle_VAL", &g_DuctNeedle[Left], Push::AtOnce);
    panel.Show("VC_Air_Systems_Test_SW_VAL", &g_AirDuctOverheatTest).Click(7, AirSystemsOverheatTestButton);
    // The packs start at codes 8 and 10, and the isolation valve follows at 12.
    for (Side side : kSides)
        panel.Show(Format("VC_Pack_%d_SW_VAL", Number(side)), &g_AirPackSwitch[side])
            .ReversedSteps(8 + 2 * Index(side), {AirSystemsPackSwitchStep, side});
    panel.Show("VC_Isolation_Valve_SW_VAL", &g_AirIsolationValveSwitch)
        .ReversedSteps(12, AirSystemsIsolationValveSwitchStep);
    // The reset button has a click but no variable, so nothing is shown for it.
    panel.Click(14, AirSystemsTripResetButton);
    // The two engines take codes 15 and 16, just below the APU's 17.
    for (Side side : kSides)
        panel.Show(Format("VC_Engine_%d_Bleed_Air_SW_VAL", Number(side)), &g_AirEngineBleedSwitch[side])
            .Click(15 + Index(side), {AirSystemsEngineBleedSwitchToggle, side});
    panel.Show("VC_APU_Bleed_Air_SW_VAL", &g_AirApuBleedSwitch).Click(17, AirSystemsApuBleedSwitchToggle);
}

void AddPressurisation(VcPanel& panel) {
    panel.Show("VC_Flight_Altitude_SW_VAL", &g_PressFlightAltKnob).Steps(18, PressurisationFlightAltKnobTurn);
    panel.Show("VC_Landing_Altitude_SW_VAL", &g_PressLandingAltKnob).Steps(20, PressurisationLandingAltKnobTurn);
    panel.Show("VC_Outflow_VALVE_Position_Indicator_VAL", &g_OutflowValvePosition, Push::AtOnce);
    panel.Show("VC_Outflow_Valve_SW_VAL", &g_PressOutflowValveSwitch).Steps(22, PressurisationOutflowSwitchHold);
    panel.Show("VC_Pressurization_Mode_SW_VAL", &g_PressModeSelector).Steps(24, PressurisationModeSelectorStep);
}

void AddEquipmentCooling(VcPanel& panel) {
    panel.Show("VC_Equipment_COOLING_SUPPLY_SW_VAL", &g_CoolingSupplySwitch).Click(36, EquipCoolingSupplySwitchToggle);
    panel.Show("VC_Equipment_COOLING_EXHAUST_SW_VAL", &g_CoolingExhaustSwitch)
        .Click(37, EquipCoolingExhaustSwitchToggle);
}

void AddCabinAltitude(VcPanel& panel) {
    // A cabin altitude of 10000 gives 20, and the needle reaches its end at 50000.
    panel.Show("VC_CABIN_Alt_Indicator_neddle_VAL", [] { return OnDial(g_CabinAltitude / 500); });
    // A difference of 7.5 gives 75, and 10 is the end of the dial.
    panel.Show("VC_CABIN_Diff_Indicator_neddle_VAL", [] { return OnDial(g_CabinDifferentialPressure * 10); });
    panel.Show("VC_Altitude_HORN_Cutout_SW_VAL", &g_CabinHornCutout).Click(38, CabinAltHornCutoutButton);
    // A rate of 0 sits in the middle at 50, while -4000 and 4000 reach the two ends.
    panel.Show("VC_CABIN_Rate_Indicator_neddle_VAL", [] { return OnDial(g_CabinRate / 80 + 50); });
    panel.Show("VC_High_Altitude_Landing_SW_VAL", &g_CabinAltLandingSwitch).Click(39, CabinAltLandingSwitchToggle);
}

} // namespace

// VcGroups builds its list once, on first use, so the body length read here holds from then on.
VcPanel VcAirSystem() {
    const bool longBody = Variant().IsLongBody();
    VcPanel panel("VC_Air_System_trigger_VAL");
    if (!longBody) AddTwoZoneSource(panel);
    AddTemperatureIndicator(panel);
    if (!longBody) AddTwoZoneSelectors(panel);
    AddBleedAir(panel);
    AddPressurisation(panel);
    if (longBody) AddThreeZones(panel);
    AddEquipmentCooling(panel);
    AddCabinAltitude(panel);
    return panel;
}
