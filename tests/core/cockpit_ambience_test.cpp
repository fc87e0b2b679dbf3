// Lighting, ambient sounds and the smoothed engine indications.

#include "state/core/indications.h"
#include "state/core/lighting.h"
#include "state/panels/electrical.h"
#include "state/panels/engines.h"
#include "state/panels/lights.h"
#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/sim/link.h"
#include "state/systems/apu.h"
#include "state/systems/gpws.h"
#include "state/systems/pressurisation.h"
#include "tests/support/cockpit.h"

namespace {

TEST_F(Cockpit, DuskChangesThePanelLightingAndTheSimulatorsLightsFollowTheDomeLight) {
    StartWithEnginesRunning();
    EXPECT_EQ(g_PanelLightState, PanelLightState::Day);
    Hold("TIME OF DAY", Index(TimeOfDay::Dusk));
    RunTicks(1);
    EXPECT_EQ(g_PanelLightState, PanelLightState::Night);

    RunSeconds(2);
    for (DomeLightPosition dome : {DomeLightPosition::Off, DomeLightPosition::Dim}) {
        g_DomeLightSwitch = dome;
        RunTicks(3);
        // Empties the record of sent events, so the count below belongs to the fourth tick after
        // the switch moved and to no earlier one.
        TakeSentEvents();
        RunTicks(1);
        // The event is a toggle, so a second one would undo the first. Exactly one may go out
        // before the simulator's light has answered.
        EXPECT_EQ(TakeSent(KeyEvent::PanelLightsToggle).size(), 1u);
        RunSeconds(1);
        const bool lit = dome == DomeLightPosition::Dim;
        EXPECT_EQ(g_PanelLightState, lit ? PanelLightState::NightWithDomeLight : PanelLightState::Night);
        EXPECT_EQ(Sim(Token::PanelLights).IsSet(), lit);
    }
}

TEST_F(Cockpit, LandingLightsFollowTheSimulatorsKeyAndCommandItsLight) {
    StartWithEnginesRunning();
    SimKey(KeyEvent::LandingLightsOn);
    RunTicks(5);
    EXPECT_TRUE(All(g_LandingLightSwitches));

    // The other direction: the switches now go off in the cockpit and the simulator's light has to
    // follow, though its own key had turned it on.
    g_LandingLightSwitches.Fill(false);
    g_LandingLightsAll = false;
    // Steady lights the position lights without the strobes, so the two tokens must differ below.
    g_PositionLightSwitch = PositionLightPosition::Steady;
    RunTicks(2);
    EXPECT_FALSE(Sim(Token::LandingLights).IsSet() || Sim(Token::StrobeLights).IsSet());
    EXPECT_TRUE(Sim(Token::PositionLights).IsSet());
}

TEST_F(Cockpit, TheAmbientSoundsFollowTheViewTheOptionAndThePause) {
    StartWithEnginesRunning();
    g_Options.isfd = 0;
    RunSeconds(1);
    EXPECT_TRUE(IsPlaying(Sound::Equipment) && IsPlaying(Sound::Packs));
    // The APU and airflow sounds are silent in this view; the change to the outside view below
    // brings in the APU and silences the packs.
    EXPECT_FALSE(IsPlaying(Sound::Apu) || IsPlaying(Sound::Airflow));
    g_Options.isfd = 1;
    RunTicks(3);
    // The option exchanges one sound for the other, so the old one must stop as well as the new
    // one start.
    EXPECT_TRUE(IsPlaying(Sound::EquipmentWithIsfd) && !IsPlaying(Sound::Equipment));

    Host().simConnect.SetSystemState("View", Index(ViewKind::Outside));
    RunTicks(4);
    EXPECT_TRUE(IsPlaying(Sound::Apu) && !IsPlaying(Sound::Packs));
    SetPaused(true);
    RunTicks(4);
    EXPECT_FALSE(IsPlaying(Sound::Apu));
}

TEST_F(Cockpit, AnAmbientSoundComesInAtThePitchAndVolumeItWouldHaveByThen) {
    const auto track = [&](const char* file) { return Host().sound.TrackOf(file); };
    StartColdAndDark();
    g_Options.isfd = 0;
    RunSeconds(10);
    EXPECT_FALSE(track("Vyrn737NG-Electrics.wav").playing);
    g_ElecBatterySwitch.Move(BatteryPosition::On);
    // Pitch and volume are read as soon as the track plays. They must already have their final
    // values, having moved on while nothing was heard.
    RunUntil([&] { return track("Vyrn737NG-Electrics.wav").playing; });
    EXPECT_EQ(track("Vyrn737NG-Electrics.wav").frequencyHz, 48000);
    EXPECT_EQ(track("Vyrn737NG-Electrics.wav").volume, -1200);

    g_ApuState = ApuState::Running;
    // State and switch are set together, so that the command below finds a running APU to shut
    // down.
    g_ApuSwitch.position = ApuSwitchPosition::On;
    RunSeconds(1);
    Send(CommandId::ApuSwitchLeft);
    RunUntil([] { return g_ApuState == ApuState::Stopped; }, 300);
    RunSeconds(45); // 440 steps of 100 Hz from 44100, 270 of 10 from -300
    // The view is still inside, so the run-down goes on unheard. Only the change of view starts
    // the track, at 44100 - 44000 = 100 Hz and -300 - 2700 = -3000.
    EXPECT_FALSE(track("Vyrn737NG_xAPU_Running.wav").playing);
    Host().simConnect.SetSystemState("View", Index(ViewKind::Outside));
    RunUntil([&] { return track("Vyrn737NG_xAPU_Running.wav").playing; });
    EXPECT_EQ(track("Vyrn737NG_xAPU_Running.wav").frequencyHz, 100);
    EXPECT_EQ(track("Vyrn737NG_xAPU_Running.wav").volume, -3000);
}

TEST_F(Cockpit, TheAirflowIsHeardWithTheGearDownAndADowndraughtIsSampled) {
    StartInFlight(9000, 200);
    const auto volume = [&] { return Host().sound.TrackOf("Vyrn737NG_Drag.wav").volume; };
    // With the gear still up the track sits at -10000, so the rise to -600 comes from what is held
    // next.
    EXPECT_EQ(volume(), -10000);
    Hold(Token::NoseGear, 100);
    Hold("AIRCRAFT WIND Y", -10);
    RunSeconds(10);
    EXPECT_EQ(volume(), -600);
    // The sample keeps the sign of the wind: -10 comes out near -1012, about 101 for each unit.
    EXPECT_NEAR(g_WindshearVertical, -1012.4, 0.2);
}

TEST_F(Cockpit, TheCabinStartsAtTheFieldsElevation) {
    Load();
    RunTicks(36);
    EXPECT_NEAR(g_CabinAltitude, 1200, 5);
}

TEST_F(Cockpit, AGroundStartFollowsItsProfileAndThenSettlesOnTheSimulatorsValues) {
    Start();
    // Starter on and engine not yet running is the state in which the start profile alone drives
    // the indications.
    Hold(Token::Engine2Starter, 1);
    Hold(Token::Engine2Running, 0);
    RunSeconds(45);
    EXPECT_NEAR(g_EngineStartProgress[Side::Right], 40, 0.06);
    EXPECT_NEAR(N2Percent(Side::Right), 31.2, 2) << "give or take the idle speed of this field";
    EXPECT_NEAR(EgtC(Side::Right), 42 + 12.6 - 15, 1);

    Hold(Token::Engine2Running, 1);
    Hold(Token::Engine2N2, 62);
    // RunUntil returns how long it waited. From about 40 to 64 are 24 units of progress, and 432 /
    // 24 makes 18 counts for each.
    EXPECT_NEAR(RunUntil([] { return g_EngineStartProgress[Side::Right] == 64; }), 432, 1);
    RunSeconds(6);
    // An exact comparison: once the start is over, the indication has to be the simulator's own
    // value and not merely approach it.
    EXPECT_EQ(N2Percent(Side::Right), 62);
}

TEST_F(Cockpit, FuelFlowRunsDownAndEgtIsRateLimited) {
    // The values are held before the start, so the smoothed indications have settled on them when
    // the engine is cut.
    Hold(Token::Engine1FuelFlow, 3000);
    Hold(Token::Engine1Egt, CelsiusToRankine(820));
    StartWithEnginesRunning();
    RunSeconds(20);
    EXPECT_NEAR(EgtC(Side::Left), 820, 0.01);

    Hold(Token::Engine1Running, 0);
    Hold(Token::Engine1Egt, CelsiusToRankine(15));
    RunTicks(1);
    // The flow falls by 20 a tick, so after one tick it reads 2980 and after 150 ticks the whole
    // 3000 is gone.
    EXPECT_NEAR(FuelFlowLbPerHour(Side::Left), 2980, 0.01);
    // The step has a fixed part and one that grows with the gap to the target: 820 - 15 = 805
    // gives 2 + 1.91, so the first tick ends near 816.09.
    EXPECT_NEAR(EgtC(Side::Left), 820 - (2 + 0.5 * 0.95 * 805 / 200), 0.01);
    RunTicks(149);
    EXPECT_NEAR(FuelFlowLbPerHour(Side::Left), 0, 0.01);
}

// The gauge raises what the oil reads by up to half as much again for thrust and height; a healthy engine stays in the
// white, below 144.4 degrees, from idle to climb thrust.
TEST_F(Cockpit, AHealthyEnginesOilReadsInTheWhiteFromIdleToClimbThrust) {
    constexpr double kOilAmberC = 144.444444;
    // The token holds degrees Rankine, hence the division by 1.8 before the offset to Celsius.
    const auto shownOilC = [] { return Sim(kEngineOilTemperatureToken[Side::Left]).value / 1.8 - 273; };
    const auto setLevers = [this](double lever) {
        for (Side engine : kSides) Hold(kEngineThrustLeverToken[engine], lever);
    };
    StartInFlight(25000, 290);
    setLevers(0);
    // The oil temperature moves slowly, so each lever setting gets three minutes before it is
    // read.
    RunSeconds(180);
    EXPECT_GT(shownOilC(), 50);
    EXPECT_LT(shownOilC(), 100);

    setLevers(0.95);
    RunSeconds(180);
    // Idle had to stay below 100 and climb thrust has to exceed it, so a reading stuck at one
    // harmless value cannot satisfy both halves.
    EXPECT_GT(shownOilC(), 100);
    EXPECT_LT(shownOilC(), kOilAmberC);
}

} // namespace
