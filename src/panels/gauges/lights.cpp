/*
 * Builds the exterior light panels, the dome light and a lights test switch for each side.
 * Switches come in two kinds: some show state kept by the program through a pointer, while
 * SimLight asks the simulator for the light's state and sends it a key event.
 */
#include "panels/lights.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/sim/tokens.h"

namespace {

// The switch keeps no position of its own, so it also follows a light that was changed elsewhere
// in the simulator. The token and the key event must belong to the same light, or a click would
// change one and show another.
Widget SimLight(Rect box, std::string legend, Token state, KeyEvent toggle) {
    return Toggle(box, std::move(legend), "OFF|ON", [state] { return Sim(state).IsSet(); })
        .Click({SimLightSwitchToggle, toggle});
}

// Has no click action itself; the group around the four switches takes it. The place comes from
// the light's index, so index 2 stands at 35 + 86 = 121, whatever the order in the list.
Widget Landing(LandingLight light, std::string legend) {
    return Toggle({35 + 43 * Index(light), 25, 43, 61}, std::move(legend), "OFF|ON", &g_LandingLightSwitches[light]);
}

Widget RunwayTurnoff(Side side, int x, std::string legend) {
    return Toggle({x, 32, 37, 61}, std::move(legend), "OFF|ON", &g_RunwayTurnoffSwitches[side])
        .Click({RunwayTurnoffSwitchToggle, side});
}

// One click moves the four landing light switches together.
Gauge LandingAndTaxiLights() {
    return Panel("Light_1", {334, 110},
                 {
                     Bracket({40, 15}, 162, "LANDING"),
                     Group({
                               Landing(LandingLight::RetractableLeft, "RETRACT L"),
                               Landing(LandingLight::RetractableRight, "RETRACT R"),
                               Landing(LandingLight::FixedLeft, "FIXED L"),
                               Landing(LandingLight::FixedRight, "FIXED R"),
                           })
                         .Click(AllLandingLightsToggle),
                     Label({251, 20}, "RUNWAY\nTURNOFF"),
                     RunwayTurnoff(Side::Left, 214, "L"),
                     RunwayTurnoff(Side::Right, 251, "R"),
                     SimLight({294, 32, 36, 61}, "TAXI", Token::TaxiLight, KeyEvent::TaxiLightToggle),
                 });
}

// OFF is the middle position of the POSITION switch, between the two lit ones. Its spots are
// stacked, split at y 46, though their cursors point left and right: the upper one steps back and
// the lower one forward.
Gauge AirframeLights() {
    return Panel("Light_2", {279, 112},
                 {
                     SimLight({40, 16, 40, 65}, "LOGO", Token::LogoLights, KeyEvent::LogoLightsToggle),
                     Toggle({88, 9, 40, 66}, "POSITION", "STROBE &\nSTEADY|OFF|STEADY", &g_PositionLightSwitch)
                         .Spot({88, 16, 40, 30}, Cursor::LeftArrow, {PositionLightSwitchStep, Step::Back})
                         .Spot({88, 46, 40, 65}, Cursor::RightArrow, {PositionLightSwitchStep, Step::Forward}),
                     SimLight({135, 16, 40, 65}, "ANTI\nCOLLISION", Token::AntiCollisionLight,
                              KeyEvent::AntiCollisionLightToggle),
                     SimLight({178, 16, 40, 65}, "WING", Token::WingLights, KeyEvent::WingLightsToggle),
                     Toggle({220, 16, 40, 65}, "WHEEL\nWELL", "OFF|ON", &g_WheelWellLightSwitch)
                         .Click(WheelWellLightSwitchToggle),
                 });
}

// Both sides show and move the same g_LightsTestSwitch. Clicks count over the whole 59 by 66
// panel, a little more than the drawn switch.
Gauge LightsTest(Side side) {
    return Panel(PilotsGaugeName("Lights_Test", side), {59, 66},
                 {Toggle({0, 4, 59, 59}, "LIGHTS", "TEST|BRT|DIM", &g_LightsTestSwitch)
                      .ClickedIn({0, 0, 59, 66})
                      .StepsUpDown(LightsTestSwitchStep)
                      .SidewaysCursors()});
}

// Its picture is wider than the panel space that it is drawn into.
Gauge DomeLight() {
    // The layout still uses the panel's own width of 113, in which the switch, from 30 to 83, is
    // centred.
    constexpr int kDesignWidth = 59;
    return Panel("Dome_Light", {113, 110},
                 {Toggle({30, 11, 53, 90}, "DOME LIGHT", "DIM|OFF|BRIGHT", &g_DomeLightSwitch)
                      .StepsUpDown(DomeLightSwitchStep)
                      .SidewaysCursors()})
        .DesignWidth(kDesignWidth);
}

} // namespace

void AddLightGauges(std::vector<Gauge>& gauges) {
    // The shared panels are added once and the lights test once for each side, so the list grows
    // by three and then by one for each entry of kSides.
    gauges.insert(gauges.end(), {LandingAndTaxiLights(), AirframeLights(), DomeLight()});
    for (Side side : kSides) gauges.push_back(LightsTest(side));
}
