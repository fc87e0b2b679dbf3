/*
 * Flies the autopilot, autothrottle and simulated aircraft together and checks where the aircraft
 * ends up as well as what the mode annunciations say. The ClosedLoop helpers set the aircraft up,
 * engage the modes and let it fly; the tests then press buttons, wait for a mode and sample the
 * flight. Tests of guidance alone fill in the route or position state and call the computation
 * directly, without flying. All of it works on shared global state, so the order of settings,
 * ticks and button presses matters.
 */
#include "autoflight/laws/ian.h"
#include "autoflight/laws/rudder_laws.h"
#include "autoflight/laws/vnav_target.h"
#include "common/numeric.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/roll.h"
#include "state/perf/perf_init.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"
#include "state/sim/radios.h"
#include "state/systems/position.h"
#include "tests/support/autoflight.h"

namespace {

using enum CommandId;

constexpr LatLon kThreshold{35.25, -92}; // of KBBB 09
// True, while the course set on the radios, 90, is magnetic.
constexpr double kRunwayTrueDeg = 95;
constexpr double kRunwayElevationFt = 433;

// The autopilot flies the host's aircraft.
class ClosedLoop : public AutoflightAtRest {
protected:
    // Selects the present heading, so that engaging heading select starts no turn, and frees the
    // aircraft only once the modes are on. The minute at the end lets it settle before a test asks
    // for anything new.
    void Engage(int altitudeFt, int airspeedKt) {
        SimKey(KeyEvent::ApAltitudeSet, altitudeFt);
        SimKey(KeyEvent::ApHeadingSet, RoundToInt(Flight().trueHeadingDeg - Flight().variationDeg));
        FlightDirectorsOn();
        for (CommandId command : {McpHdgSel, McpAltHold, AtArmOn, McpCmdA}) Press(command);
        // Pressed only if arming and engaging have not already brought the autothrottle into speed
        // mode.
        if (g_AutothrottleMode != AutothrottleMode::Speed) Press(CommandId::McpSpeed);
        SimKey(KeyEvent::ApAirspeedSet, airspeedKt);
        Flight().frozen = false;
        RunSeconds(60);
    }

    // Waits for altitude hold, gives the capture 45 seconds to die out, then samples over half a
    // minute, so that a slow oscillation fails as well as a steady error.
    void ExpectLevelAt(double altitudeFt, double airspeedKt) {
        RunUntil([] { return g_PitchFmaShown.code == PitchFma::AltitudeHold; }, 300);
        RunSeconds(45);
        for (int i = 0; i < 6; ++i) {
            RunSeconds(5);
            EXPECT_NEAR(Flight().altitudeFt, altitudeFt, 50);
            EXPECT_NEAR(Flight().airspeedKt, airspeedKt, 5);
        }
    }

    // Above the ground, which at the airport lies 433 ft above sea level.
    double HeightFt() { return Flight().altitudeFt - Flight().groundElevationFt; }

    // 19 nm out on a base leg 3 nm right of the final of KBBB 09, gear down and flaps 15.
    void PlaceOnBase() {
        Cruise(3000, 150);
        // Goes back from the threshold along 275 degrees, then off to the right of the final along
        // 185.
        const LatLon start =
            DestinationPoint(DestinationPoint(kThreshold, kRunwayTrueDeg + 180, 19), kRunwayTrueDeg + 90, 3);
        // Replaces the position and heading that Cruise gave. Heading 065, the aircraft closes on
        // the final from the right at 30 degrees; flown straight in still air, it would meet it
        // some 14 nm out.
        Host().aircraft.PlaceInFlight(start.lat, start.lon, kRunwayTrueDeg - 30, 3000, 150);
        // From ahead and to the right, with about 12 kt of it across the runway, so that tracking
        // the localizer takes a steady drift correction.
        Flight().windFromDeg = 150;
        Flight().windSpeedKt = 15;
        SimKey(KeyEvent::GearDown);
        SimKey(KeyEvent::FlapsSet, 7 * kFlapDetentTravel);
    }

