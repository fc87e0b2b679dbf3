/*
 * These tests check the lateral path: the shape of turns, arcs, vectors and holds, the aircraft's
 * distance from them, and the moment at which each leg gives way to the next. A test builds a
 * route in global state, activates it, which makes the first fix the one flown from, and only then
 * places the aircraft and asks for cross-track, active waypoint or turn geometry. Cross-track is
 * positive to the right of the path. The same globals serve every helper, so a case that loops has
 * to clear the route and reset whatever an earlier round changed. Expected values come mostly from
 * plane geometry near the equator, with small tolerances for the curvature of the earth.
 */
#include "autoflight/path/arc_legs.h"
#include "autoflight/path/cross_track.h"
#include "autoflight/path/leg_passage.h"
#include "autoflight/path/leg_sequencing.h"
#include "autoflight/path/racetrack.h"
#include "autoflight/path/turn_geometry.h"
#include "autoflight/sensors.h"
#include "common/files.h"
#include "common/numeric.h"
#include "fmc/route/modification.h"
#include "fmc/route/offset.h"
#include "fmc/route/turns.h"
#include "fmc/route/upkeep.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/core/aircraft_position.h"
#include "state/core/nd_data.h"
#include "state/nav/database.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "tests/autoflight/path/test_route.h"
#include "tests/support/cockpit.h"
#include "tests/support/positions.h"

namespace {

using enum TurnDirection;

// Near 0 N 0 E without variation, so that places can be worked out on a flat sheet.
class Path : public testing::Test {
protected:
    // Gives each test the same speed, air and altitude, because turn radii and leads are worked
    // out from them. The aircraft starts at the origin on an easterly track, along the first leg
    // that many routes here share.
    Path() {
        Sim(Token::AmbientPressure).value = 843 * 16;
        Sim(Token::OutsideAirTemperature).value = 5;
        Sim(Token::Mach).value = 0.41 * kMachTokenScale;
        Sim(Token::Airspeed).value = 250;
        Sim(Token::GroundSpeed).value = 138;
        Sim(Token::SimulationRate).value = 1;
        Sim(Token::RadioHeight).value = 1500;
        SetAltitude(5000);
        PutAt(Nm(0, 0), 90);
    }

    static void SetAltitude(double feet) { g_IndicatedAltitude[Altimeter::Default].value = feet; }

    // Heading and track are set alike, so there is no drift, and both position variables move
    // together. The helper that measures cross-track moves only the present position and leaves
    // track and heading as they were.
    static void PutAt(LatLon position, double track) {
        g_PresentPosition = g_AircraftPosition = position;
        g_IrsTrack = g_IrsHeading = g_NdMapUp[Side::Left] = track;
    }

    // A place south of an eastbound leg lies to its right, so 2 nm south reads +2. The call has
    // side effects too: measuring also moves the profile points onto the path.
    static double CrossTrackAt(double north, double east) {
        g_PresentPosition = Nm(north, east);
        return ComputeCrossTrack();
    }

    // Runs the sequencing once at the new place and names the waypoint that is then active, or an
    // empty string when the route is used up. Legs passed stay passed, so the calls in a test
    // build on one another and their order matters.
    static std::string WaypointAt(double north, double east, double track = 90) {
        PutAt(Nm(north, east), track);
        SequenceLnavLegs();
        return ActiveWaypoint();
    }

    // Takes the speed planned for the first leg still ahead, so the route must be active and have
    // a leg left.
    static double RadiusNm(double turnDeg) { return TurnRadius(turnDeg, TurnTasKt(*g_ActiveRoute.First())); }

