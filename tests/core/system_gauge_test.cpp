#include "core/system_gauge.h"

#include "outputs/sounds.h"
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

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One more instance of the gauge beside the 2D one of the sample's panel.
void CallInstance(const char* parameter, GaugeService service) {
    GaugeHeader instance = SystemGauge();
    instance.parameter = parameter;
    instance.callback(instance, service, 0);
}

TEST_F(Cockpit, BesideA2dInstanceTheVirtualCockpitsDoesNothing) {
    Load();
    EXPECT_EQ(g_PanelLayout, PanelLayout::Normal);
    CallInstance("wide", GaugeService::PreQuery);
    CallInstance("WIDE ", GaugeService::PreQuery);
    EXPECT_EQ(g_PanelLayout, PanelLayout::Normal);

    CallInstance("WIDE VC", GaugeService::PreUpdate);
    CallInstance("NORMAL VC", GaugeService::Disconnect);
    EXPECT_EQ(g_TickCount, 0);
    EXPECT_TRUE(Host().desktop.HasHooks());
    EXPECT_EQ(g_PanelLayout, PanelLayout::Wide) << "fixed once both kinds have been seen";
}

TEST_F(Cockpit, TheFirstCallStoresTheMcpValuesInTheSimulator) {
    UseVariant(kVariant600);
    Load();
    EXPECT_THAT(TakeSentEvents(), testing::IsSupersetOf<host::SentEvent>({{KeyEvent::ApHeadingSet, 0},
                                                                          {KeyEvent::ApAltitudeSet, 10000},
                                                                          {KeyEvent::ApVerticalSpeedSet, 0},
                                                                          {KeyEvent::ApAirspeedSet, 100}}));
    EXPECT_EQ(g_EngineRating, 19500);
    EXPECT_EQ(g_XpdrModeSelector.position, XpdrMode::Standby);
}

TEST_F(Cockpit, WithoutItsRunwaysTheDatabaseHasNoIdentification) {
    RemoveFromInstallation(R"(.\Vyrn\737VE\navdata\wpNavAPT.txt)");
    Load();
    EXPECT_THAT(g_FixDatabase, IsEmpty());
    EXPECT_EQ(g_NavDataIdent, "");
}

TEST_F(Cockpit, AnAirStartTakesTheLeversAndRadiosFromTheSimulatorOnce) {
    Host().aircraft.PlaceInFlight(35, -97, 90, 5000, 180);
    Hold(Token::FlapHandle, 3 * 2048);
    Hold(Token::MarkerAudio, 1);
    Hold("ADF ACTIVE FREQUENCY:2", 0x12345);
    Load();
    EXPECT_EQ(g_FlapLever, FlapDetent::Flaps5);
    EXPECT_EQ(g_GearLever, GearLever::Up);
    EXPECT_FALSE(g_ParkingBrakeLever);
    EXPECT_EQ(g_XpdrModeSelector.position, XpdrMode::TaRa);
    EXPECT_EQ(g_AirborneTicks, 2700);
    EXPECT_TRUE(g_AcpReceiverShared[AcpSharedReceiver::Marker]);
    EXPECT_EQ(g_AdfStandbyMain[Side::Right], 0x234);
    EXPECT_EQ(g_AdfStandbyExt[Side::Right], 0x105);

    Hold(Token::FlapHandle, 0);
    Host().DisconnectPanel();
    Host().ConnectPanel();
    EXPECT_EQ(g_FlapLever, FlapDetent::Flaps5);
}

TEST_F(Cockpit, ADisconnectLetsGoOfEverythingAndAReconnectTakesItUpAgain) {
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

    SharedStateBlock& block = Host().companion.Main();
    block.failures[99] = {.active = 1, .countdown = 5};
    Host().DisconnectPanel();
    EXPECT_THAT(ties(), testing::Each(false));
    EXPECT_EQ(block.failures[99].active, 0);
    EXPECT_EQ(block.failures[99].countdown, -1);
    EXPECT_THAT((std::vector{block.keyTableMailbox, block.failuresMailbox, block.groundSupportMailbox,
                             block.virtualCockpitMailbox}),
                testing::Each(Mailbox::CompanionWrote));

    Host().ConnectPanel();
    RunTicks(2);
    EXPECT_THAT(ties(), testing::Each(true));
}

TEST_F(Cockpit, ALateCompanionsOptionsAreTakenOnTheTickAfterTheAttach) {
    constexpr int kUnitWord = 0;
    Host().companion.present = false;
    Load();
    RunTicks(11);
    Host().companion.present = true;
    Host().companion.Main().optionWords[kUnitWord] = 1;
    Host().companion.CommandMailbox().command = Index(CommandId::TaxiLightToggle);

    RunTicks(1);
    EXPECT_EQ(Host().companion.Main().attachment, Attachment::Attached);
    EXPECT_FALSE(UsesPounds());
    EXPECT_THAT(TakeSent(KeyEvent::TaxiLightToggle), IsEmpty()) << "a waiting command is dropped";
    RunTicks(1);
    EXPECT_TRUE(UsesPounds());
    RunSeconds(2);
    EXPECT_THAT(Host().desktop.ErrorBoxes(), IsEmpty());
}

TEST_F(Cockpit, OnlyTheEndOfTheDaySwitchesThePanelLightsOnWithTheFrame) {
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
    Host().simConnect.SetSystemState("View", Index(ViewKind::VirtualCockpit));
    Start();
    lookAt(ViewKind::Cockpit2d);
    EXPECT_EQ(g_LightingChangeCountdown.TicksLeft(), 6);

    g_LightingChangeCountdown.Stop();
    lookAt(ViewKind::VirtualCockpit);
    lookAt(ViewKind::Cockpit2d);
    EXPECT_TRUE(g_LightingChangeCountdown.Idle());
}

TEST_F(Cockpit, ABusinessJetAlwaysHasItsHeadUpDisplay) {
    UseVariant(kVariantBBJ2);
    options.enableHud = 0;
    Start();
    EXPECT_TRUE(g_Options.enableHud);
}

} // namespace
