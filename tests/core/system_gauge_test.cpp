/*
 * Drives the system gauge the way the simulator does, through gauge callbacks, panel connection
 * and SimConnect frames, and checks what it takes up and lets go. Loading stores starting values
 * in the simulator and fills the panel state from it; ticks then attach the companion and take its
 * options in separate steps. A disconnect has to undo those ties so that a reconnect can make them
 * again. The last part compares the gauge table of each variant with a list built from its
 * fittings, because the order of the table is part of the interface.
 */
#include "core/system_gauge.h"

#include <string>
#include <vector>

#include "outputs/sounds.h"
#include "platform/gauge_interface.h"
#include "platform/module_exports.h"
#include "state/autoflight/flight_phase.h"
#include "state/core/aircraft_entry.h"
#include "state/core/lighting.h"
#include "state/core/tick.h"
#include "state/external/sdk_blocks.h"
#include "state/nav/database.h"
#include "state/panels/audio.h"
#include "state/panels/control_stand.h"
#include "state/panels/gear.h"
#include "state/panels/radios.h"
#include "state/panels/transponder.h"
#include "state/persistence/options.h"
#include "state/sim/link.h"
#include "tests/support/cockpit.h"
#include "variants/profiles.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One more instance of the gauge beside the 2D one of the sample's panel.
void CallInstance(const char* parameter, GaugeService service) {
    // Works on its own header, with the parameter changed, so that the instance already in the
    // panel keeps its own.
    GaugeHeader instance = SystemGauge();
    instance.parameter = parameter;
    instance.callback(instance, service, 0);
}

TEST_F(Cockpit, BesideA2dInstanceTheVirtualCockpitsDoesNothing) {
    Load();
    EXPECT_EQ(g_PanelLayout, PanelLayout::Normal);
    // The parameter has to match exactly: neither lower case nor a trailing space changes the
    // layout.
    CallInstance("wide", GaugeService::PreQuery);
    CallInstance("WIDE ", GaugeService::PreQuery);
    EXPECT_EQ(g_PanelLayout, PanelLayout::Normal);

    // The virtual cockpit's instance shares the module with the 2D one. If its update counted,
    // time would run double, and if its disconnect counted, the hooks would go while the 2D panel
    // still needs them.
    CallInstance("WIDE VC", GaugeService::PreUpdate);
    CallInstance("NORMAL VC", GaugeService::Disconnect);
    EXPECT_EQ(g_TickCount, 0);
    EXPECT_TRUE(Host().desktop.HasHooks());
    // WIDE VC has set the layout; the later NORMAL VC no longer changes it.
    EXPECT_EQ(g_PanelLayout, PanelLayout::Wide) << "fixed once both kinds have been seen";
}

TEST_F(Cockpit, TheFirstCallStoresTheMcpValuesInTheSimulator) {
    UseVariant(kVariant600);
    Load();
    // Other events may be sent as well and in any order; these four have to be among them. The
    // element type is spelled out because it cannot be deduced from nested braces.
    EXPECT_THAT(TakeSentEvents(), testing::IsSupersetOf<host::SentEvent>({{KeyEvent::ApHeadingSet, 0},
                                                                          {KeyEvent::ApAltitudeSet, 10000},
                                                                          {KeyEvent::ApVerticalSpeedSet, 0},
                                                                          {KeyEvent::ApAirspeedSet, 100}}));
    EXPECT_EQ(g_EngineRating, 19500);
    // Standby is the position for a start on the ground; the air start below begins in TaRa.
    EXPECT_EQ(g_XpdrModeSelector.position, XpdrMode::Standby);
}

TEST_F(Cockpit, WithoutItsRunwaysTheDatabaseHasNoIdentification) {
    // Has to come before Load, which reads the navigation data. One missing file leaves both the
    // fixes and the identification empty, so no half-filled database is offered.
    RemoveFromInstallation(R"(.\Vyrn\737VE\navdata\wpNavAPT.txt)");
    Load();
    EXPECT_THAT(g_FixDatabase, IsEmpty());
    EXPECT_EQ(g_NavDataIdent, "");
}