    // East for 20 nm, and then to the given place.
    static RouteLeg& AddCorner(LatLon onwards) {
        // The returned reference is to a leg inside the active route. It stays usable while more
        // fixes are added, but the next call clears the route and ends it, so a loop has to take a
        // new one each round.
        g_ActiveRoute.Clear();
        AddFix("A", Nm(0, 0));
        RouteLeg& corner = AddFix("B", Nm(0, 20));
        AddFix("C", onwards);
        return corner;
    }
};

TEST(PathElements, ArcsReachAcrossNorthAndTrianglesHaveATolerance) {
    // The arguments are the start, the signed sweep and the heading tested: 350 and +20 cover 350
    // to 10, and 10 and -20 cover the same arc the other way round.
    EXPECT_TRUE(HeadingInArc(350, 20, 5));
    EXPECT_TRUE(HeadingInArc(10, -20, 355));
    // The arc ends at 90 and still holds 90.005, just past its end. In the next check the arc
    // starts at 90 and runs left, and the same heading, just before its start, is outside.
    EXPECT_TRUE(HeadingInArc(0, 90, 90.005));
    EXPECT_FALSE(HeadingInArc(90, -90, 90.005));
    EXPECT_TRUE(CheckTriangle(1, 2, 3.0005));
    EXPECT_FALSE(CheckTriangle(1, 3.01, 2));
}

TEST(PathElements, SlightTurnsAndCornersSharperThan135DegreesAreNotFlownBy) {
    // The change of course is counted clockwise from 0 to 360, and a corner that isn't flown by
    // gives no value at all.
    EXPECT_FALSE(FlyBySweepDeg(11.9, Unset));
    EXPECT_EQ(FlyBySweepDeg(12, Left), 12);
    EXPECT_EQ(FlyBySweepDeg(135, Unset), 135);
    EXPECT_FALSE(FlyBySweepDeg(135.1, Unset));
    EXPECT_FALSE(FlyBySweepDeg(180, Unset));
    EXPECT_FALSE(FlyBySweepDeg(200, Unset));
    // Sharpness is judged by the corner, not by the sweep: 200 degrees is a corner of 160
    // whichever way it is turned and is refused, while 225 is a corner of 135 and is allowed even
    // the long way round to the right.
    EXPECT_FALSE(FlyBySweepDeg(200, Right));
    EXPECT_EQ(FlyBySweepDeg(225, Unset), -135);
    EXPECT_EQ(FlyBySweepDeg(225, Right), 225);
    EXPECT_FALSE(FlyBySweepDeg(359.5, Right));
}

TEST_F(Path, AFlyByCutsTheCornerWhetherOrNotAnotherTurnFollows) {
    for (const int side : {1, -1}) {
        for (const bool anotherTurn : {false, true}) {
            AddCorner(Nm(-30 * side, 20));
            if (anotherTurn) AddFix("D", Nm(-30 * side, 50));
            FlyFromFirstFix();
            const double r = RadiusNm(90);
            // The arc's centre lies one radius back from the corner and one radius to the side.
            // Halfway round, the arc is r times the root of a half from the centre along each
            // axis, which leaves this much between it and the corner.
            const double cut = r * (1 - std::sqrt(0.5));
            EXPECT_NEAR(CrossTrackAt(-2, 5), 2, 0.01);
            EXPECT_NEAR(CrossTrackAt(-cut * side, 20 - cut), 0, 0.01);
            // The fix lies root 2 radii from the centre, so it is 0.41 radii outside the arc: to
            // the left of a right turn, hence negative, and to the right of a left turn.
            EXPECT_NEAR(CrossTrackAt(0, 20), -side * r * (std::sqrt(2) - 1), 0.01);
        }
    }
}

TEST_F(Path, TwoTurnsShareAShortLegAndOnlyTheFirstTwoLegsCount) {
    AddCorner(Nm(-2, 20));
    AddFix("D", Nm(-2, 40));
    FlyFromFirstFix();
    // A turn of 90 degrees needs a run-in as long as its radius, so the 2 nm leg leaves 1 nm to
    // each turn and both radii shrink to 1. Each fix is then 0.41 nm outside its arc, left of the
    // right turn and right of the left turn.
    EXPECT_NEAR(CrossTrackAt(0, 20), 1 - std::sqrt(2), 0.01);
    EXPECT_NEAR(CrossTrackAt(-2, 20), std::sqrt(2) - 1, 0.01);
    // This place is exactly on the third leg but 15 nm east of the second, and it is still
    // measured from the first two.
    EXPECT_GT(std::abs(CrossTrackAt(-2, 35)), 10);
}

TEST_F(Path, AFlyOverComesBackOntoTheNextLeg) {
    for (const double turnDeg : {60, -60, 91, -120}) {
        const LatLon far = DestinationPoint(Nm(0, 20), 90 + turnDeg, 40);
        RouteLeg& corner = AddCorner(far);
        corner.flyOver = true;
        FlyFromFirstFix();
        const auto turn = FlyOverTurnAt(corner, *corner.next, nullptr, turnDeg);
        ASSERT_TRUE(turn);
        // With two arcs of equal radius the overshoot b obeys cos b = (1 + cos turn) / 2. A turn
        // of 60 gives 0.75 and so 41.41 degrees, and a turn of 90 gives 60. For 120 it would be
        // 75.5, but from 90 upwards 60 is the limit.
        EXPECT_NEAR(std::abs(turn->away.sweepDeg), std::abs(turnDeg) + (std::abs(turnDeg) < 90 ? 41.41 : 60), 0.01);
        EXPECT_NEAR(CrossTrackDistanceNm(corner.fix, far, turn->back.End()), 0, 0.01);
        // The middle of the arc that leads back is off both straight legs, so a zero here shows
        // that the overshoot itself is part of the measured path.
        g_PresentPosition = turn->back.PointAt(turn->back.startBearing + turn->back.sweepDeg / 2);
        EXPECT_NEAR(ComputeCrossTrack(), 0, 0.01);
    }
    RouteLeg& corner = AddCorner(Nm(-8, 20));
    // With the next fix only 8 nm away the turn out and back does not fit, and no turn is
    // returned.
    EXPECT_FALSE(FlyOverTurnAt(corner, *corner.next, nullptr, 90));
}

TEST_F(Path, ATurnOntoACourseGoesTheWayAskedForAndFitsBeforeTheFix) {
    RouteLeg& corner = AddCorner(Nm(30, 20));
    FlyFromFirstFix();
    RouteLeg& next = *corner.next;
    // The change of 270 is clockwise, so with no direction asked for the shorter way is 90 to the
    // left.
    EXPECT_EQ(TurnOntoCourse(corner, next, 270, 250)->arc.direction, Left);
    next.turnDirection = Right;
    // Turning right through 270 brings the aircraft to a northerly course west of the line to the
    // fix, so it has to turn a little further before it points at it.
    EXPECT_GT(TurnOntoCourse(corner, next, 270, 250)->arc.sweepDeg, 270);
    EXPECT_FALSE(TurnOntoCourse(corner, next, 348, 250));
    next.fix = Nm(2, 20);
    EXPECT_NEAR(TurnOntoCourse(corner, next, 270, 250)->arc.radiusNm, 1, 0.01);
}

// Near the next fix the turn tightens until its circle no longer holds the fix, to the left as to the right.
TEST_F(Path, ATurnOntoACourseNearItsFixIsAsTightToTheLeftAsToTheRight) {
    const double widestNm = TurnRadius(60, 250);
    // Half of the first three distances is less than the widest radius, so the turn tightens to
    // 0.4, 0.7 and 0.95 of it. At three times the radius half would be 1.5, and the widest radius
    // holds. A circle no wider than the distance to the fix cannot enclose it, whatever the
    // direction.
    for (const double distanceNm : {0.8 * widestNm, 1.4 * widestNm, 1.9 * widestNm, 3 * widestNm}) {
        for (const double offCourseDeg : {-60, 60}) {
            RouteLeg& corner = AddCorner(DestinationPoint(Nm(0, 20), 90 + offCourseDeg, distanceNm));
            FlyFromFirstFix();
            const RouteLeg& next = *corner.next;
            const std::optional<Turn> turn = TurnOntoCourse(corner, next, Wrap360(offCourseDeg), 250);
            ASSERT_TRUE(turn);
            EXPECT_EQ(turn->arc.direction, offCourseDeg < 0 ? Left : Right);
            EXPECT_NEAR(turn->arc.radiusNm, std::min(widestNm, distanceNm / 2), 0.001)
                << distanceNm << " nm, " << offCourseDeg << " deg";
            EXPECT_GE(GreatCircleDistanceNm(turn->arc.centre, next.fix), turn->arc.radiusNm - 0.001);
        }
    }
}

// Far north the legs of an offset path are no longer quite parallel to the route; their turns are the route's own.
TEST_F(Path, BesideAnOffsetAFixIsFlownByAsTheRouteTurnsThere) {
    const LatLon a{70, 0};
    const LatLon b = DestinationPoint(a, 80, 150);
    // The course of a great circle changes along the way, here by nearly 7 degrees over 150 nm at
    // 70 north. The course of arrival at B is therefore taken from the course back to A, not from
    // the 80 degrees flown at the start.
    const LatLon c = DestinationPoint(b, InitialCourse(b, a) + 180 + 12.05, 150);
    AddFix("A", a);
    AddFix("B", b);
    AddFix("C", c);
    AddFix("D", DestinationPoint(c, InitialCourse(c, b) + 180, 150));
    FlyFromFirstFix();
    g_LateralOffset.active = 40;
    ComputeOffsetPath(OffsetPath::Flown);

    const RouteLeg& corner = *g_GuidanceRoute.First();
    const double radiusNm = TurnRadius(12.05, TurnTasKt(corner));
    g_PresentPosition = corner.fix;
    // At 12.05 degrees the turn is just above the 12 from which a fix is flown by, so a corner
    // measured on the offset legs could fall below it and read zero. The arc passes the fix by
    // only about 0.55 percent of its radius, hence the tight tolerance.
    EXPECT_NEAR(ComputeCrossTrack(), -radiusNm * (1 / CosDeg(12.05 / 2) - 1), 0.002)
        << "a turn of 12.05 degrees to the right cuts the corner";
}

// Past its START waypoint the offset flies on, with no word of a deletion. Where it ends, the copy of it in a
// modification begun beside it ends too; an offset that the crew changed there is theirs to execute.
TEST_F(Path, AnOffsetFliesOnPastItsStartAndEndsInAModificationThatKeptIt) {
    for (const double modOffsetNm : {-2.0, 3.0}) {
        g_ActiveRoute.Clear();
        for (int i = 0; i < 5; ++i) AddFix(std::string(1, static_cast<char>('A' + i)), Nm(0, 20 * i));
        FlyFromFirstFix();
        g_LateralOffset.active = -2;
        g_OffsetStartWaypoint.active = "B";
        g_OffsetEndWaypoint.active = "C";
        ComputeOffsetPath(OffsetPath::Flown);
        BeginModification(Side::Left);
        // Set after the modification has begun: -2 leaves it equal to the active offset, as an
        // untouched copy, and 3 stands for a change by the crew.
        g_LateralOffset.mod = modOffsetNm;

        ASSERT_EQ(WaypointAt(2, 20.1), "C");
        CheckOffsetWaypoints();
        EXPECT_FALSE(HasFmcMessage(Side::Right)) << modOffsetNm;
        EXPECT_EQ(g_LateralOffset.active, -2);
        // Joined together, the two names are empty only if the start waypoint is gone from the
        // active route and from the modification alike.
        EXPECT_EQ(g_OffsetStartWaypoint.active + g_OffsetStartWaypoint.mod, "");
        EXPECT_NEAR(CrossTrackAt(2, 30), 0, 0.01) << "the offset path goes on to C";

        // C at 40 nm is the end waypoint, so passing it takes the active offset to zero. Executing
        // afterwards shows which offset the modification still held: none for the copy, 3 for the
        // changed one.
        ASSERT_EQ(WaypointAt(2, 40.1), "D");
        EXPECT_EQ(g_LateralOffset.active, 0);
        ExecuteOrEraseModification(ModEnd::Execute);
        EXPECT_EQ(g_LateralOffset.active, modOffsetNm == -2 ? 0 : modOffsetNm);
    }
}

// Crossed early, the altitude ends the leg where the aircraft is, and the route goes on from there.
TEST_F(Path, BesideAnOffsetALegEndedEarlyIsLeftFromWhereItEnded) {
    AddFix("A", Nm(0, -50));
    AddCondition(ConditionKind::Altitude, Nm(0, 10), 90);
    // This is 20 nm from the planned end of the altitude leg on a course of 120: 10 nm south and
    // 17.3 nm east, a turn of 30 degrees.
    const LatLon c = Nm(-10, 10 + 20 * std::sqrt(0.75));
    AddFix("C", c);
    AddFix("D", Nm(-30, 60));
    FlyFromFirstFix();
    g_LateralOffset.active = 2;
    ComputeOffsetPath(OffsetPath::Flown);

    const LatLon crossed = Nm(0, -30);
    // The position has to be set before the transition, since the leg ends where the aircraft is
    // at that moment.
    g_PresentPosition = crossed;
    ResetLegTransition();
    ASSERT_EQ(g_GuidanceRoute.First()->name, "C");
    // From where the altitude was reached C lies 10 degrees right of the course flown, too little for a turn; from
    // where the leg was planned to end it would take 30.
    ASSERT_LT(InitialCourse(crossed, c) - 90, 12);
    const LatLon onwards = g_GuidanceRoute.First()->fix;
    g_PresentPosition = DestinationPoint(crossed, InitialCourse(crossed, onwards), 3);
    EXPECT_NEAR(ComputeCrossTrack(), 0, 0.01) << "the path runs straight on towards C";
}

TEST_F(Path, ADmeArcIsJoinedByATurnThatTouchesIt) {
    const RouteLeg& earlier = AddFix("A", Nm(0, -30));
    RouteLeg& before = AddFix("B", Nm(0, -12));
    before.shownCourse = 90;
    RouteLeg& leg = AddFix("C", Nm(10, 0));
    leg.turnCentre = Nm(0, 0);
    leg.distance = 10;
    leg.turnDirection = Right;
    const DmeArcPath path = DmeArcPathOf(&earlier, before, leg);
    ASSERT_TRUE(path.join);
    // The join turns left from the easterly course, with its centre north of B. It touches the 10
    // nm arc from outside, so (10 + r)² = 12² + r², which gives r = 2.2.
    EXPECT_THAT(path.join->arc.centre, IsAt(Nm(2.2, -12)));
    EXPECT_NEAR(DistanceRightOfNm(path.arc, path.join->end), 0, 0.01);
    EXPECT_THAT(path.arc.End(), IsAt(leg.fix));
    // One mile outside a clockwise arc is to its left, hence the minus.
    EXPECT_NEAR(DistanceRightOfNm(path.arc, Nm(11, 0)), -1, 0.01);

    // By the same sum a fix 10.3 nm out leaves a radius of only 0.3 nm, and no join is made.
    before.fix = Nm(0, -10.3);
    EXPECT_FALSE(DmeArcPathOf(&earlier, before, leg).join);
}

// With the station off the course the join still starts abeam the fix and ends on the arc, from outside and inside.
TEST_F(Path, ADmeArcIsTouchedByItsJoinWhereverTheStationLies) {
    const struct {
        double fromEastNm;
        double courseDeg;
        TurnDirection direction;
    } joins[] = {{-12, 60, Right}, {-12, 105, Right}, {-14, 120, Right}, {-12, 75, Left}, {-14, 120, Left},
                 {-7, 330, Right}, {-7, 20, Right},   {-7, 200, Left},   {-7, 160, Left}};
    for (const auto& [fromEastNm, courseDeg, direction] : joins) {
        g_ActiveRoute.Clear();
        // For a start outside the arc the earlier fix is 18 nm further west; for one inside it, at
        // 7 nm, it is 1 nm nearer the station.
        const RouteLeg& earlier = AddFix("A", Nm(0, fromEastNm - (fromEastNm < -10 ? 18 : -1)));
        RouteLeg& before = AddFix("B", Nm(0, fromEastNm));
        before.shownCourse = courseDeg;
        // From the west side a clockwise arc leads to the north of the station and an
        // anticlockwise one to the south, so the end fix changes sides with the direction.
        RouteLeg& leg = AddFix("C", Nm(direction == Right ? 10 : -10, 0));
        leg.turnCentre = Nm(0, 0);
        leg.distance = 10;
        leg.turnDirection = direction;
        const DmeArcPath path = DmeArcPathOf(&earlier, before, leg);
        ASSERT_TRUE(path.join) << fromEastNm << " nm, " << courseDeg << " deg";
        const PathArc& join = path.join->arc;
        // A centre at right angles to the course, and one radius from the fix, means that the join
        // leaves the fix along that course without a kink.
        EXPECT_NEAR(std::abs(Wrap180(InitialCourse(before.fix, join.centre) - courseDeg)), 90, 0.01) << courseDeg;
        EXPECT_NEAR(GreatCircleDistanceNm(join.centre, before.fix), join.radiusNm, 0.001) << courseDeg;
        EXPECT_NEAR(GreatCircleDistanceNm(leg.turnCentre, path.join->end), 10, 0.01)
            << fromEastNm << " nm, " << courseDeg << " deg";
    }
}

TEST_F(Path, AVectorIsOpenEndedAndLeadsOntoItsIntercept) {
    AddFix("A", Nm(0, 0));
    // The vector itself runs east from A, and 360 is the course into C, a line north along 50
    // east. At 35 east the aircraft is far beyond the planned end at 5 and is still measured from
    // the vector.
    AddCondition(ConditionKind::Vector, Nm(0, 5), 90).vectorCourse = 360;
    AddFix("C", Nm(60, 50));
    FlyFromFirstFix();
    EXPECT_NEAR(CrossTrackAt(1, 35), -1, 0.01);
    EXPECT_NEAR(CrossTrackAt(30, 52), 2, 0.01);
    // Behind the start of the vector that leg no longer counts, which leaves the intercept course
    // 53 nm away.
    EXPECT_GT(std::abs(CrossTrackAt(1, -3)), 50);
}

// The inbound course of an intercept goes on beyond its far end, and a point abeam it there stays there.
TEST_F(Path, APointBeyondTheFarEndOfAnInboundCourseMovesOntoItsExtension) {
    AddFix("A", Nm(0, 0));
    AddCondition(ConditionKind::Vector, Nm(0, 5), 90).vectorCourse = 360;
    AddFix("C", Nm(60, 50));
    AddFix("D", Nm(60, 90));
    FlyFromFirstFix();
    g_FlightPhase = FlightPhase::Cruise;
    g_TopOfDescentPoint.position = Nm(30, 51);
    // This measurement is also what moves the top of descent, so it has to come before the check
    // of the place shown.
    EXPECT_NEAR(CrossTrackAt(30, 52), 2, 0.01);
    EXPECT_THAT(g_TopOfDescentPoint.Shown(), IsAt(Nm(30, 50)));
}

TEST_F(Path, ProfilePointsMoveOntoThePathUpToTheMissedApproach) {
    AddCorner(Nm(0, 60)).kind = LegKind::ApproachEnd;
    FlyFromFirstFix();
    g_FlightPhase = FlightPhase::Cruise;
    g_TopOfClimbPoint.position = g_TopOfDescentPoint.position = g_DescentPathPoints[10].position = Nm(3, 5);
    // The two points lie on either side of 25 nm from the path: 25.1 is too far to be moved onto
    // it, and 24.9 is not.
    g_DescentPathPoints[0].position = Nm(25.1, 10);
    g_DescentPathPoints[1].second.position = Nm(24.9, 10);
    g_StepClimbPoints[0].position = Nm(1, 40);
    // Beyond the end of the approach there is no path to measure from. The call still places the
    // profile points, which the checks below depend on.
    EXPECT_EQ(CrossTrackAt(1, 40), kNoCrossTrack);

    EXPECT_THAT(g_TopOfDescentPoint.Shown(), IsAt(Nm(0, 5)));
    EXPECT_THAT(g_DescentPathPoints[1].second.Shown(), IsAt(Nm(0, 10)));
    // The top of climb and entry 10 share the place of the top of descent, so it is not their
    // distance that keeps them off the display. The step climb is only 1 nm from the line but lies
    // past the end of the approach.
    for (const auto* point :
         {&g_TopOfClimbPoint, &g_DescentPathPoints[0], &g_DescentPathPoints[10], &g_StepClimbPoints[0]})
        EXPECT_FALSE(point->drawn);
}

TEST_F(Path, AHoldIsMeasuredFromItsRacetrackWithLegsOfThreeMilesAtLeast) {
    AddFix("A", Nm(0, 0));
    AddHold(90, Left).legLength = 2;
    FlyFromFirstFix();
    const double r = TurnRadiusAtCurrentSpeed(180);
    // With left turns the pattern lies north of the inbound course and its outbound leg runs west,
    // two radii up, so half a mile further north is to the right.
    EXPECT_NEAR(CrossTrackAt(2 * r + 0.5, -2.5), 0.5, 0.01);
    EXPECT_NEAR(CrossTrackAt(r, r - 0.3), -0.3, 0.01);
    // This is the far end of the turn onto the inbound leg, and it is on the path only if the
    // straights are 3 nm long and not the 2 asked for. The longer length is also written back to
    // the route.
    EXPECT_NEAR(CrossTrackAt(r, -3 - r), 0, 0.01);
    EXPECT_EQ(g_ActiveRoute.First()->hold->legLength, 3);
}

// On the sphere a turn of the pattern does not quite meet the straight after it, least of all far from the equator and
// with long legs. Beside either, across the join, the aircraft is measured from the nearer one, not from the far side
// of the pattern.
TEST_F(Path, AHoldIsMeasuredAcrossTheJoinsOfItsRacetrack) {
    for (const auto& [inboundDeg, side] : {std::pair{0.0, Right}, {0.0, Left}, {310.0, Right}, {45.0, Left}}) {
        g_ActiveRoute.Clear();
        AddFix("A", {60, 10});
        AddHold(inboundDeg, side).legLength = 12;
        FlyFromFirstFix();
        const Racetrack pattern = FlownRacetrack(*g_ActiveRoute.First());
        int misread = 0;
        std::string first;
        for (const PathArc& turn : {pattern.outboundTurn, pattern.inboundTurn}) {
            for (const double joinDeg : {turn.startBearing, turn.startBearing + turn.sweepDeg}) {
                // Steps of a hundredth of a degree cover one degree to either side of each join,
                // because a gap between turn and straight can be very narrow.
                for (int step = -100; step <= 100; ++step) {
                    for (const double offNm : {-0.3, 0.3}) {
                        const double bearing = joinDeg + step * 0.01;
                        g_PresentPosition = DestinationPoint(turn.centre, bearing, turn.radiusNm + offNm);
                        const double crossTrackNm = ComputeCrossTrack();
                        // Only the size is compared, as the sign depends on the side. Measured
                        // from the far side of the pattern, it would be miles and not 0.3.
                        // Misreadings are counted and the first one kept, so that a failure gives
                        // one message.
                        if (std::abs(std::abs(crossTrackNm) - 0.3) < 0.05) continue;
                        if (misread++ == 0) first = std::to_string(crossTrackNm) + " nm at " + std::to_string(bearing);
                    }
                }
            }
        }
        EXPECT_EQ(misread, 0) << inboundDeg << (side == Right ? " R, " : " L, ") << first;
    }
}

TEST_F(Path, AFixIsPassedAtTheLeadOfItsTurnAndRecordsTheCrossing) {
    AddCorner(Nm(-30, 20));
    FlyFromFirstFix();
    // A pending modification and the guidance route have to advance together with the active
    // route, so all three are compared after the crossing.
    g_ModRoute = CopyOfRoute(g_ActiveRoute);
    g_RouteModPending = true;
    g_FmcFuel.active = 7000;
    // A turn of 90 degrees has a lead of one radius, here lengthened by 7 percent. The two places
    // checked are 0.02 nm before and after that point.
    const double leadNm = 1.07 * TurnRadius(90, TrueAirspeedKt());
    EXPECT_EQ(WaypointAt(0, 19.98 - leadNm), "B");
    EXPECT_EQ(WaypointAt(0, 20.02 - leadNm), "C");
    for (const RouteList* route : {&g_ActiveRoute, &g_ModRoute, &g_GuidanceRoute}) {
        EXPECT_EQ(route->prevFrom->name + route->from->name + route->First()->name, "ABC");
    }
    EXPECT_EQ(g_ActiveRoute.from->altUpper, 5000);
    EXPECT_EQ(g_ActiveRoute.from->predFuel, 7000);

    EXPECT_EQ(WaypointAt(-29.4, 20, 180), "C");
    EXPECT_FALSE(HasFmcMessage(Side::Right));
    // The last fix is passed shortly before it is reached, somewhere between 0.6 and 0.4 nm. With
    // no leg left, the crew gets an alerting message.
    EXPECT_EQ(WaypointAt(-29.6, 20, 180), "");
    EXPECT_EQ(TopMessageClass(Side::Right), MessageClass::Alerting);
}

// The turn begins over the fix, so the path runs straight to it, and the turn before it keeps its whole room.
TEST_F(Path, ACornerTooSharpToFlyByIsPassedOverItsFix) {
    for (const double turnDeg : {149.0, 180.0, -140.0}) {
        AddCorner(DestinationPoint(Nm(0, 20), 90 + turnDeg, 15));
        FlyFromFirstFix();
        EXPECT_NEAR(CrossTrackAt(0.5, 18), -0.5, 0.01) << turnDeg;
        // The lead of a normal turn grows with the tangent of half the angle, 3.6 radii at 149
        // degrees, and would drop B far too early. Here B stays active until the aircraft is over
        // it.
        EXPECT_EQ(WaypointAt(0, 6), "B") << turnDeg;
        EXPECT_EQ(WaypointAt(0, 19.7), "B") << turnDeg;
        EXPECT_EQ(WaypointAt(0, 20.1), "C") << turnDeg;
    }
    AddCorner(Nm(-30, 20));
    AddFix("D", Nm(-10, 20));
    FlyFromFirstFix();
    EXPECT_NEAR(CrossTrackAt(0, 20), -RadiusNm(90) * (std::sqrt(2) - 1), 0.01);
}

// Once such a corner is behind, the leg into it runs back alongside the leg being flown, and would give its own side of
// the aircraft. A corner that was flown by is still measured on its arc after its waypoint was passed.
TEST_F(Path, PastASharpCornerTheAircraftIsMeasuredFromTheLegItFlies) {
    // Moves the active route on by hand, without the sequencing, so that any corner can be put
    // behind the aircraft. The leg is copied to the from waypoint before it is erased.
    const auto flyPastCorner = [](double turnDeg) {
        AddCorner(DestinationPoint(Nm(0, 20), 90 + turnDeg, 15));
        FlyFromFirstFix();
        g_ActiveRoute.prevFrom = g_ActiveRoute.from;
        g_ActiveRoute.from = *g_ActiveRoute.First();
        g_ActiveRoute.Erase(*g_ActiveRoute.First());
    };
    // Right of the leg flown by so much: outside the turn, or just inside, where the leg into the corner is nearer.
    const std::pair<double, double> cases[] = {{180, -1}, {180, 1}, {175, 0.3}, {-175, -0.3}, {149, -1}};
    for (const auto& [turnDeg, rightNm] : cases) {
        flyPastCorner(turnDeg);
        const double course = 90 + turnDeg;
        const LatLon onLeg = DestinationPoint(Nm(0, 20), course, 6);
        g_PresentPosition = DestinationPoint(onLeg, course + (rightNm > 0 ? 90 : -90), std::abs(rightNm));
        // At 180 degrees both legs lie on one line in opposite directions, so measured from the
        // leg into the corner the result would have the wrong sign.
        EXPECT_NEAR(ComputeCrossTrack(), rightNm, 0.01) << turnDeg << " " << rightNm;
    }
    flyPastCorner(90);
    const double r = RadiusNm(90);
    // The middle of the arc, short of the corner and to its side. From the new leg alone it would
    // read 0.29 radii to the right.
    g_PresentPosition = Nm(-r * (1 - std::sqrt(0.5)), 20 - r * (1 - std::sqrt(0.5)));
    EXPECT_NEAR(ComputeCrossTrack(), 0, 0.01);
}

TEST_F(Path, AFixWithoutATurnIsPassedAsSoonAsItRecedes) {
    AddCorner(Nm(1, 40));
    FlyFromFirstFix();
    // The change of course at B is only about 3 degrees, so there is no turn to lead. From here
    // the fix is 0.806 nm away and at the next place 0.825; that growth passes it, although the
    // aircraft is still west of it.
    EXPECT_EQ(WaypointAt(0.8, 19.9, 150), "B");
    EXPECT_EQ(WaypointAt(0.8, 19.8, 150), "C");
}

TEST_F(Path, ConditionalLegsEndWhereTheirConditionIsMet) {
    // The station is 10 nm south of A. The legs name it by a frequency written without the last
    // zero, and it must be found all the same.
    g_NavaidDatabase.Add({.ident = "VOR", .type = "VORD", .position = Nm(-10, 0), .frequency = "113.10"});
    AddFix("A", Nm(0, 0));
    AddCondition(ConditionKind::Altitude, Nm(0, 3), 90).conditionAltitude = 6000;
    RouteLeg& radial = AddCondition(ConditionKind::RadialOrDme, Nm(0, 9), 90);
    RouteLeg& dme = AddCondition(ConditionKind::RadialOrDme, Nm(0, 23), 90);
    radial.refNavaid = dme.refNavaid = "113.1";
    // The 45 degree radial from 10 nm south meets the track 10 nm east, and a distance of 26 is
    // reached at 24, since 10, 24 and 26 make a right triangle. Both differ from the planned ends
    // at 9 and 23, so it is the condition that ends the leg, slightly early.
    radial.radial = 45;
    dme.distance = 26;
    AddCondition(ConditionKind::Vector, Nm(0, 30), 90);
    AddFix("Z", Nm(0, 40));
    FlyFromFirstFix();
    const auto legsLeftAt = [](double east) {
        WaypointAt(0, east);
        return g_ActiveRoute.Size();
    };

    EXPECT_EQ(legsLeftAt(4), 5);
    SetAltitude(6001);
    EXPECT_EQ(legsLeftAt(5), 4);
    // The altitude was reached at 5 nm, so the next leg starts there and not at the planned 3.
    EXPECT_THAT(g_GuidanceRoute.from->fix, IsAt(Nm(0, 5)));
    EXPECT_EQ(legsLeftAt(9.7), 4);
    EXPECT_EQ(legsLeftAt(9.9), 3);
    EXPECT_EQ(legsLeftAt(23.7), 3);
    EXPECT_EQ(legsLeftAt(23.9), 2);
    // A vector does not end by position while LNAV is flying it; at the same place, heading select
    // lets the route go on.
    g_RollMode = RollMode::Lnav;
    EXPECT_EQ(legsLeftAt(38), 2);
    g_RollMode = RollMode::HeadingSelect;
    EXPECT_EQ(legsLeftAt(38), 1);
}

TEST_F(Path, TheEntryIntoAHoldFollowsTheTrackToItsFix) {
    struct Case {
        TurnDirection hold;
        // How far the arrival track lies clockwise of the outbound course, 160 for this hold: 90
        // means a track of 250. Right-hand holds take a parallel entry from 0 to 105 and a
        // teardrop from 0 down to -75, and left-hand holds mirror this.
        double reciprocalOffInboundDeg;
        HoldEntry entry;
    };
    using enum HoldEntry;
    // At the ends the sectors reach a hundredth of a degree further, and where they meet the side's first one wins.
    for (const Case& c : {Case{Right, 90, Parallel},
                          {Right, -60, Teardrop},
                          {Right, 150, Direct},
                          {Right, -80, Direct},
                          {Left, -90, Parallel},
                          {Left, 60, Teardrop},
                          {Right, 0, Parallel},
                          {Right, -0.005, Parallel},
                          {Right, 105.005, Parallel},
                          {Right, -75.005, Teardrop},
                          {Right, -75.02, Direct},
                          {Left, 0, Teardrop},
                          {Left, -0.005, Teardrop},
                          {Left, 75.005, Teardrop},
                          {Left, -105.005, Parallel},
                          {Left, -105.02, Direct}}) {
        g_ActiveRoute.Clear();
        // State from the previous case would otherwise carry over, and a leftover entry could pass
        // for the expected one.
        g_HoldState = HoldState::NotHolding;
        g_HoldEntry = Direct;
        AddFix("A", Nm(0, 0));
        AddHold(340, c.hold).legTime = 0.5;
        FlyFromFirstFix();
        WaypointAt(0, 0.4, Wrap360(160 + c.reciprocalOffInboundDeg));
        EXPECT_EQ(g_HoldEntry, c.entry) << c.reciprocalOffInboundDeg;
        EXPECT_EQ(g_HoldState, c.entry == Teardrop ? HoldState::Inbound : HoldState::Outbound);
        // A leg time of a half is asked for, but the length expected, about 4.47 nm, is what 268
        // knots cover in a full minute.
        EXPECT_NEAR(g_ActiveRoute.First()->hold->legLength, 268.0 / 60, 0.1);
    }
}

TEST_F(Path, PassingTheRunwayMakesAClimbOfTheMissedApproach) {
    AddCorner(Nm(0, 30)).kind = LegKind::ApproachEnd;
    // Taken while C is still the last leg, before D is added behind it.
    RouteLeg& low = *g_ActiveRoute.Last();
    low.kind = LegKind::MissedApproach;
    low.segment = SegmentSource::Approach;
    low.altType = AltType::At;
    low.altUpper = 4000;
    RouteLeg& high = AddFix("D", Nm(0, 40));
    high.altType = AltType::AtOrAbove;
    high.altLower = 7000;
    FlyFromFirstFix();
    g_McpAltitude = 3000;
    g_FlightPhase = FlightPhase::Descent;
    ResetLegTransition();

    EXPECT_EQ(low.kind, LegKind::Direct);
    EXPECT_TRUE(low.IsDeparture());
    EXPECT_EQ(low.altType, AltType::None);
    // The new cruise altitude is the 7000 of the later leg, above both the 4000 of the first one
    // and the 3000 selected on the panel.
    EXPECT_EQ(g_CruiseAltitude.active, 7000);
    EXPECT_EQ(g_FlightPhase, FlightPhase::Takeoff);
    EXPECT_TRUE(g_MissedApproachActive);
}

TEST_F(Path, TheNextLegAdoptsAnInheritedSpeedUnlessTheRestrictionIsSlower) {
    for (const int knots : {230, 245}) {
        RouteLeg& next = *AddCorner(Nm(0, 40)).next;
        next.legSpeed = knots;
        next.predDescentCas = 280;
        FlyFromFirstFix();
        ResetLegTransition();
        // A restriction of 230 becomes the leg's own speed. At 245 it does not, and 250 is
        // adopted, neither the 245 of the leg nor the predicted 280.
        EXPECT_EQ(next.hasSpeed, knots < 240);
        EXPECT_EQ(next.speedKnots, knots < 240 ? knots : 250);
    }
}

// Under a westerly variation a leg's true course can come out below 0, and under an easterly one above 360.
class PathUnderVariation : public Cockpit {
protected:
    static void LoadVariationEast(int degrees) {
        // The table starts with 136 zero bytes, followed by one 16-bit value per cell, low byte
        // first, in which 65536 stands for a full circle. 25 degrees becomes 4551, and a westerly
        // variation is stored as a negative number.
        std::string file(136, '\0');
        const int value = degrees * 65536 / 360;
        for (int cell = 0; cell < 360 * 181; ++cell) file += {static_cast<char>(value), static_cast<char>(value >> 8)};
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(WriteWholeFile("Scenery/BASE/Scenery/magdec.bgl", file));
        LoadMagVarTable();
    }
};

TEST_F(PathUnderVariation, ACourseChangeIsOneTurnWhateverTheVariation) {
    RouteLeg before, leg, next;
    leg.pathType = PathType::FixedCourse;
    leg.fix = {0, 0};
    struct Case {
        int variationEastDeg;
        double shownCourse;
        double outboundTrueDeg;
        double changeDeg;
    };
    // The true course is the shown one plus the easterly variation: 5 with -25 is -20, that is
    // 340, and a turn to 359 is 19 degrees. 350 with +25 is 375, that is 15, and a turn to 20 is
    // 5.
    for (const auto& [variationEastDeg, shownCourse, outboundTrueDeg, changeDeg] :
         {Case{-25, 5, 359, 19}, {-25, 5, 330, 350}, {25, 350, 20, 5}, {25, 350, 300, 285}}) {
        LoadVariationEast(variationEastDeg);
        leg.shownCourse = shownCourse;
        next.fix = DestinationPoint(leg.fix, outboundTrueDeg, 20);
        const double change = CourseChangeDeg(before, leg, next, leg.fix);
        EXPECT_NEAR(change, changeDeg, 0.01) << variationEastDeg << " " << shownCourse << " " << outboundTrueDeg;
    }
    // The loop ended with an easterly variation loaded, so the westerly one has to be loaded
    // again.
    LoadVariationEast(-25);
    leg.shownCourse = 5;
    next.fix = DestinationPoint(leg.fix, 359, 20);
    // If -20 were used without wrapping, the change would come out as 379. A refused turn counts
    // as 0 here, so the check fails instead of reading an empty value.
    EXPECT_NEAR(FlyBySweepDeg(CourseChangeDeg(before, leg, next, leg.fix), Unset).value_or(0), 19, 0.01)
        << "a turn of 19 degrees to the right is flown by";
}

} // namespace
