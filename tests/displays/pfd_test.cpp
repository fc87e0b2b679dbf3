/*
 * Draws the primary flight display from hand-set state and compares colours, texts, lines and
 * fills at given places on the canvas. A test sets up a flight, overwrites simulator tokens
 * through Sim and the global state, and Captains() then draws what they hold at that moment. Most
 * changes therefore show without running a tick, while a canvas kept in a local stays as it was
 * drawn. Much of the expected geometry is measured from the attitude centre at (193, 204), where
 * one degree of pitch is 4.6 units.
 */
#include "autoflight/mcp_values.h"
#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/figures.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/roll.h"
#include "state/autoflight/vnav.h"
#include "state/nav/wind.h"
#include "state/panels/control_stand.h"
#include "state/panels/transfer.h"
#include "state/panels/transponder.h"
#include "state/perf/approach.h"
#include "state/perf/ground_tests.h"
#include "state/perf/perf_init.h"
#include "state/perf/rnp.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/route/airports.h"
#include "state/route/route_status.h"
#include "state/sim/airframe.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/gpws.h"
#include "state/systems/nav_receiver_test.h"
#include "state/systems/position.h"
#include "state/systems/tcas.h"
#include "tests/support/flight_displays.h"
#include "variants/profiles.h"

namespace {

using Texts = std::vector<std::string>;
using enum Side;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Pfd : public FlightDisplays {};

TEST_F(Pfd, HasSkyAboveGroundAndTurnsThePointerAmberInASteepBank) {
    Fly(5000, 250);
    EXPECT_EQ(ColorAt(Captains(), {130, 150}), (Color{4, 138, 209}));
    EXPECT_EQ(ColorAt(Captains(), {130, 260}), (Color{145, 83, 22}));
    EXPECT_TRUE(ShowsText(Captains(), "10", {243, 204 - 9.75 * 4.6}));

    // Bank runs from 0 to 360, so 325 is 35 degrees to the other side. The two values straddle the
    // limit: 34.9 brings no amber, 35 does.
    Sim(Token::IndicatorBank).value = 34.9;
    EXPECT_TRUE(FillsIn(Captains(), colors.amber).empty());
    Sim(Token::IndicatorBank).value = 325;
    EXPECT_EQ(FillsIn(Captains(), colors.amber).size(), 1u);

    // Pitch is positive nose down, so this is 85 degrees nose up: the sphere holds no ground, and
    // the ladder still carries its 80 mark.
    Sim(Token::Pitch).value = -85;
    EXPECT_TRUE(FillsIn(Captains(), colors.groundBrown).empty());
    EXPECT_TRUE(ShowsText(Captains(), "80"));
}

// Both fills are absent at exactly 40 either way, while 40.1 already gives a sphere full of
// ground. Moving the equality in either limit would change this.
TEST_F(Pfd, LeavesTheSphereBlackAtExactlyFortyDegreesOfPitch) {
    Fly(5000, 250);
    for (double pitchDownDeg : {40.0, -40.0}) {
        Sim(Token::Pitch).value = pitchDownDeg;
        EXPECT_TRUE(FillsIn(Captains(), colors.skyBlue).empty()) << pitchDownDeg;
        EXPECT_TRUE(FillsIn(Captains(), colors.groundBrown).empty()) << pitchDownDeg;
        EXPECT_TRUE(ShowsText(Captains(), "40")) << "the ladder stays";
    }
    Sim(Token::Pitch).value = 40.1;
    EXPECT_EQ(FillsIn(Captains(), colors.groundBrown).size(), 1u);
    EXPECT_TRUE(FillsIn(Captains(), colors.skyBlue).empty());
}

// Nose high in a steep bank the sky still fills the rounded corner of the box that leans towards it.
TEST_F(Pfd, KeepsTheSkyInTheBoxCornersNoseHighInASteepBank) {
    Fly(5000, 250);
    Sim(Token::Pitch).value = -38;
    // The cases mirror each other: 321 is 39 degrees to the other side, and the corners lie 92
    // units right and left of x 193.
    for (auto [bankDeg, corner] : {std::pair{39.0, Point{285, 94}}, std::pair{321.0, Point{101, 94}}}) {
        Sim(Token::IndicatorBank).value = bankDeg;
        EXPECT_EQ(ColorAt(Captains(), corner), (Color{4, 138, 209})) << bankDeg;
    }
}

TEST_F(Pfd, OnTheRunwayReadsOutV1UntilItComesOntoTheTape) {
    StartWithEnginesRunning();
    g_IrsState.Fill(IrsState::Nav);
    RunSeconds(1);
    g_TakeoffSpeed = {138, 142, 150};
    g_TakeoffSpeedEntered.Fill(true);
    g_McpSpeed = 150;
    g_RouteActivated = true;
    g_RouteOrigin.active = "KAAA";
    g_OriginRunways.active.resize(1);
    // The threshold is put under the aircraft at elevation 0, so the altitude of 8 set below is
    // also the height above the runway.
    g_OriginRunways.active[0].threshold = g_PresentPosition;
    g_OriginRunways.active[0].elevation = 0;
    SetAltitude(8);
    SavePicture(Captains(), "pfd_runway");
    EXPECT_EQ(TextsIn(Captains(), {70, 55, 20, 20}), (Texts{"V1", "138"}));
    EXPECT_EQ(TextsIn(Captains(), {13, 193, 30, 2}), (Texts{"5", "4", "0"}));
    EXPECT_TRUE(ShowsLine(Captains(), {321, 204}, {372, 204}, colors.amber));

    // V1 of 138 is now 10 knots above the airspeed, near enough for the tape: its label moves
    // there in green and the separate number goes.
    Sim(Token::Airspeed).value = 128;
    EXPECT_TRUE(ShowsText(Captains(), "V1", {80, 178}, colors.green));
    EXPECT_FALSE(ShowsText(Captains(), "138"));

    // Absent takeoff speeds do not raise the amber flag by themselves; here it appears once the
    // left FMC is inoperative as well.
    g_TakeoffSpeedEntered.Fill(false);
    EXPECT_FALSE(ShowsText(Captains(), "NO"));
    g_FmcInoperative[Left] = true;
    EXPECT_TRUE(ShowsText(Captains(), "NO", {80, 129}, colors.amber));
}

// A crew compares the two: a thousandths digit of 5 reads one hundredth up on both.
TEST_F(Pfd, ReadsASelectedMachAsTheMcpWindowDoes) {
    Fly(30000, 280);
    // Halves go up whatever digit stands before them: 705 gives 71 and 725 gives 73, where
    // rounding halves to even would give 70 and 72. 704 covers the lower side and 795 the carry
    // into the next ten.
    for (auto [thousandths, hundredths] : {std::pair{705, 71}, {725, 73}, {715, 72}, {704, 70}, {795, 80}}) {
        SelectMcpMach(thousandths / 1000.0);
        RunTicks(1);
        // For a Mach number g_McpSpeed holds whole thousandths, 705 for 0.705, while tests that
        // select knots store 150 or 283 in the same variable.
        ASSERT_EQ(g_McpSpeed, thousandths);
        EXPECT_EQ(g_McpSpeedDigits, (std::array{kMcpDigitPoint, hundredths / 10, hundredths % 10})) << thousandths;
        EXPECT_TRUE(ShowsText(Captains(), Format(".%d", hundredths), {25, 18}, colors.magenta)) << thousandths;
    }
}

TEST_F(Pfd, GuidesABankedClimb) {
    options.withAoa = 1;
    Fly(4370, 203, 10, 25);
    g_EfisFlightPathVector[Left] = g_EfisMeters[Left] = g_FlightDirectorOn[Left] = true;
    g_GrossWeight.active = 65000;
    g_FlapLever = FlapDetent::Flaps5;
    Sim(kFlapToken[Left]).value = kFlaps5Travel;
    Sim(Token::VerticalSpeed).value = 35;
    Sim(Token::AngleOfAttack).value = Radians(4.33);
    g_SpeedTrend = 2;
    g_McpSpeed = 283;
    g_RollMode = RollMode::Lnav;
    g_PitchMode = PitchMode::Vnav;
    // The running countdown makes LNAV a mode that has just changed, which brings the green box
    // checked below.
    g_RollFmaShown = {RollFma::Lnav, Countdown(9)};
    g_PitchFmaShown = {PitchFma::VnavSpeed, {}};
    g_AfdsStatusShown = {AfdsStatus::FlightDirector, {}};
    g_FlightPathAngle = 6;
    g_FdPitchBar = 8;
    g_FdRollBar = -30;
    g_DriftAngle = 0;

    const Canvas pfd = Captains();
    SavePicture(pfd, "pfd_climb");
    // The pitch command of 8 lifts its bar 9.2 units, from 204 to 194.8. The roll command of -30
    // moves the other bar 9.2 units to the right, from 193 to 202.2.
    EXPECT_TRUE(ShowsLine(pfd, {144, 194.8}, {242, 194.8}, colors.magenta));
    EXPECT_TRUE(ShowsLine(pfd, {202.2, 155}, {202.2, 253}, colors.magenta));
    // The path climbs at 6 degrees and the nose is at 10, so the symbol sits 4 * 4.6 = 18.4 units
    // below the centre. That distance is square to the horizon, which is tilted by the bank of 25
    // degrees, hence the sine and cosine.
    EXPECT_TRUE(ShowsStroke(pfd, Circle({193 + 18.4 * SinDeg(25), 204 + 18.4 * CosDeg(25)}, 6), colors.white));
    EXPECT_TRUE(ShowsLine(pfd, {88, 32}, {88, 46}, colors.magenta)) << "the speed bug parks at the top";
    EXPECT_TRUE(ShowsText(pfd, "4.4", {250, 60}));
    // The vertical speed token counts feet per second: 35 * 60 = 2100 feet per minute.
    EXPECT_TRUE(ShowsText(pfd, "2100", {396, 92}));
    EXPECT_TRUE(ShowsText(pfd, "UP", colors.green));
    EXPECT_TRUE(ShowsStroke(pfd, Rect{156, 2, 74, 13}, colors.green));
    EXPECT_FALSE(ShowsText(FirstOfficers(), "LNAV")) << "his flight director is off";

    g_Options.flightDirector = CommandBarStyle::IntegratedCue;
    SavePicture(Captains(), "pfd_climb_cue");
    // Other magenta fills may be on the picture too, so the cue is recognised by the count falling
    // by one when the pitch mode goes.
    const std::size_t withCue = FillsIn(Captains(), colors.magenta).size();
    g_PitchMode = PitchMode::None;
    EXPECT_EQ(FillsIn(Captains(), colors.magenta).size(), withCue - 1);
}

TEST_F(Pfd, RollsItsDigitsAndReadsRightBelowSeaLevel) {
    Fly(9990, 99.6);
    // A strip one unit wide and 40 high cuts through a single column, so it returns the digits in
    // sight on that drum.
    const auto drumAt = [](double x) { return TextsIn(Captains(), {x - 0.5, 185, 1, 40}); };
    EXPECT_TRUE(ShowsText(Captains(), "1", {14, 186}));
    EXPECT_TRUE(ShowsText(Captains(), "9", {25, 206}));
    // Near a rollover the drums turn together: 9990 feet is halfway between 80 and 00, so the
    // thousands show both 9 and 0 while the leading 1 comes in.
    EXPECT_EQ(drumAt(354), (Texts{"1"}));
    EXPECT_EQ(drumAt(364), (Texts{"0", "9"}));
    EXPECT_EQ(drumAt(391), (Texts{"00", "80"}));

    // The digits come from the size of the altitude, with the sign in front: -220 reads 2 and 20.
    // Rounding down towards minus infinity would give 3 and 80.
    SetAltitude(-220);
    EXPECT_TRUE(ShowsText(Captains(), "-", {353, 205}));
    EXPECT_TRUE(ShowsText(Captains(), "2", {372, 206}));
    EXPECT_TRUE(ShowsText(Captains(), "20", {391, 206}));

    g_EfisMeters[Left] = true;
    // One foot below the sea is about -0.3 metres. That rounds to zero, yet the sign has to stay.
    SetAltitude(-1);
    EXPECT_TRUE(ShowsText(Captains(), "-0")) << "in metres as in feet, below the sea";
}

TEST_F(Pfd, ShowsAnIlsDownToTheMinimums) {
    Fly(180, 144, 2);
    FlyIlsNearMinimums();
    g_SelectedVref = 142;
    g_VrefFlaps = 30;
    const Canvas pfd = Captains();
    SavePicture(pfd, "pfd_ils");
    EXPECT_TRUE(ShowsFill(pfd, Rhombus({193 + 18.2, 319}, 11, 5), colors.magenta));
    EXPECT_TRUE(ShowsFill(pfd, Rhombus({302, 204 - 30 / 1.62}, 5, 12), colors.magenta));
    EXPECT_TRUE(ShowsLine(pfd, {168.2, 280.5}, {254.2, 280.5}, colors.green)) << "the rising runway";
    for (const char* text : {"ILS", "IAAA", "/090", "DME 0.8", "30/142", "MM", "LAND 2", "RADIO"}) {
        EXPECT_TRUE(ShowsText(pfd, text));
    }
    EXPECT_TRUE(ShowsText(pfd, "180", {290, 52}, colors.white));

    // This refers to the global alert itself, so each change made through it shows in the next
    // Captains().
    MinimumsAlert& alert = g_MinimumsAlert[Left][MinsReference::Radio];
    // The flash count decides whether the amber text is visible: at 7 it shows, at 6 it is gone.
    alert = {Countdown(30), 7, true};
    EXPECT_TRUE(ShowsText(Captains(), "RADIO", {290, 340}, colors.amber));
    alert.flash = 6;
    EXPECT_FALSE(ShowsText(Captains(), "RADIO"));

    ReceiveIls(127, 119);
    EXPECT_TRUE(ShowsLine(Captains(), {193, 312}, {193, 326}, colors.amber));
    // The deviation of 119 puts the pointer 119 / 1.62 = 73.5 units below the centre, at 277.5. It
    // is now an outline, where the smaller deviation above gave a filled shape.
    EXPECT_TRUE(ShowsStroke(Captains(), Rhombus({302, 277.5}, 4, 11), colors.magenta));

    g_IanApproachAvailable = true;
    g_IanRunwayId = "09";
    // The distance carries a sign but its size is printed, so -0.4 reads 0.4.
    g_IanDistance = -0.4;
    Sim(kNavFrequencyToken[Left]).value = 0x1430;
    EXPECT_TRUE(ShowsText(Captains(), "FMC", {90, 65}));
    EXPECT_TRUE(ShowsText(Captains(), "RW09 0.4", {97, 47}));
}

TEST_F(Pfd, OfABusinessJetBoxesTheRadioAltitude) {
    UseVariant(kVariantBBJ);
    Fly(180, 144, 2);
    FlyIlsNearMinimums();
    SavePicture(Captains(), "pfd_ils_bbj");
    EXPECT_TRUE(ShowsText(Captains(), "RADIO", {260, 60}, colors.green));
    // Heights are rounded up, not to the nearest: 531.01 reads 540 and 37.01 reads 38. The extra
    // 0.01 keeps each input clear of the whole foot, where a tiny floating-point error could tip
    // the result.
    for (const auto& [heightFt, text] : {std::pair{499, "500"}, {531, "540"}, {37, "38"}}) {
        SetRadioHeight(heightFt + 0.01);
        EXPECT_TRUE(ShowsText(Captains(), text, {193, 302}));
    }
    g_NavTestIsIls[Left] = true;
    g_IlsTestTimer[Left].Start(783);
    EXPECT_TRUE(ShowsText(Captains(), "LOC", colors.amber));
}

TEST_F(Pfd, FollowsTheShorterIlsTestOfThe800) {
    Fly(3000, 180);
    ReceiveIls(0, 0);
    g_NavTestIsIls[Left] = true;
    g_IlsTestTimer[Left].Start(603);
    EXPECT_TRUE(ShowsText(Captains(), "LOC", colors.amber));
    // Starting the timer at a chosen count places the test at that moment without running up to
    // it. As it counts down, the pointer stands 30 units left of centre from 602 to 549, 30 right
    // from 548 to 495 and centred at 494. Each side lasts 54 ticks, three seconds at 18 ticks a
    // second.
    for (const auto& [ticks, x] : {std::pair{602, 163}, {549, 163}, {548, 223}, {495, 223}, {494, 193}}) {
        g_IlsTestTimer[Left].Start(ticks);
        EXPECT_TRUE(ShowsFill(Captains(), Rhombus({x, 319}, 11, 5), colors.magenta)) << ticks;
    }
}

TEST_F(Pfd, ReadsTheCourseInThreeDigits) {
    Fly(3000, 180);
    ReceiveIls(0, 0);
    // Rounding has to come before padding to three digits, so that 9.6 gives 010 and 99.6 gives
    // 100. A negative course wraps: -10 + 360 = 350.
    for (const auto& [courseDeg, text] : {std::pair{99.6, "/100"}, {9.6, "/010"}, {5.4, "/005"}, {-10.0, "/350"}}) {
        // Both receivers get the same course, because a difference between them starts the
        // disagreement tested below.
        for (Side radio : kSides) Sim(kNavCourseToken[radio]) = {courseDeg, courseDeg};
        EXPECT_TRUE(ShowsText(Captains(), text)) << courseDeg;
    }
}

TEST_F(Pfd, StrikesOutACourseThatHasDisagreedForAMinute) {
    Fly(3000, 180);
    ReceiveIls(0, 0);
    Sim(kNavCourseToken[Right]) = {95, 95};
    EXPECT_TRUE(ShowsText(Captains(), "/090", colors.white));
    // Drawing is what starts this countdown: no tick has run since the course changed, and it
    // stands at its full 1080 ticks, a minute at 18 a second.
    EXPECT_EQ(g_CourseDisagreeCountdown[Left].TicksLeft(), 1080);
    // The latch is set by hand in place of running out the minute.
    g_CourseDisagreeLatch[Left] = true;
    EXPECT_TRUE(ShowsText(Captains(), "/090", colors.amber));
    ReceiveIls(0, 0);
    EXPECT_TRUE(ShowsText(Captains(), "/090", colors.white));
    EXPECT_TRUE(g_CourseDisagreeCountdown[Left].Idle());
}

TEST_F(Pfd, KeepsThePerformanceBarsWhiteWhileThePointerIsClearOfThem) {
    Fly(8000, 250);
    g_RollMode = RollMode::Lnav;
    g_FlightPhase = FlightPhase::Descent;
    g_Rnp = 1;
    g_Anp = 0.2;
    g_VerticalAnp = 100;
    g_CrossTrackDeviation = 0.5;
    g_VnavPathDeviation = 350;
    EXPECT_TRUE(ShowsFill(Captains(), Polygon({{163.5, 320}, {158.5, 331}, {168.5, 331}}), colors.magenta));
    // The lateral pointer at x 163.5 has not reached this bar, which ends at 147.4, so the bar
    // stays white.
    EXPECT_TRUE(ShowsLine(Captains(), {124, 316}, {147.4, 316}, colors.white));
    // The vertical pointer is 350 / 400 * 64.5 = 56.4 units below the centre, farther out than the
    // bar's inner end at 204 - 155.125 = 48.9. This bar is on the opposite side and turns amber
    // all the same.
    EXPECT_TRUE(ShowsLine(Captains(), {296, 131}, {296, 155.125}, colors.amber));
    SavePicture(Captains(), "pfd_nps");
}

// Just after a waypoint the displays' smoothed copy of the deviation still creeps towards it.
TEST_F(Pfd, PointsAtThePathWhereVnavFindsIt) {
    Fly(8000, 250);
    g_RollMode = RollMode::Lnav;
    g_FlightPhase = FlightPhase::Descent;
    g_VerticalAnp = 100;
    g_VnavPathDeviation = 350; // 350 / 400 of the RNP, 64.5 units for the whole
    g_VnavPathDeviationShown = 0;
    // 204 + 350 / 400 * 64.5 = 260.4375. The smoothed copy is held at 0 and would put the pointer
    // at 204, the place ruled out next.
    EXPECT_TRUE(ShowsFill(Captains(), Polygon({{300, 260.4375}, {311, 255.4375}, {311, 265.4375}}), colors.magenta));
    EXPECT_FALSE(ShowsFill(Captains(), Polygon({{300, 204}, {311, 199}, {311, 209}}), colors.magenta));
}

TEST_F(Pfd, ShowsAResolutionAdvisoryEvenWithoutAirspeed) {
    Fly(12000, 280, 2);
    g_XpdrModeSelector.position = XpdrMode::TaRa;
    g_TcasRaMinVerticalSpeed = 1500;
    SavePicture(Captains(), "pfd_tcas");
    EXPECT_TRUE(ShowsLine(Captains(), {394, 301}, {394, 147}, colors.red));
    EXPECT_TRUE(ShowsLine(Captains(), {392, 204}, {426, 204}, colors.red));

    g_TcasRaMinVerticalSpeed = 0;
    Sim(Token::Mach).value = Sim(Token::AngleOfAttack).value = 0;
    // The nose is 2 degrees up, so the horizon lies 2 * 4.6 = 9.2 units below the centre. With
    // Mach and angle of attack at zero, a minimum vertical speed of 0 puts the red line exactly on
    // it.
    EXPECT_TRUE(ShowsLine(Captains(), {169, 213.2}, {217, 213.2}, colors.red));
    g_TcasTestCountdown.Start(100);
    // During the TCAS test the line stands 23 units above the centre, which is 5 degrees, instead
    // of on the horizon.
    EXPECT_TRUE(ShowsLine(Captains(), {169, 181}, {217, 181}, colors.red));

    g_EgpwsAlert = GpwsAlert::TerrainPullUp;
    EXPECT_TRUE(ShowsText(Captains(), "PULL UP", colors.red));
}

TEST_F(Pfd, FlagsWhatHasFailedAndFollowsTheTransferSwitch) {
    Fly(5000, 250);
    Fail(Failure::Attitude, 2);
    Fail(Failure::Airspeed, 1);
    EXPECT_FALSE(ShowsText(Captains(), "ATT"));
    EXPECT_TRUE(ShowsText(Captains(), "240"));

    // In attitude mode the IRS still supplies pitch and bank, so ATT stays away while the heading
    // is flagged.
    g_IrsState[Left] = IrsState::Attitude;
    EXPECT_FALSE(ShowsText(Captains(), "ATT"));
    EXPECT_TRUE(ShowsText(Captains(), "HDG", {195, 395}, colors.amber));

    g_IrsState[Left] = IrsState::Off;
    g_AdiruStatus[Left] = UnitStatus::Failed;
    g_FccUnavailable.Fill(true);
    g_EfisFlightPathVector[Left] = g_LocalizerInvalid[Left] = g_GlideslopeInvalid[Left] = true;
    g_RadioAltimeterInvalid[Left] = g_NavInvalid[Right] = g_FdSwitch[Left] = g_DeuInoperative[Left] = true;
    Fail(Failure::FlightDirectorA);
    const Canvas pfd = Captains();
    SavePicture(pfd, "pfd_flags");
    for (const char* flag : {"ATT", "FPV", "FD", "LOC", "G", "RA", "DME", "SEL SPD", "LIM", "P", "L", "V"}) {
        EXPECT_TRUE(ShowsText(pfd, flag, colors.amber));
    }

    // The right IRS was left in working order, so taking the captain's data from it clears ATT
    // although his own unit is still off. The switch position is then announced on the display.
    g_IrsTransferSelector = Transfer::BothOnRight;
    EXPECT_FALSE(ShowsText(Captains(), "ATT"));
    EXPECT_TRUE(ShowsText(Captains(), "INSTR SWITCH"));
    EXPECT_TRUE(ShowsText(Captains(), "DSPLY SOURCE"));

    // The test phases are set on the right-hand units because the captain reads from them after
    // the transfer.
    g_IrsTestPhase[Right] = g_AirDataTestPhase[Right] = AdiruTestPhase::ValuesShown;
    EXPECT_TRUE(ShowsText(Captains(), "600", {396, 320}));
    EXPECT_TRUE(ShowsText(Captains(), "7", {36, 194}));
}

} // namespace
