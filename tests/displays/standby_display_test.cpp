/*
 * Takes the standby display through self-test, alignment and attitude reset, counting the ticks
 * spent in each state, and then checks its picture in flight. The display's state and countdown
 * are globals that advance as ticks are run, so a test either runs time on or writes them
 * directly.
 */
#include "state/displays/standby_display.h"

#include "displays/common/figures.h"
#include "state/panels/electrical.h"
#include "state/panels/standby.h"
#include "state/systems/equipment/radios.h"
#include "systems/failures.h"
#include "tests/support/flight_displays.h"

namespace {

using enum StandbyInitState;

class StandbyDisplay : public FlightDisplays {
protected:
    StandbyDisplay() { options.isfd = 1; }

    static Canvas Picture() { return PictureOf(DisplayIndex::Standby); }

    // Runs until the state is left and returns the ticks that took. The limit of 70 is not in
    // ticks, since one caller counts 1079.
    int TicksIn(StandbyInitState state) {
        return RunUntil([state] { return g_StandbyInitState != state; }, 70);
    }

    // Writes the state of a reset just begun: 180 ticks, 10 seconds at 18 a second, with any
    // earlier movement forgotten.
    static void PressAttitudeReset() {
        g_StandbyInitState = AttitudeReset;
        g_StandbyInitCountdown.Start(180);
        g_StandbyMotionLatch = false;
    }
};

TEST_F(StandbyDisplay, TestsItselfAndAlignsWhenTheBatteryIsSwitchedOn) {
    StartColdAndDark();
    RunSeconds(1);
    g_ElecBatterySwitch.position = BatteryPosition::On;
    RunUntil([] { return g_StandbyInitState == SelfTest && g_StandbyInitCountdown.TicksLeft() == 143; });
    EXPECT_TRUE(Picture().Commands().empty());
    EXPECT_EQ(TicksIn(SelfTest), 143);

    // The 90 seconds cover both stages that follow: 541 + 1079 = 1620 ticks, at 18 a second.
    EXPECT_TRUE(ShowsText(Picture(), "INIT 90s", {107, 159}));
    SavePicture(Picture(), "standby_init", 460);
    EXPECT_EQ(TicksIn(Initialising), 541);

    EXPECT_TRUE(ShowsText(Picture(), "3", {11, 112})) << "the readout rests at 30 kt";
    SavePicture(Picture(), "standby_init_tapes", 460);
    EXPECT_EQ(TicksIn(InitialisingWithTapes), 1079);

    EXPECT_EQ(g_StandbyInitState, Operating);
    EXPECT_TRUE(ShowsText(Picture(), "HDG"));
    EXPECT_TRUE(ShowsText(Picture(), "29.92 IN"));
}

TEST_F(StandbyDisplay, CannotAlignOrResetWhileItMoves) {
    Fly(5000, 250);
    PressAttitudeReset();
    RunSeconds(5);
    EXPECT_TRUE(ShowsText(Picture(), "INIT 05s", {107, 59}));
    // Five of the ten seconds have run, so 90 of the 180 ticks remain.
    EXPECT_EQ(TicksIn(AttitudeReset), 90);
    EXPECT_EQ(g_StandbyInitState, Operating);

    Flight().bankDeg = 6;
    PressAttitudeReset();
    // Banked, the reset still runs out its time before the display asks for another.
    EXPECT_EQ(TicksIn(AttitudeReset), 179);
    EXPECT_TRUE(ShowsText(Picture(), "ATT:RST"));

    g_StandbyInitState = Initialising;
    RunTicks(1);
    EXPECT_EQ(g_StandbyInitState, MovedWhileInitialising);
}

TEST_F(StandbyDisplay, IsBackAtOnceWhenItsFailureIsCleared) {
    Fly(5000, 250);
    Fail(Failure::Isfd);
    RunTicks(5);
    EXPECT_TRUE(Picture().Commands().empty());
    ClearAllFailures();
    // Three ticks are far too few for a new alignment, so the display must resume directly.
    RunTicks(3);
    EXPECT_EQ(g_StandbyInitState, Operating);
}

TEST_F(StandbyDisplay, ShowsTheFlightAndTheApproach) {
    Fly(12990, 199.5, 8, 20);
    const DisplayPalette& own = ColorsOf(DisplayIndex::Standby);
    g_IrsHeading = 355;
    ReceiveIls(60, 30);
    g_IsfdApproachMode = StandbyApproachMode::Approach;
    SavePicture(Picture(), "standby_flight", 460);
    EXPECT_TRUE(ShowsFill(Picture(), Rhombus({132, 189}, 9, 6), own.magenta));
    // North is 5 degrees right of the heading of 355, hence the angle of 5.
    EXPECT_TRUE(ShowsText(Picture(), "0", PolarPoint({107, 350}, 128, 5)));
    EXPECT_TRUE(ShowsText(Picture(), "2", {0, 102}));
    EXPECT_TRUE(ShowsText(Picture(), "3", {200, 115}));

    g_IsfdApproachMode = StandbyApproachMode::BackCourse;
    // Back course mirrors the localizer pointer about x 107, from 132 to 82, and the single
    // magenta fill shows that no glideslope pointer is left.
    EXPECT_TRUE(ShowsFill(Picture(), Rhombus({82, 189}, 9, 6), own.magenta));
    EXPECT_EQ(FillsIn(Picture(), own.magenta).size(), 1u);

    g_LocalizerInvalid[Side::Left] = true;
    Sim(Token::Pitch).value = 45;
    SavePicture(Picture(), "standby_dive", 460);
    EXPECT_TRUE(ShowsText(Picture(), "LOC", own.amber));
    EXPECT_EQ(StrokesIn(Picture(), own.red).size(), 1u);
}

// At exactly 40 degrees this sphere is filled either way, whereas the primary display leaves its
// own black there.
TEST_F(StandbyDisplay, FillsTheWholeSphereFromFortyDegreesOfPitch) {
    Fly(5000, 250);
    const DisplayPalette& own = ColorsOf(DisplayIndex::Standby);
    Sim(Token::Pitch).value = -40;
    EXPECT_EQ(FillsIn(Picture(), own.skyBlue).size(), 1u);
    EXPECT_TRUE(FillsIn(Picture(), own.groundBrown).empty());
    Sim(Token::Pitch).value = 40;
    EXPECT_EQ(FillsIn(Picture(), own.groundBrown).size(), 1u);
}

} // namespace
