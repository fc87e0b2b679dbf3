/*
 * Builds the gauges for passenger signs, emergency lights, oxygen and exterior door lamps, and
 * appends them to the caller's list. Widgets are tied to global state by address, while clicks go
 * to step or press functions declared elsewhere, so nothing here holds a value of its own. The
 * door annunciator also reads the variant profile while it is being built, to choose the lamps
 * that the airframe has.
 */
#include "panels/cabin.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/panels/cabin.h"
#include "state/systems/cabin_calls.h"
#include "state/systems/doors.h"
#include "state/systems/oxygen.h"
#include "variants/variant_profile.h"

namespace {

using enum LampColor;

// The clickable box is shorter than the drawn one: the toggle spans y 9 to 71, its click area y 17
// to 67. Both take their left edge from x, so a selector can be moved sideways by that one number.
Widget SignSelector(int x, std::string legend, const SignPosition* position, Stepper step) {
    return Toggle({x, 9, 36, 62}, std::move(legend), "OFF|AUTO|ON", position)
        .ClickedIn({x, 17, 36, 50})
        .StepsUpDown(std::move(step))
        .SidewaysCursors();
}

Gauge PassengerSigns() {
    return Panel("Passenger_Signs", {103, 146},
                 {
                     SignSelector(8, "NO\nSMOKING", &g_NoSmokingSelector, NoSmokingSelectorStep),
                     SignSelector(60, "FASTEN\nBELTS", &g_FastenBeltsSelector, FastenBeltsSelectorStep),
                     Button({3, 94, 39, 43}, "ATTEND").Click(AttendCallButtonPress),
                     Button({62, 94, 39, 43}, "GRD\nCALL").Click(GroundCallButtonPress),
                 });
}

Gauge EmergencyLights() {
    return Panel("Emergency_Light", {103, 142},
                 {
                     GuardedToggle({34, 17, 43, 90}, "EMER EXIT\nLIGHTS", "OFF|ARMED|ON", &g_EmerExitLightsSwitch)
                         .StepsUpDown(EmerExitLightsSwitchStep)
                         .SidewaysCursors(),
                     Lamp({32, 110, 47, 22}, "NOT\nARMED", Amber, &g_EmergencyLightPanelLight),
                 });
}

Gauge Oxygen() {
    return Panel("Oxygen", {233, 110},
                 {
                     Meter({14, 11, 88, 88}, "CREW OXY\nPSI x100", DialScale::Even(0, 2000, 500, -120, 120, 100),
                           &g_OxygenPressureIndication),
                     Lamp({114, 48, 48, 22}, "PASS OXY\nON", Amber, &g_PassOxyOnLight),
                     GuardedToggle({171, 12, 47, 88}, "PASS\nOXYGEN", "NORMAL|ON", &g_PassOxygenSwitch)
                         .Click(PassOxygenSwitchClick),
                 });
}

// Column and row are counted from zero at the top left. The pitch of 51 by 21 leaves one pixel
// between lamps of 50 by 20. Column 3 in row 4 would start at 166, 95 and end at 216, 115, still
// inside the 229 by 126 panel; a fifth column would not fit.
Widget DoorLamp(Door door, int column, int row, std::string legend) {
    return Lamp({13 + 51 * column, 11 + 21 * row, 50, 20}, std::move(legend), Amber, &g_DoorLights[door]);
}

// From the nose down to the tail, as the doors lie.
Gauge DoorAnnunciator() {
    using enum Door;
    // The two overwing groups share some cells and use the same two forward door lights, so their
    // conditions must stay exact opposites. A long body moves the forward pair up to row 1, on
    // either side of the airstair cell, and gives row 2 to the aft pair; otherwise the single pair
    // sits in row 2.
    const VariantProfile& variant = Variant();
    return Panel("Exterior_Door", {229, 126},
                 {
                     DoorLamp(ForwardEntry, 0, 0, "FWD\nENTRY"),
                     DoorLamp(Equipment, 1, 0, "EQUIP"),
                     DoorLamp(ForwardService, 2, 0, "FWD\nSERVICE"),
                     DoorLamp(Airstair, 1, 1, "AIR\nSTAIR").FittedIf(variant.businessJet),
                     DoorLamp(ForwardCargo, 3, 1, "FWD\nCARGO"),
                     Group({
                               DoorLamp(LeftForwardOverwing, 0, 2, "LEFT\nOVERWING"),
                               DoorLamp(RightForwardOverwing, 2, 2, "RIGHT\nOVERWING"),
                           })
                         .FittedIf(!variant.IsLongBody()),
                     Group({
                               DoorLamp(LeftForwardOverwing, 0, 1, "LEFT FWD\nOVERWING"),
                               DoorLamp(RightForwardOverwing, 2, 1, "RIGHT FWD\nOVERWING"),
                               DoorLamp(LeftAftOverwing, 0, 2, "LEFT AFT\nOVERWING"),
                               DoorLamp(RightAftOverwing, 2, 2, "RIGHT AFT\nOVERWING"),
                           })
                         .FittedIf(variant.IsLongBody()),
                     DoorLamp(LeftMidExit, 0, 3, "LEFT\nMID EXIT").FittedIf(variant.midExitDoors),
                     DoorLamp(RightMidExit, 2, 3, "RIGHT\nMID EXIT").FittedIf(variant.midExitDoors),
                     DoorLamp(AftCargo, 3, 3, "AFT\nCARGO"),
                     DoorLamp(AftEntry, 0, 4, "AFT\nENTRY"),
                     DoorLamp(AftService, 2, 4, "AFT\nSERVICE"),
                 })
        .Tooltip("Exterior Door Annunciator Lights");
}

} // namespace

// Appends at the end, so gauges that the list already holds keep their order.
void AddCabinGauges(std::vector<Gauge>& gauges) {
    gauges.insert(gauges.end(), {PassengerSigns(), EmergencyLights(), Oxygen(), DoorAnnunciator()});
}
