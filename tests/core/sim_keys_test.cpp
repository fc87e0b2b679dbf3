/*
 * Sends simulator key events to the module and checks how it treats them. SimKey delivers a key;
 * the module then changes its own levers, selectors and timers, and where it wants something other
 * than what the simulator would do, it sends an event of its own with a corrected value. The tests
 * read both: the globals directly, and the events sent through Answers. An empty answer means that
 * nothing was sent back for that key.
 */
#include "common/numeric.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pilot_input.h"
#include "state/autoflight/servos.h"
#include "state/panels/control_stand.h"
#include "state/panels/gear.h"
#include "state/perf/nav_tuning.h"
#include "state/sim/airframe.h"
#include "state/systems/autobrake.h"
#include "state/systems/engine_control.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/failures.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"
#include "state/systems/hydraulics.h"
#include "state/systems/parking_brake.h"
#include "state/systems/wheel_brakes.h"
#include "tests/support/cockpit.h"

namespace {

using enum KeyEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// A key acts at once, so these tests set the state that it meets and let no tick pass.
class SimKeys : public Cockpit {
protected:
    void SetUp() override {
        Cockpit::SetUp();
        StartWithEnginesRunning();
        // Brakes and control surfaces behave differently without pressure, so the tests that want
        // this take it away themselves.
        g_HydPressurised.Fill(true);
    }