TEST_F(Cockpit, AnAirStartTakesTheLeversAndRadiosFromTheSimulatorOnce) {
    Host().aircraft.PlaceInFlight(35, -97, 90, 5000, 180);
    // The handle counts 2048 to a detent, so this is the third one after up: 1, 2, 5.
    Hold(Token::FlapHandle, 3 * 2048);
    Hold(Token::MarkerAudio, 1);
    Hold("ADF ACTIVE FREQUENCY:2", 0x12345);
    Load();
    EXPECT_EQ(g_FlapLever, FlapDetent::Flaps5);
    EXPECT_EQ(g_GearLever, GearLever::Up);
    EXPECT_FALSE(g_ParkingBrakeLever);
    EXPECT_EQ(g_XpdrModeSelector.position, XpdrMode::TaRa);
    // The count begins well above zero, so that an air start is not taken for a take-off just
    // made.
    EXPECT_EQ(g_AirborneTicks, 2700);
    EXPECT_TRUE(g_AcpReceiverShared[AcpSharedReceiver::Marker]);
    // The frequency is split the opposite way from how the refresh joins it: of 0x12345 the middle
    // digits 234 go to the main part, and the leading 1 and final 5 to the extension as 0x105.
    EXPECT_EQ(g_AdfStandbyMain[Side::Right], 0x234);
    EXPECT_EQ(g_AdfStandbyExt[Side::Right], 0x105);

    // The handle now disagrees with the lever. The reconnect must not read it again, or it would
    // undo what the pilot has set since the start.
    Hold(Token::FlapHandle, 0);
    Host().DisconnectPanel();
    Host().ConnectPanel();
    EXPECT_EQ(g_FlapLever, FlapDetent::Flaps5);
}

TEST_F(Cockpit, ADisconnectLetsGoOfEverythingAndAReconnectTakesItUpAgain) {
    // Reads the current state anew on each call, one entry for each thing held outside the module
    // or loaded by it. A new tie belongs in this list, so that its release and its return are both
    // tested.
    const auto ties = [this] {
        return std::vector{Host().desktop.HasHooks(),
                           Host().panelServer.HasKeyEventHandler(),
                           Host().panelServer.SharedVariable("Sharing_Variables_PanelLight").has_value(),
                           Host().weather.RadarSetting().receiver != nullptr,
                           Host().companion.Main().attachment == Attachment::OptionsTaken,
                           Host().companion.SdkState().attached == 1,
                           Host().companion.CduScreens().valid == 1,
                           g_FsuipcLinked,
                           SoundLoaded(Sound::Click)};
    };
    Start();
    EXPECT_THAT(ties(), testing::Each(true));

    // The block belongs to the host, so it can still be read after the panel has gone.
    SharedStateBlock& block = Host().companion.Main();
    block.failures[99] = {.active = 1, .countdown = 5};
    Host().DisconnectPanel();
    EXPECT_THAT(ties(), testing::Each(false));
    // A failure in progress is cleared, with -1 as the idle countdown, so that nothing stays
    // active in the shared block after the module has left.
    EXPECT_EQ(block.failures[99].active, 0);
    EXPECT_EQ(block.failures[99].countdown, -1);
    EXPECT_THAT((std::vector{block.keyTableMailbox, block.failuresMailbox, block.groundSupportMailbox,
                             block.virtualCockpitMailbox}),
                testing::Each(Mailbox::CompanionWrote));

    Host().ConnectPanel();
    // More than one tick, because the attachment moves from Attached to OptionsTaken on a later
    // tick than the attach itself.
    RunTicks(2);
    EXPECT_THAT(ties(), testing::Each(true));
}

TEST_F(Cockpit, ALateCompanionsOptionsAreTakenOnTheTickAfterTheAttach) {
    constexpr int kUnitWord = 0;
    Host().companion.present = false;
    Load();
    RunTicks(11);
    Host().companion.present = true;
    // The companion's word is set before the attach, so the one tick of delay seen below comes
    // from the module and not from a late value.
    Host().companion.Main().optionWords[kUnitWord] = 1;
    Host().companion.CommandMailbox().command = Index(CommandId::TaxiLightToggle);

    RunTicks(1);
    EXPECT_EQ(Host().companion.Main().attachment, Attachment::Attached);
    // Tick 12 attaches and does no more: the module still uses its own unit setting. Tick 13 reads
    // the option word, and the 1 in it turns pounds on.
    EXPECT_FALSE(UsesPounds());
    EXPECT_THAT(TakeSent(KeyEvent::TaxiLightToggle), IsEmpty()) << "a waiting command is dropped";
    RunTicks(1);
    EXPECT_TRUE(UsesPounds());
    RunSeconds(2);
    // The complaint about a missing companion is due on the 30th tick, and one attached on the
    // 12th is in time to prevent it.
    EXPECT_THAT(Host().desktop.ErrorBoxes(), IsEmpty());
}

