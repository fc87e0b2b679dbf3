/*
 * Checks the flaps, speedbrake and parking brake, then the radio windows, clock, standby gauges
 * and RMI, and last the bleed duct pressure. The aircraft tests feed in simulator values through
 * held tokens and panel settings through globals, let ticks pass, and compare lamps, needles,
 * digits and events sent back to the simulator. Held values stay in force until they are replaced,
 * so later steps in a test build on earlier ones. The bleed pressure test differs: it calls its
 * function directly, without the fixture or any ticks.
 */
#include "state/panels/control_stand.h"

#include <cmath>

#include "common/countdown.h"
#include "common/numeric.h"
#include "common/side.h"
#include "state/core/nd_data.h"
#include "state/panels/electrical.h"
#include "state/panels/radios.h"
#include "state/panels/standby.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/key_events.h"
#include "state/sim/sounds.h"
#include "state/sim/tokens.h"
#include "state/systems/bleed_air.h"
#include "state/systems/clocks.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/failures.h"
#include "state/systems/flaps.h"
#include "state/systems/irs.h"
#include "state/systems/parking_brake.h"
#include "state/systems/radio_displays.h"
#include "state/systems/speedbrake.h"
#include "state/systems/standby_instruments.h"
#include "state/systems/tcas.h"
#include "state/vc/exterior.h"
#include "systems/bleed_pressure.h"
#include "tests/support/healthy_aircraft.h"
#include "variants/profiles.h"

