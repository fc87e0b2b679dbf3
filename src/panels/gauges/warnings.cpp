#include "panels/warnings.h"
#include "gauge/widgets.h"
#include "panels/gauges/gauges.h"
#include "panels/gauges/lamps.h"
#include "panels/panel.h"
#include "state/perf/ground_tests.h"
#include "state/systems/electrical.h"
#include "state/systems/gpws.h"
#include "state/systems/speedbrake.h"
#include "state/systems/warning_lights.h"

namespace {

using enum LampColor;
using enum WarningKind;

struct Annunciator {
    WarningKind group;
    const char* legend;
};

// Row by row, in two columns.
constexpr PerSide<Annunciator[6]> kAnnunciators{{
    {{FlightControls, "FLT CONT"},
     {Electrical, "ELEC"},
     {Irs, "IRS"},
     {Apu, "APU"},
     {Fuel, "FUEL"},
     {OverheatDetection, "OVHT/DET"}},
    {{AntiIce, "ANTI-ICE"},
     {Engine, "ENG"},
     {Hydraulics, "HYD"},
     {Overhead, "OVERHEAD"},
     {Doors, "DOORS"},
     {AirConditioning, "AIR COND"}},
}};

Widget SystemAnnunciators(Side pilot, int x) {
    std::vector<Widget> lamps;
    for (int i = 0; const auto& [group, legend] : kAnnunciators[pilot]) {
        lamps.push_back(
            Lamp({x + 44 * (i % 2), 8 + 13 * (i / 2), 44, 13}, legend, Amber, &g_AnnunciatorPanelOutput.group[group]));
        ++i;
    }
    return Group(std::move(lamps)).Click(AnnunciatorRecall);
}

// The first officer's is the mirror image of the captain's.
Gauge WarningLights(Side pilot) {
    const bool captain = pilot == Side::Left;
    return Panel(
        PilotsGaugeName("Warning_Light", pilot), {216, 55},
        {
            Lamp({captain ? 15 : 155, 8, 46, 39}, "FIRE\nWARN", Red, &g_AnnunciatorPanelOutput.fireWarning)
                .Click(FireWarningBellCutout),
            Lamp({captain ? 64 : 106, 8, 46, 39}, "MASTER\nCAUTION", Amber, &g_AnnunciatorPanelOutput.masterCaution)
                .Click(MasterCautionReset),
            SystemAnnunciators(pilot, captain ? 113 : 15),
        });
}

Gauge AutoflightLights(Side pilot) {
    return Panel(
        PilotsGaugeName("AP_AT_Indicators", pilot), {176, 62},
        {
            Lamp({15, 15, 36, 32}, "A/P\nP/RST", {Red, Amber}, &g_LampAp).Click(ApAtIndicatorAutopilotLightClick),
            Lamp({53, 15, 36, 32}, "A/T\nP/RST", {Red, Amber}, &g_LampAt).Click(ApAtIndicatorAutothrottleLightClick),
            Lamp({91, 15, 36, 32}, "FMC\nP/RST", Amber, {FmcLightLit, pilot}).Click(ApAtIndicatorFmcLightClick),
            Toggle({129, 5, 36, 52}, "", "1|TEST|2", &g_ApAtTestSwitch)
                .StepsUpDown(ApAtIndicatorTestSwitchHold, kWhileHeld),
        });
}

Widget InhibitSwitch(GpwsInhibit alert, std::string legend) {
    return GuardedToggle({76 + 48 * Index(alert), 24, 46, 88}, std::move(legend), "INHIBIT|NORMAL",
                         &g_GpwsInhibitSwitch[alert])
        .Click({GpwsInhibitSwitchClick, alert});
}

Gauge GpwsPanel() {
    return Panel("GPWS", {232, 122},
                 {
                     Label({116, 13}, "GROUND PROXIMITY"),
                     Lamp({20, 30, 44, 22}, "INOP", Amber, &g_GpwsInopLight),
                     Button({20, 62, 44, 38}, "SYS TEST", &g_GpwsTestKey).Click(GpwsSystemTestClick, kWhileHeld),
                     InhibitSwitch(GpwsInhibit::Flap, "FLAP"),
                     InhibitSwitch(GpwsInhibit::Gear, "GEAR"),
                     InhibitSwitch(GpwsInhibit::Terrain, "TERR"),
                 });
}

Gauge BelowGlideSlopeLight(Side pilot) {
    return Panel(PilotsGaugeName("GPWS_Light", pilot), {84, 46},
                 {SplitLamp({15, 8, 54, 30}, {{"BELOW G/S", Amber, 0}, {"P-INHIBIT", White, 1}}, &g_GlideSlopeInhibit)
                      .Click(GpwsGlideSlopeInhibitClick)});
}

Rect LampInRow(int row) { return {15, 9 + 24 * row, 60, 22}; }

Widget ConfigurationLamps(int row) {
    return Group({Lamp(LampInRow(row), "CABIN\nALTITUDE", Red, &g_CabinAltitudeLight),
                  Lamp(LampInRow(row + 1), "TAKEOFF\nCONFIG", Red, &g_TakeoffConfigLight)});
}

Gauge CaptainsSpeedbrakeLights() {
    return Panel(
        "Speedbrake_Light1", {90, 112},
        {Lamp(LampInRow(0), "SPEED BRAKE\nARMED", Green, &g_LampSpeedbrakeArmed),
         Lamp(LampInRow(1), "SPEED BRAKE\nDO NOT ARM", Amber, &g_LampSpeedbrakeDoNotArm), ConfigurationLamps(2)});
}

Gauge FirstOfficersSpeedbrakeLights() {
    return Panel(
        "Speedbrake_Light2", {90, 88},
        {Lamp(LampInRow(0), "SPEEDBRAKES\nEXTENDED", Amber, &g_LampSpeedbrakesExtended), ConfigurationLamps(1)});
}

} // namespace

bool FmcLightLit(Side pilot) {
    return (AircraftPowered() && g_CduSelfTestPhase != SelfTestPhase::Idle) || g_LampFmc[pilot];
}

void AddWarningGauges(std::vector<Gauge>& gauges) {
    for (Side pilot : kSides)
        gauges.insert(gauges.end(), {WarningLights(pilot), AutoflightLights(pilot), BelowGlideSlopeLight(pilot)});
    gauges.insert(gauges.end(), {GpwsPanel(), CaptainsSpeedbrakeLights(), FirstOfficersSpeedbrakeLights()});
}