TEST_F(Cockpit, OnlyTheEndOfTheDaySwitchesThePanelLightsOnWithTheFrame) {
    // No tick is run, so an event seen here comes from the frame handler. Each call starts from
    // the time of day left by the one before it.
    const auto sentAt = [this](TimeOfDay time) {
        Hold("TIME OF DAY", Index(time));
        Host().simConnect.SendFrame(g_AircraftTitle);
        return TakeSent(KeyEvent::PanelLightsOn);
    };
    Start();
    EXPECT_THAT(sentAt(TimeOfDay::Dusk), ElementsAre(1));
    EXPECT_THAT(sentAt(TimeOfDay::Night), IsEmpty());
    EXPECT_THAT(sentAt(TimeOfDay::Day), IsEmpty());
}

TEST_F(Cockpit, OnlyTheFirstLookAtThe2dPanelsRedoesTheirLighting) {
    const auto lookAt = [this](ViewKind view) {
        Host().simConnect.SetSystemState("View", Index(view));
        Host().simConnect.SendFrame(g_AircraftTitle);
    };
    // Set before the start, so that the first look at the 2D panels is still to come.
    Host().simConnect.SetSystemState("View", Index(ViewKind::VirtualCockpit));
    Start();
    lookAt(ViewKind::Cockpit2d);
    EXPECT_EQ(g_LightingChangeCountdown.TicksLeft(), 6);

    // Stopped by hand, as a countdown still running from the first look could not be told from one
    // started by the second.
    g_LightingChangeCountdown.Stop();
    lookAt(ViewKind::VirtualCockpit);
    lookAt(ViewKind::Cockpit2d);
    EXPECT_TRUE(g_LightingChangeCountdown.Idle());
}

TEST_F(Cockpit, ABusinessJetAlwaysHasItsHeadUpDisplay) {
    UseVariant(kVariantBBJ2);
    // The stored option says no; the variant overrides it while loading.
    options.enableHud = 0;
    Start();
    EXPECT_TRUE(g_Options.enableHud);
}

// The simulator finds its gauges by place in the linkage record, so each variant's table is fixed name by name.
struct GaugeTableFit {
    const VariantProfile* variant;
    // Chooses two VHF and two ADF gauges instead of three tuning panels and one ADF. With the two
    // NAV gauges both sets have six names, so the gauges behind them keep their places.
    bool separateRadios;
    // Adds four gauges in front of the last group, which moves that whole group by four places.
    bool auxFuel;
};

// Takes its parameter through the interface class, because TestWithParam would bring in
// testing::Test a second time beside the one under Cockpit.
class GaugeTableOf : public Cockpit, public testing::WithParamInterface<GaugeTableFit> {};