    std::vector<int> Answers(KeyEvent answer, KeyEvent key, int value = 0) {
        // Drops what was sent earlier, so that the result holds the answers to this key alone. The
        // answer comes first in the parameter list and the key that causes it second.
        TakeSentEvents();
        SimKey(key, value);
        return TakeSent(answer);
    }
};

TEST_F(SimKeys, TheSpeedbrakeLeverArmsAsItPassesItsDetent) {
    g_SpeedbrakeInop = false;
    const struct {
        KeyEvent key;
        int value;
        int lever;
        bool armed;
    } steps[] = {
        {SpoilersAxis, 0, 116, true},     {SpoilersArmToggle, 0, 116, false}, {SpoilersAxis, 16384, 116, false},
        {SpoilersAxis, -16100, 0, false}, {SpoilersArm, 0, 25, true},         {SpoilersArm, 0, 25, true},
        {SpoilersArmToggle, 0, 0, false}, {SpoilersSet, 16383, 208, true},    {SpoilersSet, -8192, 116, true},
        {SpoilersRetract, 0, 0, false},
    };
    // The steps form one sequence, each starting from the lever that the last one left, so their
    // order matters. The toggle, for example, disarms at 116 without moving the lever, but brings
    // it from 25 back to 0. A second SpoilersArm at 25 changes nothing.
    for (const auto& [key, value, lever, armed] : steps) {
        SimKey(key, value);
        EXPECT_EQ(g_SpeedbrakeLever, lever) << Index(key) << " " << value;
        EXPECT_EQ(g_SpeedbrakeArmed, armed) << Index(key) << " " << value;
    }
}

TEST_F(SimKeys, TheAutobrakeSelectorStopsAtItsEndsAndArmsRto) {
    const int clicks = TimesPlayed(Sound::Click);
    // The first key reaches RTO and clicks; the second finds the selector at its end and stays
    // silent.
    SimKey(AutobrakeDown);
    SimKey(AutobrakeDown);
    EXPECT_EQ(TimesPlayed(Sound::Click), clicks + 1);
    EXPECT_EQ(g_RtoState, AutobrakeState::Armed);
    EXPECT_EQ(g_AutobrakeSelfTestTimer.TicksLeft(), 30);

    // Positions outside the selector's range are ignored and not brought to the nearest end, since
    // -1 and 6 both leave it at RTO.
    for (int position : {6, -1}) SimKey(AutobrakeSet, position);
    EXPECT_EQ(g_AutobrakeSelector, AutobrakeSetting::Rto);
    SimKey(AutobrakeSet, 5);
    EXPECT_EQ(g_RtoState, AutobrakeState::Off);
    EXPECT_EQ(g_LandingAutobrakeState, AutobrakeState::Off) << "not while standing";
}

TEST_F(SimKeys, OnlyAFirmPressByThePilotDisarmsTheAutobrake) {
    g_RtoState = AutobrakeState::Active;
    SimKey(LeftBrakeAxis, 6000);
    // Marks the next event as sent by the module. It may be as hard as 16000 without disarming.
    // The mark is used up by it, so the 6001 that follows counts as the pilot's, one more than the
    // 6000 that was too weak.
    g_OwnBrakeEvent[Side::Left] = true;
    SimKey(LeftBrakeAxis, 16000);
    EXPECT_EQ(g_RtoState, AutobrakeState::Active);
    SimKey(LeftBrakeAxis, 6001);
    EXPECT_EQ(g_RtoState, AutobrakeState::Off);
    EXPECT_EQ(g_AutobrakeDisarmTimer.TicksLeft(), 18);
}

TEST_F(SimKeys, OurOwnBrakeEventIsRecognisedOnlyOnTheGroundAndThenThePedalCountsAsPressed) {
    g_OwnBrakeEvent[Side::Left] = true;
    SimKey(LeftBrakeAxis, 16000);
    EXPECT_FALSE(g_OwnBrakeEvent[Side::Left]);
    EXPECT_EQ(g_ToeBrakeTimer[Side::Left].TicksLeft(), 3);

    // In the air the mark is neither used up nor does it start the pedal timer, even after two
    // events.
    Hold(Token::OnGround, 0);
    RunTicks(1);
    // Clears the timer that the first half started, so that a running one could only come from the
    // keys below.
    g_ToeBrakeTimer.Fill({});
    g_OwnBrakeEvent[Side::Right] = true;
    SimKey(RightBrakeAxis, 16000);
    SimKey(RightBrakeAxis, 9000);
    EXPECT_TRUE(g_OwnBrakeEvent[Side::Right]) << "kept until the wheels are on the ground";
    EXPECT_FALSE(g_ToeBrakeTimer[Side::Right].Running());
}

TEST_F(SimKeys, BrakeKeysBuildUpPressureAndPedalsNeedSome) {
    g_BrakeCommand.Fill(0);
    g_ParkingBrakeLever = true;
    // Each key adds 5000 up to a limit of 15000, and also releases the parking brake lever.
    for (int expected : {5000, 10000, 15000, 15000}) {
        SimKey(LeftBrake);
        EXPECT_EQ(g_BrakeCommand[Side::Left], expected);
    }
    EXPECT_FALSE(g_ParkingBrakeLever);
    // The key for both brakes sets 12500 on either side, even where the left one already stood at
    // 15000.
    SimKey(Brakes);
    EXPECT_THAT(g_BrakeCommand.items, ElementsAre(12500, 12500));

    g_HydPressurised.Fill(false);
    // With no hydraulic pressure and this little in the accumulator, a pedal at 9000 is answered
    // with the low end of the axis.
    g_BrakeAccumulator = 1000;
    EXPECT_THAT(Answers(RightBrakeAxis, RightBrakeAxis, 9000), ElementsAre(-16383));
}

TEST_F(SimKeys, ALockedReverserMovesItsLeverAndKeepsTheEngineAtIdle) {
    // The lever runs from 0 to -0.418 over the negative half of the thrust range: -2 gives 2 /
    // 16383 of 0.418, or 0.000051. The reverser axis uses its whole travel, so its middle gives
    // half, -0.209. ThrustDown moves the lever by 0.03, and Thrust1Down at the end stop changes
    // nothing. The engine is sent -1 throughout.
    const std::tuple<KeyEvent, int, double> steps[] = {{Thrust1Set, -16383, -0.418}, {Thrust1Down, 0, -0.418},
                                                       {Thrust1Set, -2, -0.000051},  {Reverser1Axis, 0, -0.209},
                                                       {Reverser1Axis, -16383, 0},   {ThrustDown, 0, -0.03}};
    for (const auto& [key, value, lever] : steps) {
        EXPECT_THAT(Answers(Thrust1Set, key, value), ElementsAre(-1));
        EXPECT_NEAR(g_ReverseLever[Side::Left], lever, 1e-6);
    }
}

TEST_F(SimKeys, TheEngineControlHoldsALeverAtItsLimit) {
    g_ThrottleLeverMax[Side::Right] = 0.9;
    // 14800 is 0.903 of the range, just above the limit, and is let through. Full thrust is
    // answered with 0.9 of 16383, cut to 14744.
    EXPECT_THAT(Answers(Thrust2Set, Thrust2Set, 14800), IsEmpty());
    EXPECT_THAT(Answers(Thrust2Set, Thrust2Set, 16383), ElementsAre(14744));
}

TEST_F(SimKeys, FlapsThatCannotMoveArePutBackWhileTheLeverMoves) {
    EXPECT_THAT(Answers(FlapsSet, FlapsExtendOne), IsEmpty());
    EXPECT_EQ(g_FlapLever, FlapDetent::Up) << "it follows the simulator's handle on the next tick";

    g_FlapLoadRelief = FlapLoadRelief::From30To25;
    // Load relief holds the flaps at 12288, three quarters of 16384, although the lever goes to
    // its last detent.
    EXPECT_THAT(Answers(FlapsSet, FlapsFull), ElementsAre(12288));
    g_Failures[Failure::Flaps].active = true;
    g_FailFlapsPosition = 4096;
    // The failed flaps are put back to where they stuck, 4096, while the lever still moves up one
    // detent to 30.
    EXPECT_THAT(Answers(FlapsSet, FlapsRetractOne), ElementsAre(4096));
    EXPECT_EQ(g_FlapLever, FlapDetent::Flaps30);
    // The alternate drive works in spite of the failure. It is commanded down, so even FlapsUp is
    // answered with full extension.
    g_AltnFlapsUnavailable = false;
    g_AltnFlapDriveCommand = AltnFlapDrive::Down;
    EXPECT_THAT(Answers(FlapsSet, FlapsUp), ElementsAre(16384));
}

// The answer of 1 puts the gear handle back down.
TEST_F(SimKeys, TheGearStaysDownOnTheGround) { EXPECT_THAT(Answers(GearSet, GearUp), ElementsAre(1)); }

TEST_F(SimKeys, TheColumnCutsOutTrimThatOpposesIt) {
    g_StabTrimElectricAvailable = true;
    g_AutopilotTrimReference = 3;
    Sim(Token::StabiliserTrim).value = 0;
    // With the elevator at 4 degrees, trimming nose up goes on from 0 in a step of 20. Nose down
    // opposes the column and gets 3276 instead of a step, until the override switch lets it step
    // to -20.
    Sim(Token::Elevator).value = Radians(4);
    EXPECT_THAT(Answers(TrimSet, TrimNoseUp), ElementsAre(20));
    EXPECT_THAT(Answers(TrimSet, TrimNoseDown), ElementsAre(3276));
    g_StabTrimOverrideSwitch.position = StabOverridePosition::Override;
    EXPECT_THAT(Answers(TrimSet, TrimNoseDown), ElementsAre(-20));
}

TEST_F(SimKeys, WithoutHydraulicsTheSurfacesYieldOnlyALittle) {
    g_AileronElevatorPowered = false;
    // The simulator gives Mach multiplied by 20480, so this is Mach 0.5.
    Sim(Token::Mach).value = 0.5 * 20480;
    EXPECT_THAT(Answers(AileronSet, AileronLeft), ElementsAre(1844));
    EXPECT_THAT(Answers(AileronSet, YokeCentre), IsEmpty());

    // The limit depends on the deflection: at -7 degrees an input of 8402 is cut to 8401, and at 8
    // degrees the opposite input is cut to -7281. Inputs the other way, of 5000, need no answer.
    Sim(Token::Elevator).value = Radians(-7);
    EXPECT_THAT(Answers(ElevatorSet, ElevatorAxis, 8402), ElementsAre(8401));
    EXPECT_THAT(Answers(ElevatorSet, ElevatorAxis, -5000), IsEmpty());
    Sim(Token::Elevator).value = Radians(8);
    EXPECT_THAT(Answers(ElevatorSet, ElevatorAxis, -8402), ElementsAre(-7281));
    EXPECT_THAT(Answers(ElevatorSet, ElevatorAxis, 5000), IsEmpty());
}

TEST_F(SimKeys, TheAutopilotFeelsAFirmInputUnlessTheJoystickIsInhibited) {
    g_AileronElevatorPowered = true;
    g_CmdEngaged[Side::Left] = true;
    // The threshold lies just above 1400, and only the size of the input counts, not its
    // direction.
    SimKey(AileronAxis, -1400);
    EXPECT_FALSE(PilotMovesWheel());
    SimKey(AileronAxis, -1401);
    EXPECT_TRUE(PilotMovesWheel());

    // Airborne in LNAV the joystick is inhibited: the last autopilot command of 77 is sent in
    // place of the 9000, and the wheel no longer counts as moved by the pilot.
    Sim(Token::OnGround).value = 0;
    g_RollMode = RollMode::Lnav;
    g_LastAileronCommand = 77;
    EXPECT_THAT(Answers(AileronSet, AileronAxis, 9000), ElementsAre(77));
    EXPECT_FALSE(PilotMovesWheel());
}

TEST_F(SimKeys, TheSimulatorsOwnAutopilotIsSwitchedOffAtOnce) {
    EXPECT_THAT(Answers(AutopilotOff, AutopilotToggle), ElementsAre(0));
}

TEST_F(SimKeys, OnlyTheCrewsTuningStopsTheFmcs) {
    // Marks the tuning as the FMC's own, so Nav2Set does not end it. Setting the standby frequency
    // does not touch the one in use either. The swap does, and it ends automatic tuning on the
    // right side alone.
    g_NavTunedByFmc[Side::Right] = true;
    SimKey(Nav2Set, 0x1030);
    SimKey(Nav2StandbySet, 0x1030);
    EXPECT_TRUE(g_NavAutoTune[Side::Right]);
    SimKey(Nav2Swap);
    EXPECT_FALSE(g_NavAutoTune[Side::Right]);
    EXPECT_TRUE(g_NavAutoTune[Side::Left]);
}

} // namespace
