/*
 * Builds one table for the exterior and cockpit lights, the cabin signs and calls, the test keys,
 * the yoke wheels and the furniture. The helpers fill the same VcPanel, so they share one trigger
 * variable and one range of codes, and a code taken by one of them, AddFurniture included, is
 * closed to the others. Clicks are looked up by code, so the order of the helpers only sets the
 * order in which the rows are written.
 */
#include <iterator>

#include "common/text.h"
#include "outputs/panel_windows.h"
#include "panels/cabin.h"
#include "panels/lights.h"
#include "panels/recorders.h"
#include "panels/yoke.h"
#include "state/core/lighting.h"
#include "state/panels/cabin.h"
#include "state/panels/lights.h"
#include "state/panels/warnings.h"
#include "state/panels/yoke.h"
#include "state/sim/link.h"
#include "state/sim/tokens.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/exterior_lights.h"
#include "state/systems/oxygen.h"
#include "vc/furniture.h"
#include "vc/panels/panels.h"

namespace {

// The switch alone is not enough: a light that is not operative stays dark with its switch on.
bool TurnoffLightLit(Side side) { return g_RunwayTurnoffSwitches[side] && g_RunwayTurnoffLightOperative[side]; }

// The model lights the cockpit itself while the dome light is on after dark with both engines stopped.
double CockpitLightShown(double /*shown*/) {
    // The last value is ignored, since the light jumps between 0 and 1 with no travel.
    const bool enginesStopped = !Sim(Token::Engine1Running).IsSet() && !Sim(Token::Engine2Running).IsSet();
    return g_PanelLightState == PanelLightState::NightWithDomeLight && enginesStopped && g_TimeOfDay != TimeOfDay::Day;
}

// The code is passed in because the two switches are not neighbours in the numbering: 4 on the
// left, 35 on the right.
void AddTurnoffLight(VcPanel& panel, Side side, char letter, int code) {
    panel.Show(Format("VC_Runway_Turnoff_Light_%c_SW_VAL", letter), &g_RunwayTurnoffSwitches[side])
        .Click(code, {RunwayTurnoffSwitchToggle, side});
    panel.Show(Format("Runway_Turnoff_Light_%c_Display_VAL", letter), {TurnoffLightLit, side}, Push::Always);
}

void AddExteriorLights(VcPanel& panel) {
    AddTurnoffLight(panel, Side::Left, 'L', 4);
    AddTurnoffLight(panel, Side::Right, 'R', 35);
    panel.Show("VC_Position_Light_SW_VAL", &g_PositionLightSwitch).Steps(5, PositionLightSwitchStep);
    panel.Show("VC_Wheel_Well_Light_SW_VAL", &g_WheelWellLightSwitch);
    // Two click codes work the one switch, and both toggle it.
    for (int code : {33, 40}) panel.Click(code, WheelWellLightSwitchToggle);
    panel.Show("VC_Landing_Light_SW_VAL", &g_LandingLightsAll).Click(41, AllLandingLightsToggle);
    // The single switches are only shown; code 41 moves them together.
    for (LandingLight light : kValuesOf<LandingLight>)
        panel.Show(Format("VC_Landing_Light_%d_SW_VAL", Index(light) + 1), &g_LandingLightSwitches[light]);
    // The plate follows a third position that these switches do not have.
    panel.Show("VC_Landing_Light_Plate_SW_VAL", [] { return false; });
    // These four send a key event to the simulator, and no row here shows their switches.
    panel.Click(53, {SimLightSwitchToggle, KeyEvent::LogoLightsToggle});
    panel.Click(54, {SimLightSwitchToggle, KeyEvent::AntiCollisionLightToggle});
    panel.Click(55, {SimLightSwitchToggle, KeyEvent::WingLightsToggle});
    panel.Click(56, {SimLightSwitchToggle, KeyEvent::TaxiLightToggle});
}

void AddCockpitLights(VcPanel& panel) {
    panel.Show("VC_Lights_Test_SW_VAL", &g_LightsTestSwitch).Steps(36, LightsTestSwitchStep);
    panel.Show("VC_Dome_Light_SW_VAL", &g_DomeLightSwitch).Steps(38, DomeLightSwitchStep);
    panel.Show("VC_Panel_Light_SW_VAL", &g_DomeLightSwitch);
    // The animation takes the place of the reading in every later write, so AircraftPowered only
    // supplies the value written at registration. The next variable has no animation and follows
    // the power throughout.
    panel.Show("VC_Light_Display_VAL", AircraftPowered, Push::Always, CockpitLightShown);
    panel.Show("VC_FSX_Light_Display_VAL", AircraftPowered, Push::Always);
}

void AddCabin(VcPanel& panel) {
    panel.Show("VC_Emergency_Light_SW_VAL", &g_EmerExitLightsSwitch).Steps(1, EmerExitLightsSwitchStep);
    // Scales the indication to the needle's units: 1800 gives 90.
    panel.Show("VC_Oxygen_needle_VAL", [] { return g_OxygenPressureIndication / 20; });
    panel.Show("VC_Oxygen_SW_VAL", &g_PassOxygenSwitch).Click(3, PassOxygenSwitchClick);
    panel.Show("VC_No_Smoking_SW_VAL", &g_NoSmokingSelector).Steps(17, NoSmokingSelectorStep);
    panel.Show("VC_Fasten_Belts_SW_VAL", &g_FastenBeltsSelector).Steps(19, FastenBeltsSelectorStep);
    panel.Show("VC_ATTEND_SW_VAL", &g_AttendCallButton).Click(31, AttendCallButtonPress);
    panel.Show("VC_GRD_CALL_SW_VAL", &g_GroundCallButton).Click(32, GroundCallButtonPress);
}

void AddTestKeys(VcPanel& panel) {
    // Codes 25 and 26 press both channels' keys together, while 42 to 45 press them one at a time.
    panel.Click(25, OverspeedTestBothPress).Click(26, StallTestBothPress);
    panel.Click(29, VoiceRecorderTestPress).Click(30, VoiceRecorderEraseClick);
    for (Side channel : kSides) {
        panel.Show(Format("VC_Stall_%d_Test_SW_VAL", Number(channel)), &g_StallTest[channel])
            .Click(42 + Index(channel), {StallTestPress, channel});
        panel.Show(Format("VC_Overspeed_%d_Test_SW_VAL", Number(channel)), &g_OverspeedTest[channel])
            .Click(44 + Index(channel), {OverspeedTestPress, channel});
    }
}

} // namespace

VcPanel VcMiscellaneous() {
    VcPanel panel("VC_Miscellaneous_trigger_VAL");
    AddExteriorLights(panel);
    AddCockpitLights(panel);
    AddCabin(panel);
    AddTestKeys(panel);
    AddFurniture(panel);
    // Each wheel takes two codes, back and forward: 7 and 8 for the first, 9 and 10 for the
    // second. Five wheels fit, up to 16; a sixth would need 17, which the no smoking selector has.
    for (int wheel = 0; wheel < std::ssize(g_YokeWheels); ++wheel) panel.Steps(7 + 2 * wheel, {YokeWheelStep, wheel});
    panel.Click(28, {ToggleWindow, PanelWindow::StandbyInstrument});
    return panel;
}