// Builds the table in five parts: a common start, the radios, a common middle, the auxiliary fuel
// gauges where fitted, and a common end. A gauge that all variants share has to be added to one of
// the common lists at its exact place.
std::vector<std::string> ExpectedGaugeTable(const GaugeTableFit& fit) {
    // clang-format off
    const std::vector<std::string> before = {
        "System", "VC", "OverHead_background_AFT", "Aft_Aisle_Stand_background", "Yoke", "CDU1", "CDU2",
        "Electrical", "Air_Systems", "Equip_Cooling", "Cabin_Altitude", "Window_Heat", "Fuel", "Hydraulics",
        "Flight_Control", "Emergency_Light", "Wiper", "APU", "APU_Indicator", "Passenger_Signs", "Exterior_Door",
        "Navigation_Displays", "Light_1", "Light_2", "Engine_Start", "LE_Devices_Light", "Oxygen", "EEC", "IRS",
        "Display_Select_Panel_CAPT", "Display_Select_Panel_FO", "EFIS_CAPT", "EFIS_FO", "Engine_Controls",
        "PFD_CAPT", "PFD_FO", "ND_CAPT", "ND_FO", "UPPER_DU", "Engine_Display_Control_CAPT",
        "Engine_Display_Control_FO", "LOWER_DU", "Gear_CAPT", "Gear_FO", "Gear_Indicator_Light", "Autobrake_CAPT",
        "Autobrake_FO", "Captain_Brightness_Controls", "FO_Brightness_Controls", "Flap_Position_Indicator_CAPT",
        "Flap_Position_Indicator_FO", "Fire_Protection", "Cargo_Fire_Protection", "Stab_Trim", "Flaps", "Spoiler",
        "Speedbrake_Light1", "Speedbrake_Light2", "Trim_Controls", "Yaw_Damper_Indicator_CAPT",
        "Yaw_Damper_Indicator_FO"};
    const std::vector<std::string> middle = {
        "Transponder", "Audio_Control_Panel_1", "Audio_Control_Panel_2", "Audio_Control_Panel_3", "Clock_CAPT",
        "Clock_FO", "Attitude_CAPT", "Attitude_FO", "Altimeter_Airspeed_CAPT", "Altimeter_Airspeed_FO", "RMI_CAPT",
        "RMI_FO", "AP_AT_Indicators_CAPT", "AP_AT_Indicators_FO", "Warning_Light_CAPT", "Warning_Light_FO", "GPWS",
        "GPWS_Light_CAPT", "GPWS_Light_FO", "PSEU", "Hydraulic_Brake_Pressure"};
    const std::vector<std::string> after = {
        "Landing_Gear_Warning_Cutout", "MCP_CAPT", "MCP_FO", "HUD", "HUD_Control", "HUD_Annunciator",
        "Compass_CAPT", "Compass_FO", "Panel_Selector", "CDU1_IFR", "CDU2_IFR", "CDU1_THR", "CDU2_THR",
        "Air_Systems_VC", "MCP_VC_678900", "MCP_VC_BBJBBJ2", "Electrical_VC", "IRS_VC", "Yoke_VC", "Window_Heat_VC",
        "EngineAPU_VC", "Fire_Protection_VC", "Flight_Control_VC", "Fuel_VC", "Hydraulics_VC", "Gear_VC",
        "Warning_Light_VC", "Exterior_Door_VC", "GPWS_Light_VC", "VC_Button", "Click", "Lights_Test_CAPT",
        "Lights_Test_FO", "Dome_Light", "VC_Text_Capt_Panel_Bright", "VC_Text_Capt_Background_Bright",
        "VC_Text_Capt_AFDS_Bright", "VC_Text_FO_Panel_Bright", "VC_Text_OVHD_Panel_Bright", "VC_Text_CB_Panel_Bright",
        "VC_Text_Flood_Bright", "VC_Text_Aft_Elec_Panel_Bright", "OVHT_Brightness_Controls", "Flood_Panel_Controls",
        "Weather_Radar", "Stabilizer_Switch_Doors", "Flight_Recorder", "Stall_Warning_Test",
        "Cockpit_Voice_Recorder", "Stabilizer_Switch_Doors_VC"};
    // clang-format on
    const std::vector<std::string> radios =
        fit.separateRadios
            ? std::vector<std::string>{"VHF_1", "VHF_2", "NAV_1", "NAV_2", "ADF_1", "ADF_2"}
            : std::vector<std::string>{
                  "Radio_Tuning_Panel_1", "Radio_Tuning_Panel_2", "Radio_Tuning_Panel_3", "NAV_1", "NAV_2", "ADF"};
    const std::vector<std::string> auxFuel = {"Auxiliary_Fuel_CAPT", "Auxiliary_Fuel_FO", "Auxiliary_Fuel_Transfer",
                                              "Auxiliary_Fuel_Bleed_Air"};
    std::vector<std::string> table = before;
    table.insert(table.end(), radios.begin(), radios.end());
    table.insert(table.end(), middle.begin(), middle.end());
    if (fit.auxFuel) table.insert(table.end(), auxFuel.begin(), auxFuel.end());
    table.insert(table.end(), after.begin(), after.end());
    return table;
}

TEST_P(GaugeTableOf, ListsTheVariantsGaugesInTheirOrder) {
    // The variant has to be chosen before Load, so that the table is the one for that variant.
    UseVariant(*GetParam().variant);
    Load();
    std::vector<std::string> names;
    // The table carries no count; a null pointer ends it, and the walk depends on that. Comparing
    // whole lists also catches a gauge too many or too few.
    for (const GaugeHeader* const* gauge = Linkage.gauges; *gauge; ++gauge) names.emplace_back((*gauge)->name);
    EXPECT_EQ(names, ExpectedGaugeTable(GetParam()));
}

// The three business jets have tuning panels and the others separate radios; auxiliary fuel comes
// with the business jets and both ER variants. The short names become parts of the test names, so
// each has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Variants, GaugeTableOf,
    testing::Values(GaugeTableFit{&kVariant600, true, false}, GaugeTableFit{&kVariant700, true, false},
                    GaugeTableFit{&kVariant700ER, true, true}, GaugeTableFit{&kVariant800, true, false},
                    GaugeTableFit{&kVariant900, true, false}, GaugeTableFit{&kVariant900ER, true, true},
                    GaugeTableFit{&kVariantBBJ, false, true}, GaugeTableFit{&kVariantBBJ2, false, true},
                    GaugeTableFit{&kVariantBBJ3, false, true}),
    [](const auto& test) { return std::string(test.param.variant->shortName); });

} // namespace
