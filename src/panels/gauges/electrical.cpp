/*
 * Assembles the electrical panel as a single gauge, from the meters at the top through battery,
 * generator drives and standby power down to ground power and the generator switches. Each section
 * is a function returning a group of widgets in panel coordinates, and those that exist twice take
 * a side and an x position. Lamps, digits and switch positions are read from global state, and
 * clicks go to the electrical system's handlers, which alone change it.
 */
#include "panels/electrical.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/sim/link.h"
#include "state/systems/electrical.h"
#include "state/systems/ground_support.h"

namespace {

using enum LampColor;
using enum Side;

// The window grows with the number of digits at 17 pixels each, so three digits make it 51 wide,
// and the legend stays centred 9 pixels above. The span does not own its digits, so they must live
// as long as the widget.
Widget Readout(Point at, std::string legend, std::span<const int> codes) {
    const Rect box{at, {17 * codes.size(), 22}};
    return Group({Label({box.Center().x, at.y - 9}, std::move(legend)), DigitWindow(box, codes, {.color = Green})});
}

// Called once for each possible last position, and the comparison fits the version that matches
// LastDcMeterSource. Fixed detents, from -120 degrees in steps of 40, keep the shared names at the
// same angles: TR 3, the seventh, is at 120 and TEST, if present, at 160. The last name is
// appended as it stands and so must bring its own bar.
Widget DcMetersSelector(DcMeterSource last, std::string_view lastName) {
    const std::string names = "STBY\nPWR|BAT\nBUS|BAT|AUX\nBAT|TR 1|TR 2|TR 3" + std::string(lastName);
    return Selector({8, 162, 106, 76}, "", names, &g_ElecDcMetersSelector, Detents{-120, 40})
        .ClickedIn({24, 175, 75, 58})
        .StepsLeftRight(ElectricalDcMetersSelectorStep)
        .FittedIf(last == LastDcMeterSource());
}

Widget Meters() {
    // Must stay a reference: the readouts keep views of these digits, and a local copy would be
    // gone once this function returned.
    const ElectricalMeterDigits& digits = g_ElectricalMeterDigits;
    return Group({
        Readout({22, 28}, "DC AMPS", digits.dcAmps),
        Readout({163, 28}, "CPS FREQ", digits.acFrequency),
        Readout({39, 78}, "DC VOLTS", digits.dcVolts),
        Readout({93, 78}, "AC AMPS", digits.acAmps),
        Readout({163, 78}, "AC VOLTS", digits.acVolts),
        Lamp({20, 128, 48, 22}, "BAT\nDISCHARGE", Amber, &g_BatDischargeLight),
        Lamp({70, 128, 48, 22}, "TR UNIT", Amber, &g_TrUnitLight),
        Lamp({120, 128, 48, 22}, "ELEC", Amber, &g_ElecLight),
        Button({171, 123, 33, 32}, "MAINT", &g_ElecMaintButton).Click(ElectricalMaintButtonPress),
        DcMetersSelector(DcMeterSource::Tr3, ""),
        DcMetersSelector(DcMeterSource::Test, "|TEST"),
        Selector({124, 166, 106, 76}, "", "STBY\nPWR|GRD\nPWR|GEN 1|APU\nGEN|GEN 2|INV|TEST", &g_ElecAcMetersSelector)
            .ClickedIn({141, 175, 73, 65})
            .StepsLeftRight(ElectricalAcMetersSelectorStep),
        Label({61, 229}, "DC"),
        Label({177, 233}, "AC"),
    });
}

Widget BatteryAndGalleys() {
    return Group({
        GuardedToggle({37, 237, 41, 72}, "BAT", "OFF|ON", &g_ElecBatterySwitch).Click(ElectricalBatterySwitchClick),
        Toggle({110, 242, 44, 54}, "CAB/UTIL", "OFF|ON", &g_ElecCabUtilSwitch)
            .ClickedIn({116, 247, 32, 45})
            .Click(ElectricalCabUtilSwitchToggle),
    });
}

// The names "|" make two positions without a text, so the legend with the side's number is the
// switch's only wording.
Widget GeneratorDrive(Side side, int x) {
    return Group({
        Lamp({x + 1, 346, 45, 22}, "DRIVE", Amber, &g_DriveLight[side]),
        GuardedToggle({x, 376, 47, 91}, Format("%d\nDISCONNECT", Number(side)), "|", &g_ElecDriveDisconnectSwitch[side],
                      GuardColor::Red, Throw::Up)
            .Click({ElectricalDriveDisconnectSwitchClick, side}),
    });
}

Widget StandbyPower() {
    return Group({
        Lamp({92, 330, 48, 22}, "STANDBY\nPWR OFF", Amber, &g_StandbyPowerOffLight),
        GuardedToggle({79, 356, 74, 44}, "", "BAT|OFF|AUTO", &g_ElecStandbyPowerSwitch, GuardColor::Black, Throw::Right)
            .ClickedIn({79, 364, 74, 34})
            .StepsLeftRight(ElectricalStandbyPowerSwitchStep),
        Label({116, 410}, "STANDBY\nPOWER"),
    });
}

// The cart feeds this lamp itself, so it shines in a cockpit that is still dark.
bool GroundPowerAtNight() { return g_GroundPowerAvailable && g_TimeOfDay != TimeOfDay::Day; }

// The ground power switch has an unnamed middle position between OFF and ON. It has separate
// actions for up and down rather than a stepper, listed in the same order as its names, OFF above
// ON.
Widget GroundPowerAndTransfer() {
    return Group({
        Lamp({90, 500, 54, 24}, "GRD POWER\nAVAILABLE", Blue, &g_GroundPowerAvailableLight)
            .GlowsWhen(GroundPowerAtNight),
        Toggle({97, 529, 40, 63}, "GRD PWR", "OFF||ON", &g_ElecGroundPowerSwitch)
            .UpDown(ElectricalGroundPowerSwitchOff, ElectricalGroundPowerSwitchOn),
        GuardedToggle({71, 604, 93, 46}, "BUS TRANSFER", "OFF|AUTO", &g_ElecBusTransferSwitch, GuardColor::Black,
                      Throw::Right)
            .ClickedIn({71, 610, 93, 40})
            .Click(ElectricalBusTransferSwitchClick),
        Lamp({93, 654, 48, 22}, "APU GEN\nOFF BUS", Blue, &g_ApuGenOffBusLight),
    });
}

// Lamps, switch and label share a centre line at x + 17.5: the lamps start 6 pixels further left
// but are 47 wide against the switch's 35. The GEN OFF BUS state is used twice, for the lamp and
// for the blue light it throws on the switch below, so the two go on and off together.
Widget EngineGenerator(Side side, int x) {
    return Group({
        Lamp({x - 6, 602, 47, 22}, "TRANSFER\nBUS OFF", Amber, &g_TransferBusOffLight[side]),
        Lamp({x - 6, 626, 47, 22}, "SOURCE\nOFF", Amber, &g_SourceOffLight[side]),
        Lamp({x - 6, 654, 47, 22}, "GEN OFF\nBUS", Blue, &g_GenOffBusLight[side]),
        ShoneOn(Toggle({x, 679, 35, 57}, "", "OFF||ON", &g_ElecGenSwitch[side]), Blue, &g_GenOffBusLight[side])
            .UpDown({ElectricalEngineGeneratorSwitchOff, side}, {ElectricalEngineGeneratorSwitchOn, side}),
        Label({x + 17.5, 741}, Format("GEN %d", Number(side))),
    });
}

// Returned without any light on it, since just one of the two switches is lit by the APU lamp. The
// caller adds that to the right one.
Widget ApuGenerator(Side side, int x) {
    return Toggle({x, 679, 35, 57}, "", "OFF||ON", &g_ElecApuGenSwitch[side])
        .UpDown({ElectricalApuGeneratorSwitchOff, side}, {ElectricalApuGeneratorSwitchOn, side});
}

} // namespace

// The plate comes first and spans y 318 to 482, behind the drive and standby power sections. The
// APU GEN label belongs to both APU switches: they cover x 70 to 164, and its centre at 117 is
// midway. Moving one switch means moving the label too.
void AddElectricalGauge(std::vector<Gauge>& gauges) {
    gauges.push_back(Panel("Electrical", {236, 756},
                           {
                               Plate({0, 318, 236, 164}),
                               Meters(),
                               BatteryAndGalleys(),
                               GeneratorDrive(Left, 25),
                               GeneratorDrive(Right, 165),
                               StandbyPower(),
                               GroundPowerAndTransfer(),
                               EngineGenerator(Left, 18),
                               EngineGenerator(Right, 180),
                               ApuGenerator(Left, 70),
                               ShoneOn(ApuGenerator(Right, 129), Blue, &g_ApuGenOffBusLight),
                               Label({117, 741}, "APU GEN"),
                           })
                         .Tooltip("Electrical"));
}