namespace {

using ControlStand = HealthyAircraft;
using Instruments = HealthyAircraft;
using testing::ElementsAre;

TEST_F(ControlStand, FlapsRunOutSlowlyAndBlowBackWhenTooFast) {
    FlyAt(5000, 150);
    Hold(Token::FlapHandle, 2048);
    EXPECT_EQ(RunUntil([] { return g_TeFlapPosition == 20; }), 98);
    EXPECT_TRUE(g_LampLeFlapsExt);
    EXPECT_EQ(Host().panelServer.NamedVariable("Animation_LE_SLATS_VAL"), 50);

    Hold(Token::FlapHandle, 16384);
    Flight().airspeedKt = 165;
    // Discards the events sent while the flaps ran to the first setting, so the list checked below
    // holds only what load relief caused.
    TakeSentEvents();
    RunSeconds(30);
    // The handle asks for 16384, but 165 kt is too fast for it, so the simulator is told 14336
    // instead, which is 2048 less. The gauge then stops at 160, and reaches 200 only once the
    // speed has dropped to 155.
    EXPECT_THAT(TakeSent(KeyEvent::FlapsSet), ElementsAre(14336));
    EXPECT_TRUE(g_LampLoadRelief);
    EXPECT_EQ(g_FlapNeedle[Side::Right], 160);
    Flight().airspeedKt = 155;
    RunSeconds(15);
    EXPECT_EQ(g_TeFlapPosition, 200);
}

TEST_F(ControlStand, TheArmedSpeedbrakeRisesOnTheRunwayAndThrustStowsIt) {
    Park();
    g_SpeedbrakeArmed = true;
    g_SpeedbrakeLever = kSpeedbrakeArmedDetent;
    RunTicks(1);
    EXPECT_TRUE(g_LampSpeedbrakeArmed);
    // This token is in metres per second, so 60 is about 117 kt.
    Hold(Token::GroundSpeed, 60);
    RunSeconds(2);
    // The panels do not all rise equally. The matcher asks only that one panel stands at 60 and
    // another at 52, whatever the rest show.
    EXPECT_THAT(g_SpoilerPanelDeflection, testing::IsSupersetOf({60.0, 52.0}));
    EXPECT_EQ(TimesPlayed(Sound::AutoSpoiler), 1);
    // Advancing one lever to half is enough to drive the speedbrake lever back down.
    Hold(Token::Engine1ThrustLever, 0.5);
    RunSeconds(2);
    EXPECT_EQ(g_SpeedbrakeLever, kSpeedbrakeDown);
    EXPECT_THAT(g_SpoilerPanelDeflection, testing::Each(0));

    Hold(Token::Aileron, Radians(20));
    RunSeconds(1);
    // With the speedbrake stowed, only the roll input moves panels. The four that rise lie next to
    // each other in the array, and the remaining eight must stay at zero.
    EXPECT_THAT(g_SpoilerPanelDeflection, ElementsAre(0, 0, 0, 0, 0, 0, 0, 38, 38, 33, 33, 0));
}

// Panels still partly up when the aircraft has slowed on the runway within a minute of its take-off roll: a rejected
// take-off. After a landing the same panels light nothing.
TEST_F(ControlStand, SpeedbrakeDoNotArmTellsOfPanelsLeftUpAfterARejectedTakeoff) {
    Park();
    g_SpeedbrakeArmed = true;
    g_SpeedbrakeLever = kSpeedbrakeArmedDetent;
    // Holds the simulator's spoiler partly up throughout, so that whether the lamp lights depends
    // on the speeds and their timing alone.
    Hold(Token::LeftSpoiler, 5000);
    // Airspeed is held in knots and ground speed in metres per second. The division keeps the two
    // in step: 50 kt becomes about 25.7 m/s.
    const auto rollAt = [this](double kt) {
        Hold(Token::Airspeed, kt);
        Hold(Token::GroundSpeed, kt / KnotsFromMps(1));
    };
    rollAt(50);
    RunSeconds(1);
    EXPECT_FALSE(g_LampSpeedbrakeDoNotArm) << "before any take-off roll";

    rollAt(120);
    RunSeconds(10);
    rollAt(50);
    RunSeconds(1);
    EXPECT_TRUE(g_LampSpeedbrakeDoNotArm) << "stopped 11 s after passing 80 kt";
    // Together with the 11 seconds before it this makes 61, just past the minute in which a stop
    // still counts as a rejected take-off.
    RunSeconds(50);
    EXPECT_FALSE(g_LampSpeedbrakeDoNotArm) << "a minute after the roll";

    // The take-off roll is followed by two minutes in the air, so it is long past by the
    // touchdown. The roll at 130 kt after landing ends only 11 seconds before the check, so it
    // must not be mistaken for a new take-off roll.
    rollAt(150);
    RunSeconds(30);
    Hold(Token::OnGround, 0);
    RunSeconds(120);
    Hold(Token::OnGround, 1);
    rollAt(130);
    RunSeconds(10);
    rollAt(50);
    RunSeconds(1);
    EXPECT_FALSE(g_LampSpeedbrakeDoNotArm) << "slowed after a landing";
}

TEST_F(ControlStand, TheSimulatorsParkingBrakeFollowsTheLever) {
    Park();
    // Both positions are tried, so a brake or lamp stuck either way fails one of the passes.
    for (bool set : {false, true}) {
        g_ParkingBrakeLever = set;
        RunSeconds(1);
        EXPECT_EQ(SimParkingBrakeSet(), set);
        EXPECT_EQ(g_LampParkingBrakeDelayed, set);
    }
}

TEST_F(Instruments, RadiosAndStandbyGaugesShowTheSimulatorsValues) {
    UseVariant(kVariantBBJ);
    FlyAt(5250, 100);
    // The frequency is packed one decimal digit to each hexadecimal digit, without its leading 1:
    // 0x2345 appears as 1 2 3 4 5.
    Hold(Token::Com1Frequency, 0x2345);
    g_RtpSelectedRadio = {Radio::Comm1, Radio::Nav1, Radio::Adf2};
    // The ADF frequency is split over two values. The main part gives the middle digits 0 1 7,
    // while the extension 0x105 gives the first digit 1 and the last digit 5, so the window reads
    // 1 0 1 7 5.
    g_AdfStandbyMain[Side::Right] = 0x017;
    g_AdfStandbyExt[Side::Right] = 0x105;
    g_EtTicks[Side::Left] = Minutes(61);
    RunTicks(1);
    EXPECT_THAT(g_RtpActiveWindow[Rtp::Panel1].digits, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(g_RtpStandbyWindow[Rtp::Panel3].digits, ElementsAre(1, 0, 1, 7, 5));
    EXPECT_TRUE(All(g_LampRtpOffside));
    // Sixty-one minutes read as one hour and one minute, 01 01.
    EXPECT_THAT(g_ClockLowerWindow[Side::Left].digits, ElementsAre(0, 1, 0, 1));
    EXPECT_THAT(g_StbyBaroInHgDigits, ElementsAre(2, 9, 9, 2));
    // The needle value is a place on the dial rather than a speed: 100 kt puts it near 148.
    EXPECT_NEAR(g_StbyIasNeedle, 148, 1);

    g_TcasTestCountdown.Start(234);
    EXPECT_EQ(RunUntil([&] { return TimesPlayed(Sound::TcasTestOk) == 1; }), 234);
    // The failure is switched on directly and the same countdown run again. The count of
    // successful tests must stay at one, so the two sounds exclude each other.
    g_Failures[Failure::Tcas].active = true;
    g_TcasTestCountdown.Start(234);
    EXPECT_EQ(RunUntil([&] { return TimesPlayed(Sound::TcasTestFail) == 1; }), 234) << "a failed TCAS fails its test";
    EXPECT_EQ(TimesPlayed(Sound::TcasTestOk), 1);
}

// The needles turn on the face, over a card that turns with the heading, so each reads its station from the nose. The
// ADF pointer's bearing is the one on the card, the heading plus the bearing from the nose; the VOR's comes from the
// nose.
TEST_F(Instruments, TheRmiNeedlesPointAtTheirStationsFromTheNose) {
    FlyAt(5250, 200);
    Flight().trueHeadingDeg = 95;
    Hold(Token::Adf1Signal, 2000);
    Hold(Token::Adf1Bearing, 30);
    Hold(Token::Nav2Signal, 100);
    Hold(Token::Nav2Bearing, 30);
    g_RmiSelector = {RmiSource::Adf, RmiSource::Vor};
    RunSeconds(2);
    ASSERT_TRUE(g_RmiCardValid);
    // The card has to be turned well away from zero, or a needle that wrongly added the card's
    // angle would still read 30 and pass.
    ASSERT_GT(std::abs(g_RmiCard), 60);
    for (Side pointer : {Side::Left, Side::Right}) {
        EXPECT_TRUE(g_RmiPointerValid[pointer]);
        EXPECT_NEAR(g_RmiNeedleAngle[pointer], 30, 1e-9);
    }
    EXPECT_NEAR(g_RmiPointerAngle[Side::Left], g_IrsHeading + 30, 1e-9);
    EXPECT_NEAR(g_RmiPointerAngle[Side::Right], 30, 1e-9);

    // A station lost leaves the needle where it stood on the face while the aircraft turns.
    Hold(Token::Adf1Signal, 0);
    // The turn happens with the signal gone. A needle fixed to the card instead of the face would
    // move with the new heading and miss the 30 degrees expected.
    Flight().trueHeadingDeg = 140;
    RunSeconds(1);
    EXPECT_FALSE(g_RmiPointerValid[Side::Left]);
    EXPECT_NEAR(g_RmiNeedleAngle[Side::Left], 30, 1e-9);
    Hold(Token::Adf1Signal, 2000);

    // A weak signal makes the map's ADF pointer wander, not this needle.
    Hold(Token::Adf1Signal, 800);
    // The wander is gathered over 180 ticks because it may be zero on any single one, while the
    // needle is checked on every tick.
    bool mapPointerWandered = false;
    for (int tick = 0; tick < 180; ++tick) {
        RunTicks(1);
        mapPointerWandered |= g_AdfBearingWander[Side::Left] != 0;
        ASSERT_NEAR(g_RmiNeedleAngle[Side::Left], 30, 1e-9) << tick;
    }
    EXPECT_TRUE(mapPointerWandered);
}

// The card and the NAV 1 needle share the standby bus with the RMI; NAV 2 has a supply of its own, so its needle
// stays while the card shows its flag.
TEST_F(Instruments, TheVor2NeedleStaysWhenTheRmiLosesItsStandbySupply) {
    FlyAt(5000, 200);
    // Tunes NAV 2 to 113.10, packed as digits without the leading 1.
    SimKey(kNavSetEvent[Side::Right], 0x1310);
    g_RmiSelector = {RmiSource::Vor, RmiSource::Vor};
    g_ElecStandbyPowerSwitch.Move(StandbyPowerPosition::Off);
    RunSeconds(5);
    // Confirms that the supply is really lost, so that the right needle staying valid means
    // something.
    ASSERT_TRUE(g_RmiUnpowered);
    EXPECT_FALSE(g_RmiCardValid);
    EXPECT_FALSE(g_RmiPointerValid[Side::Left]);
    EXPECT_TRUE(g_RmiPointerValid[Side::Right]);
}

// The second argument is N1 and the third the altitude. At an N1 of 10 the pressure is 20.5 at sea
// level and 24.9 at 7500, a rise of 4.4.
TEST(BleedPressure, FollowsN1AndAltitude) {
    EXPECT_NEAR(BleedDuctPressure(Side::Left, 10, 0), 20.5, 1e-9);
    EXPECT_NEAR(BleedDuctPressure(Side::Left, 48, 0), 36, 1e-9);
    EXPECT_NEAR(BleedDuctPressure(Side::Left, 10, 7500), 24.9, 1e-9);
    // The latch is set by hand here, since no ticks run to set it. The reading at an N1 of 45 is
    // taken with it on.
    g_BleedLowN1Latch[Side::Left] = true;
    EXPECT_NEAR(BleedDuctPressure(Side::Left, 45, 0), 34.5, 1e-9);
}

} // namespace