    void Tune(Side radio, int frequencyBcd) {
        SimKey(kNavSetEvent[radio], frequencyBcd);
        SimKey(kNavCourseSetEvent[radio], 90);
    }
};

// Binary-coded decimal with the leading 1 of the frequency left out: 0x1030 is 110.30 MHz, and
// 0x1640 below is 116.40.
constexpr int kIlsOf09 = 0x1030;
constexpr int kBravoVor = 0x1640;
// Full deflection is two dots, so half a dot is a quarter of it: 31.75 units here and 29.75 for
// the glideslope.
constexpr double kHalfDotOfCourse = 127.0 / 4;
constexpr double kHalfDotOfPath = 119.0 / 4;

TEST_F(ClosedLoop, HeadingSelectTurnsNinetyDegreesWithinTheBankLimit) {
    Cruise();
    Engage(8000, 250);
    for (int headingDeg : {180, 90}) {
        SimKey(KeyEvent::ApHeadingSet, headingDeg);
        // Set after the heading, so that the turn goes the short way whatever direction the
        // selector was last turned.
        g_HdgSelTurnDirection = HdgSelTurn::Shortest;
        // The bank is checked at every tick, since a brief overshoot would slip between coarser
        // samples.
        for (int tick = 0; tick < Seconds(90); ++tick) {
            RunTicks(1);
            ASSERT_LT(std::abs(Flight().bankDeg), 28);
        }
        EXPECT_NEAR(MagneticHeadingDeg(), headingDeg, 1);
    }
    ExpectLevelAt(8000, 250);
}

TEST_F(ClosedLoop, VerticalSpeedAndLevelChangeCaptureTheSelectedAltitude) {
    Cruise();
    Engage(8000, 250);
    SimKey(KeyEvent::ApAltitudeSet, 10000);
    // Lets the autoflight see the new altitude before the mode is pressed.
    RunTicks(2);
    Press(McpVs);
    SimKey(KeyEvent::ApVerticalSpeedSet, 1500);
    // At 1500 ft a minute this gains at most 1000 of the 2000 ft, so the rate is read before the
    // capture begins.
    RunSeconds(40);
    EXPECT_NEAR(Flight().verticalSpeedFpm, 1500, 100);
    ExpectLevelAt(10000, 250);

    for (int altitudeFt : {16000, 11000}) {
        SimKey(KeyEvent::ApAltitudeSet, altitudeFt);
        RunTicks(2);
        Press(McpLvlChg);
        RunSeconds(70);
        EXPECT_EQ(g_PitchFmaShown.code, PitchFma::McpSpeed);
        // In the climb the engines are at their limit and in the descent the autothrottle is only
        // armed; in both the pitch holds the speed.
        EXPECT_EQ(g_AtFmaShown.code, altitudeFt == 16000 ? AtFma::N1 : AtFma::Arm);
        EXPECT_NEAR(Flight().airspeedKt, 250, 5);
        ExpectLevelAt(altitudeFt, 250);
    }
}

TEST_F(ClosedLoop, LevelChangeClimbsThroughTheMachChangeoverToCruise) {
    Cruise(24000, 280);
    Engage(24000, 280);
    SimKey(KeyEvent::ApAltitudeSet, 33000);
    RunTicks(2);
    Press(McpLvlChg);
    RunUntil([] { return g_PitchFmaShown.code == PitchFma::AltitudeHold; }, 900);
    RunSeconds(90);
    // The selected speed now counts thousandths of Mach, 720 standing for 0.720, hence the
    // division in the next check.
    EXPECT_FALSE(g_McpSpeedIsIas);
    // The aircraft's air data tables put a Mach number 1.4 % below the host's textbook atmosphere.
    EXPECT_NEAR(CasToMach(AirspeedKt(), AmbientAir()), g_McpSpeed / 1000.0, 0.005);
    EXPECT_NEAR(Flight().altitudeFt, 33000, 50);
}

TEST_F(ClosedLoop, AnIlsIsFlownOnBothChannelsToTheFlareAndTheRunway) {
    PlaceOnBase();
    // Both receivers get the ILS, as two channels are to fly the approach.
    for (Side radio : kSides) Tune(radio, kIlsOf09);
    RunSeconds(60);
    Engage(3000, 150);
    Press(McpApp);
    Press(McpCmdB);
    EXPECT_EQ(g_ArmedPitchFmaCode, ArmedPitchFma::Glideslope);

    RunUntil([this] { return HeightFt() < 1400; }, 500);
    EXPECT_EQ(g_ArmedPitchFmaCode, ArmedPitchFma::Flare);
    // The count of seconds keeps the loop finite should the aircraft stop descending.
    for (int second = 0; second < 150 && HeightFt() > 200; ++second) {
        ASSERT_LT(std::abs(CourseNeedle(Side::Left)), kHalfDotOfCourse) << HeightFt();
        ASSERT_LT(std::abs(GlideSlopeNeedle(Side::Left)), kHalfDotOfPath) << HeightFt();
        ASSERT_EQ(g_RollFmaShown.code, RollFma::VorLoc);
        ASSERT_EQ(g_PitchFmaShown.code, PitchFma::Glideslope);
        RunSeconds(1);
    }
    RunUntil([] { return g_PitchFmaShown.code == PitchFma::Flare; }, 30);
    EXPECT_LT(HeightFt(), 60);
    EXPECT_TRUE(All(g_CmdEngaged));
    RunUntil([] { return g_AtFmaShown.code == AtFma::Retard; }, 10);
    RunUntil(OnGround, 30);
    // The wait ends on the ground, so the sink rate is taken from the sample before, turned from
    // feet per second into feet per minute.
    EXPECT_GT(Sim(Token::VerticalSpeed).previous * 60, -500);
    EXPECT_EQ(Flight().altitudeFt, kRunwayElevationFt);
    // The second point, 2 nm down the runway, serves only to give the centreline its direction.
    // The tolerance is about 73 ft.
    EXPECT_NEAR(CrossTrackDistanceNm(kThreshold, DestinationPoint(kThreshold, kRunwayTrueDeg, 2), Flight().Position()),
                0, 0.012);

    for (Token brake : kBrakeToken) Hold(brake, 32767 / 2);
    RunUntil([] { return GroundSpeedKt() == 0; }, 45);
    EXPECT_LT(GreatCircleDistanceNm(kThreshold, Flight().Position()) * kFeetPerNauticalMile, 11000);
}

// With VHF NAV at BOTH ON 2 the captain's side listens to NAV 2, and so does its channel on the glideslope.
TEST_F(ClosedLoop, AtBothOn2TheCaptainsChannelFliesTheGlideslopeOfNav2) {
    PlaceOnBase();
    // The captain's own receiver is on a VOR, which has no glideslope, so capturing one shows that
    // the switch has been followed.
    Tune(Side::Left, kBravoVor);
    Tune(Side::Right, kIlsOf09);
    Press(VhfNavSourceBothOn2);
    RunSeconds(60);
    Engage(3000, 150);
    Press(McpApp);
    RunUntil([] { return g_PitchFmaShown.code == PitchFma::Glideslope; }, 300);
    RunUntil([this] { return HeightFt() < 1500; }, 300);
    for (int second = 0; second < 120 && HeightFt() > 500; ++second) {
        ASSERT_LT(std::abs(CourseNeedle(Side::Right)), kHalfDotOfCourse) << HeightFt();
        ASSERT_LT(std::abs(GlideSlopeNeedle(Side::Right)), kHalfDotOfPath) << HeightFt();
        ASSERT_EQ(g_PitchFmaShown.code, PitchFma::Glideslope);
        RunSeconds(1);
    }
    // The loop also ends after 120 seconds; this makes sure it was the height that ended it.
    EXPECT_LT(HeightFt(), 600);
}

TEST_F(ClosedLoop, TakeoffThrustIsHeldFrom84KnotsAndTheAircraftLiftsOff) {
    LineUp();
    SimKey(KeyEvent::FlapsSet, 3 * kFlapDetentTravel);
    SimKey(KeyEvent::ApAltitudeSet, 6000);
    FlightDirectorsOn();
    Press(AtArmOn);
    Hold(Token::ParkingBrake, 0);
    for (Token brake : kBrakeToken) Hold(brake, 0);
    Flight().frozen = false;
    SimKey(KeyEvent::Toga);
    RunUntil([] { return g_AtFmaShown.code == AtFma::ThrottleHold; }, 40);
    // The mode shows just after 84 kt has been passed, while the aircraft is accelerating.
    EXPECT_NEAR(AirspeedKt(), 85, 2);
    EXPECT_EQ(g_PitchFmaShown.code, PitchFma::Toga);

    RunUntil([] { return AirspeedKt() > 150; }, 30);
    // No autopilot is engaged here, so the test itself pulls the nose up and then centres the
    // elevator.
    SimKey(KeyEvent::ElevatorSet, -14000);
    RunUntil([this] { return Flight().pitchDeg > 14; }, 15);
    SimKey(KeyEvent::ElevatorSet, 0);
    RunUntil([] { return g_AtFmaShown.code == AtFma::Arm; }, 45);
    // Thrust hold gives way to the armed mode about 800 ft above the runway.
    EXPECT_NEAR(HeightFt(), 800, 20);
}

using Guidance = AutoflightAtRest;

TEST_F(Guidance, TheFmcFinalIsMeasuredFromTheChosenRunway) {
    Cruise(3000, 150);
    g_RouteDestination.active = "KBBB";
    g_DestinationRunways.active.resize(2);
    // Taken after the resize, which could move the entries and leave the references dangling.
    RunwayEntry& runway = g_DestinationRunways.active[0];
    RunwayEntry& opposite = g_DestinationRunways.active[1];
    runway.runway = "27L";
    runway.threshold = {0, 0};
    runway.elevation = 100;
    opposite.runway = "09R";
    opposite.threshold = {0, -0.03};
    g_ChosenApproachRunway.active[RouteEnd::Destination] = 0;
    g_PresentPosition = {0.05 / 60, 3.0 / 60};
    UpdateIanApproachDeviations();
    EXPECT_EQ(g_IanRunwayLabel, "KBBB27L");
    // Three miles out, a 3 degree path is 955 ft up; 50 ft over the threshold and its elevation of
    // 100 make 1105.
    EXPECT_NEAR(g_IanGlidePathAltitude, 1105.2, 0.2);
    // North of a westbound final is right of it, and the pointer goes negative, to the left.
    EXPECT_NEAR(g_IanLateralPointer, -43.4, 0.1);

    g_PresentPosition = {2.0 / 60, 0.5 / 60}; // farther off the course than along it
    UpdateIanApproachDeviations();
    // So far off to the side the pointer rests at its stop.
    EXPECT_EQ(g_IanLateralPointer, -127);
}

TEST_F(Guidance, VnavLevelsAtTheTightestOfTheConstraintsAhead) {
    using enum AltType;
    struct Constraint {
        AltType type;
        int altitudeFt;
    };
    const struct {
        FlightPhase phase;
        std::vector<Constraint> constraints;
        // A climb takes the lowest ceiling ahead, or the cruise altitude if none applies: an 8000
        // ft ceiling after a 9000 ft floor does not count, and a hard 12000 ends the search before
        // the 11000 behind it. A descent takes the highest floor in the same way, and 0 without
        // one.
        int targetFt;
    } kCases[] = {
        {FlightPhase::Climb, {{AtOrBelow, 10000}, {AtOrBelow, 8000}}, 8000},
        {FlightPhase::Climb, {{AtOrAbove, 9000}, {AtOrBelow, 8000}}, 30000},
        {FlightPhase::Climb, {{None, 0}, {AtOrAbove, 5000}, {At, 12000}, {AtOrBelow, 11000}}, 12000},
        {FlightPhase::Descent, {{AtOrBelow, 10000}, {AtOrAbove, 6000}, {At, 3000}}, 6000},
        {FlightPhase::Descent, {{At, 4000}, {AtOrAbove, 6000}}, 4000},
        {FlightPhase::Descent, {{None, 0}}, 0},
    };
    g_CruiseAltitude.active = 30000;
    for (const auto& [phase, constraints, targetFt] : kCases) {
        // Must come before the legs are built, as their phase is chosen by InDescentPhase.
        g_FlightPhase = phase;
        g_ActiveRoute.Clear();
        for (const Constraint& constraint : constraints) {
            RouteLeg& leg = g_ActiveRoute.Append(RouteLeg());
            leg.phase = InDescentPhase() ? LegPhase::Descent : LegPhase::Climb;
            leg.altType = constraint.type;
            leg.altUpper = leg.altLower = constraint.altitudeFt;
        }
        EXPECT_EQ(RouteTargetAltitude().altitudeFt, targetFt);
    }
}

TEST(RudderAxis, IsSoftAboutNeutralAndStaysInRange) {
    // The axis runs against the sign of the angle, and 40 degrees is held at its end.
    EXPECT_EQ(RudderDegToAxis(-4), 4726);
    EXPECT_EQ(RudderDegToAxis(40), -16383);
}

} // namespace
