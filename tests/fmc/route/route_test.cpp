/*
 * Builds short routes in the program's global state, runs one route computation on them and
 * compares the outcome with geometry or text that can be worked out by hand. AddLeg fills the
 * active route, and FlyFromFirstLeg turns it into a route under way with a copy for guidance.
 * Results are read back from the same globals, so positions, flags and scratchpad entries must be
 * set before the call under test. The tests append without clearing first and therefore count on
 * an empty route when they start. Nm takes miles north and then miles east, so Nm(0, 10) lies on a
 * course of 90 from Nm(0, 0).
 */
#include "state/route/route.h"

#include "common/numeric.h"
#include "fmc/route/distances.h"
#include "fmc/route/entries.h"
#include "fmc/route/fix_info.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "fmc/route/names.h"
#include "fmc/route/offset.h"
#include "fmc/route/route_lists.h"
#include "fmc/route/turns.h"
#include "fmc/route/upkeep.h"
#include "nav/magnetic_variation.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/cdu/scratchpad.h"
#include "state/nav/database.h"
#include "state/panels/pressurisation.h"
#include "state/perf/descent.h"
#include "state/perf/messages.h"
#include "state/route/airports.h"
#include "state/sim/tokens.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "tests/support/cockpit.h"
#include "tests/support/fixture_files.h"
#include "tests/support/positions.h"

namespace {

// Tests keep the returned reference while they append further legs and even after the first leg is
// erased, so the route must not move its legs in memory. Without a course argument the leg has
// none, and the computation under test has to find one.
RouteLeg& AddLeg(const char* name, LatLon fix, double course = kNoValue, PathType path = PathType::Unset) {
    RouteLeg& leg = g_ActiveRoute.Append({});
    leg.ident = leg.name = name;
    leg.fix = fix;
    leg.course = leg.shownCourse = course;
    leg.pathType = path;
    return leg;
}

// The active route's first leg becomes its FROM record, and guidance follows the rest.
void FlyFromFirstLeg() {
    // The first leg is copied into the FROM record before it is erased; the other way round, the
    // second leg would be copied.
    g_ActiveRoute.from = *g_ActiveRoute.First();
    g_ActiveRoute.Erase(*g_ActiveRoute.First());
    g_RouteActivated = true;
    UpdateLegCourses();
    // Copied last, so that guidance gets the legs with their computed courses. A test that changes
    // the active route after this must copy it again.
    g_GuidanceRoute = CopyOfRoute(g_ActiveRoute);
}

TEST(LegCourses, FollowTheFixesExceptAtHoldsAndAfterVectors) {
    g_PresentPosition = Nm(0, 0);
    const RouteLeg& first = AddLeg("A", Nm(0, 10));
    // The 123 is there to be replaced: B lies due north of A, so the fixes give 360.
    const RouteLeg& north = AddLeg("B", Nm(10, 10), 123);
    // The hold is at the fix of the leg before it. Two equal positions give no direction, so it
    // has to take over that leg's course.
    RouteLeg& hold = AddLeg("B", Nm(10, 10));
    hold.kind = LegKind::Hold;
    hold.hold.emplace();
    RouteLeg& vector = AddLeg("(VECTOR)", Nm(15, 10), 10);
    vector.conditional = true;
    vector.conditionKind = ConditionKind::Vector;
    vector.vectorCourse = 270;
    // The bearing from the vector leg's estimated end to C would be about 53 degrees. The expected
    // 270 can only come from vectorCourse.
    const RouteLeg& after = AddLeg("C", Nm(30, 30));
    UpdateLegCourses();

    EXPECT_NEAR(first.course, 90, 0.01);
    EXPECT_EQ(first.via, "DIRECT");
    EXPECT_NEAR(north.course, 360, 0.01);
    EXPECT_EQ(hold.course, north.course);
    EXPECT_EQ(vector.course, 10);
    EXPECT_EQ(vector.pathType, PathType::FixedCourse);
    EXPECT_EQ(after.course, 270);
}

// The end of a conditional leg is only an estimate: the leg after it keeps the course that it was given, and one that
// has none takes it from that end rather than a course of 359.
TEST(LegCourses, ALegAfterAConditionalOneKeepsItsCourseOrTakesOneFromThere) {
    g_PresentPosition = Nm(0, 0);
    AddLeg("A", Nm(0, 10));
    RouteLeg& intercept = AddLeg("(INTC)", Nm(0, 20), 90);
    intercept.conditional = true;
    intercept.conditionKind = ConditionKind::Intercept;
    // From the estimated end at Nm(0, 20) this fix is 10 miles south and 10 miles east, hence the
    // course of 135.
    const RouteLeg& uncharted = AddLeg("B", Nm(-10, 30));
    RouteLeg& climb = AddLeg("(3000)", Nm(-20, 30), 180);
    climb.conditional = true;
    climb.conditionKind = ConditionKind::Altitude;
    // The fixes alone would give 180 here, so a result of 45 shows that the given course was left
    // as it was.
    const RouteLeg& charted = AddLeg("C", Nm(-30, 30), 45);
    UpdateLegCourses();

    EXPECT_NEAR(uncharted.course, 135, 0.1);
    EXPECT_EQ(uncharted.via, "DIRECT");
    EXPECT_EQ(charted.course, 45);
}

// The FROM record of the guidance route moves to the present position and takes the track flown,
// here 200, not the bearing to the waypoint.
TEST(LegCourses, APendingDirectToStartsAtTheAircraft) {
    AddLeg("FROM", {40, 0});
    AddLeg("TO", {50, 10});
    FlyFromFirstLeg();
    g_DirectToPending = g_DirectToFromPresentPosition = true;
    g_PresentPosition = {49, 7};
    g_IrsTrack = 200;
    UpdateDirectToFromPoint();
    EXPECT_THAT(g_GuidanceRoute.from->fix, IsAt(g_PresentPosition));
    EXPECT_EQ(g_GuidanceRoute.from->course, 200);
}

// A turn begins at A on a course of 90 and must end on B's course. It stays an arc if a circle
// fits both course lines and suits the coded direction; otherwise the leg is changed to a fixed
// course. The right angle, for example, has its centre 5 miles south of A, leaves the arc at
// Nm(-5, 5) and runs straight on to Nm(-10, 5).
TEST(LegGeometry, ShapesOrStraightensATurn) {
    using enum TurnDirection;
    struct Case {
        const char* what;
        LatLon fix;
        double course;
        TurnDirection coded;
        LatLon centre; // none for a straight leg
    };
    // The rejected cases each break one condition. The contradicted turn needs a right turn but is
    // coded left, and the slight one changes course by 8 degrees only. The last two would need a
    // radius of 60 miles and of 0.8 miles, since for a right angle the radius equals the distance
    // east.
    const Case cases[] = {
        {"right angle", Nm(-10, 5), 180, None, Nm(-5, 0)},   {"reversal", Nm(4, 0), 270, None, Nm(2, 0)},
        {"three quarters", Nm(10, -5), 180, Left, Nm(5, 0)}, {"contradicted", Nm(-10, 5), 180, Left, kNoPosition},
        {"slight", Nm(-1, 20), 98, None, kNoPosition},       {"too wide", Nm(-70, 60), 180, None, kNoPosition},
        {"too tight", Nm(-2, 0.8), 180, None, kNoPosition}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one active route, so the legs of the case before have to go first.
        g_ActiveRoute.Clear();
        AddLeg("A", Nm(0, 0), 90);
        RouteLeg& turn = AddLeg("B", c.fix, c.course, PathType::TurnArc);
        turn.turnDirection = c.coded;
        ComputeLegGeometry();
        EXPECT_EQ(turn.pathType, c.centre == kNoPosition ? PathType::FixedCourse : PathType::TurnArc);
        if (c.centre == kNoPosition) continue;
        EXPECT_THAT(turn.turnCentre, IsAt(c.centre));
        // The turn starts eastbound at latitude zero, so a centre to the north means a left turn
        // and one to the south a right turn.
        EXPECT_EQ(turn.turnDirection, c.centre.lat > 0 ? Left : Right);
    }
}

TEST(LegGeometry, ATurnIsMeasuredAlongItsArcAndThenItsStraight) {
    AddLeg("A", Nm(0, 0), 90);
    const RouteLeg& turn = AddLeg("B", Nm(-10, 5), 180, PathType::TurnArc);
    FlyFromFirstLeg();
    // A quarter of a circle with a radius of 5 miles is 2.5 pi, and the straight from Nm(-5, 5) to
    // B adds 5.
    EXPECT_NEAR(LegDistanceNm(&*g_ActiveRoute.from, &turn), 2.5 * kPi + 5, 0.01);

    // The aircraft is halfway round the arc and 4 miles from its centre, so it is 1 mile inside.
    // Inside a right turn is right of the path, which counts as positive. The distance to go is
    // that mile, the other half of the arc and the straight.
    g_PresentPosition = DestinationPoint(Nm(-5, 0), 45, 4);
    EXPECT_NEAR(ActiveLegCrossTrackNm(g_PresentPosition), 1, 0.01);
    EXPECT_NEAR(DistanceToActiveWaypointNm(), 1 + 1.25 * kPi + 5, 0.01);
    // This is past the end of the arc and 4 miles east of the southbound straight, which is left
    // of it and so negative. The distance is now the direct line to B: 3 miles south and 4 west
    // make 5.
    g_PresentPosition = Nm(-7, 9);
    EXPECT_NEAR(ActiveLegCrossTrackNm(g_PresentPosition), -4, 0.01);
    EXPECT_NEAR(DistanceToActiveWaypointNm(), 5, 0.01);
}

TEST(LegGeometry, ArcsFindTheirCentres) {
    // This station is listed first and its frequency also begins with 113. The leg's reference
    // must be matched as the number 113.00, or the arc would be drawn round the wrong place.
    g_NavaidDatabase.Add({"OFF", "VORD", Nm(9, 0), "113.10"});
    g_NavaidDatabase.Add({"ARC", "VORD", Nm(0, 0), "113.00"});
    AddLeg("A", Nm(0, 10), 360);
    // The arc goes from 10 miles east of the station to 10 miles north of it. That is a left turn
    // ending westbound, so both the direction and the course of 270 can be found although neither
    // is given.
    RouteLeg& dme = AddLeg("B", Nm(10, 0), kNoValue, PathType::DmeArc);
    dme.refNavaid = "113";
    dme.distance = 10;
    dme.turnDirection = TurnDirection::None;
    // Course 360 with a right turn puts the centre 3 miles to the right of the end point, from
    // Nm(13, -3) to Nm(13, 0).
    RouteLeg& radius = AddLeg("C", Nm(13, -3), 360, PathType::RadiusArc);
    radius.distance = 3;
    radius.turnDirection = TurnDirection::Right;
    radius.kind = LegKind::ApproachEnd;
    UpdateLegCourses();

    EXPECT_EQ(dme.turnDirection, TurnDirection::Left);
    EXPECT_NEAR(dme.course, 270, 0.01);
    EXPECT_THAT(radius.turnCentre, IsAt(Nm(13, 0)));
    AddLeg("MISSED", Nm(50, 0));
    // The 2 passed in stands for the way to the first leg's end. Added to it are a quarter circle
    // of radius 10 and one of radius 3. The leg to MISSED comes after the approach end and must
    // not count.
    EXPECT_NEAR(RouteDistanceToRunwayNm(2), 2 + 5 * kPi + 1.5 * kPi, 0.01);
}

TEST(Turns, BankByTheTables) {
    EXPECT_NEAR(Degrees(TurnBankAngle(0, 150, 0)), 1.5 * 1.13, 1e-9);
    // The bank has no sign: a turn of -90 degrees gives a positive angle.
    EXPECT_NEAR(Degrees(TurnBankAngle(-90, 180, 30000)), 21.76 * 1.13, 1e-9);
    // The angle and the speed both lie midway between table entries, so interpolating in both
    // directions gives the plain mean of the four neighbours.
    EXPECT_NEAR(Degrees(TurnBankAngle(140, 225, 0)), (21.21 + 22.57 + 22.11 + 23.11) / 4 * 1.13, 1e-9);

    // 203.8 kt true is 200 kt calibrated at 2000 ft, where the tables bank a right angle by 21.03 degrees.
    Sim(Token::Altitude).value = 2000 / 3.28;
    Sim(Token::AmbientPressure).value = 16 * 942.1;
    Sim(Token::OutsideAirTemperature).value = 11;
    EXPECT_NEAR(TurnRadius(90, 203.8), 1.547, 0.005);
}

// The route runs 20 miles east to A and then south through B, C and D, so its only corner is at A.
// C is a fix to be flown over. Positive offsets lie to the right of the course: south of the first
// leg and west of the others.
class Offset : public testing::Test {
protected:
    Offset() {
        AddLeg("FROM", Nm(0, 0));
        AddLeg("A", Nm(0, 20));
        AddLeg("B", Nm(-20, 20));
        AddLeg("C", Nm(-40, 20)).flyOver = true;
        AddLeg("D", Nm(-60, 20));
        FlyFromFirstLeg();
    }
};

TEST_F(Offset, GuidanceRunsParallelUpToAFlyOverFix) {
    g_LateralOffset.active = 2;
    ComputeOffsetPath(OffsetPath::Flown);
    // A and B remain: the parallel path stops before the fly-over fix C.
    ASSERT_EQ(g_GuidanceRoute.Size(), 2);
    EXPECT_THAT(g_GuidanceRoute.from->fix, IsAt(Nm(-2, 0)));
    // A moves to where the two shifted lines meet, 2 miles south and 2 miles west of the fix.
    EXPECT_THAT(g_GuidanceRoute.First()->fix, IsAt(Nm(-2, 18)));
    EXPECT_THAT(g_GuidanceRoute.Last()->fix, IsAt(Nm(-20, 18)));
    // Only the guidance copy moves; the active route keeps its real fixes.
    EXPECT_EQ(g_ActiveRoute.First()->fix, Nm(0, 20));
}

TEST_F(Offset, TheFlownPathLeavesAHoldAtItsStartPoint) {
    g_ActiveRoute.First()->kind = LegKind::Hold;
    g_ActiveRoute.First()->hold.emplace();
    // The constructor made the guidance copy before the leg became a hold, so it is copied again.
    g_GuidanceRoute = CopyOfRoute(g_ActiveRoute);
    g_LateralOffset.active = 2;
    g_OffsetStartWaypoint.active = "B";
    ComputeOffsetPath(OffsetPath::Flown);
    // The offset begins with the leg from A to B. A is therefore moved across that leg's course
    // only, 2 miles west, and not south as at a corner. The hold is dropped from the flown path
    // but stays in the active route.
    EXPECT_THAT(g_GuidanceRoute.First()->fix, IsAt(Nm(0, 18)));
    EXPECT_FALSE(g_GuidanceRoute.First()->hold);
    EXPECT_TRUE(g_ActiveRoute.First()->hold);
}

TEST_F(Offset, ThePreviewMovesNoFixAndKeepsAHold) {
    g_ActiveRoute.First()->kind = LegKind::Hold;
    g_ActiveRoute.First()->hold.emplace();
    // The modification starts from the active route, so the hold must be set before this.
    BeginModification(Side::Left);
    g_LateralOffset.mod = -3;
    g_OffsetStartWaypoint.mod = g_OffsetEndWaypoint.mod = "B";
    ComputeOffsetPath(OffsetPath::Preview);
    // Minus 3 is to the left, which is east on the southbound leg. The preview puts the moved
    // position into offsetFix and leaves fix alone. C lies beyond the end waypoint B and gets
    // none.
    EXPECT_THAT(g_ModRoute.Listed(0)->offsetFix, IsAt(Nm(0, 23)));
    EXPECT_TRUE(g_ModRoute.Listed(0)->hold);
    EXPECT_THAT(g_ModRoute.Listed(1)->offsetFix, IsAt(Nm(-20, 23)));
    EXPECT_EQ(g_ModRoute.Listed(1)->fix, Nm(-20, 20));
    EXPECT_EQ(g_ModRoute.Listed(2)->offsetFix, kNoPosition);
}

TEST_F(Offset, AFromRecordMadeForThePathHasNoPositionToMove) {
    // Without a FROM record there is no second fix to give the first leg a direction. The
    // computation adds a record without a position, and A must still move to the same corner.
    g_GuidanceRoute.from.reset();
    g_LateralOffset.active = 2;
    ComputeOffsetPath(OffsetPath::Flown);
    ASSERT_TRUE(g_GuidanceRoute.from);
    EXPECT_EQ(g_GuidanceRoute.from->fix, kNoPosition);
    EXPECT_THAT(g_GuidanceRoute.First()->fix, IsAt(Nm(-2, 18)));
}

TEST(FixInfo, FindsTheFirstCrossingsAndTheAbeamPoint) {
    AddLeg("FROM", Nm(0, 0));
    const RouteLeg& first = AddLeg("A", Nm(0, 10));
    const RouteLeg& second = AddLeg("B", Nm(0, 40));
    FlyFromFirstLeg();
    g_PresentPosition = Nm(0, 2);
    FixInfoRecord& record = g_FixInfo[0] = {.fixName = "FIX", .position = Nm(3, 11)};
    // Seen from the fix at Nm(3, 11), radial 135 meets the route 3 miles further east, at 14. The
    // 5-mile circle meets it at 7 and at 15, and the one reached first counts. Radial 10 leads
    // away from the route, so its old arrival time of 60 has to be cleared.
    record.entries = {{{.radial = 135, .radialEntered = true},
                       {.distance = 5, .distanceEntered = true},
                       {.radial = 10, .radialEntered = true, .eta = 60}}};
    ComputeFixInfo();

    EXPECT_THAT(record.entries[0].crossing, IsAt(Nm(0, 14)));
    EXPECT_NEAR(record.entries[0].distanceToGo, 12, 0.01);
    EXPECT_THAT(record.entries[1].crossing, IsAt(Nm(0, 7)));
    EXPECT_NEAR(record.entries[1].distanceToGo, 5, 0.01);
    EXPECT_EQ(record.entries[1].leg, first.tag);
    EXPECT_EQ(record.entries[2].eta, kNoValue);
    EXPECT_EQ(record.abeam.leg, second.tag);
    // The abeam point is Nm(0, 11), from where 29 miles remain to the leg's end at 40.
    EXPECT_NEAR(record.abeam.distToLeg, 29, 0.01);

    // The route ends at 40, so a fix at 45 has no point abeam on it.
    record.position = Nm(3, 45);
    EXPECT_FALSE(ComputeFixAbeamPoint(record));
}

// A hold at the last fix ends where it begins: it has no course, so nothing crosses or lies abeam a line through it.
TEST(FixInfo, AHoldAtTheLastFixIsNoLineThroughIt) {
    AddLeg("FROM", Nm(0, 0));
    AddLeg("A", Nm(0, 10));
    AddLeg("HOLD", Nm(0, 10)).kind = LegKind::Hold;
    FlyFromFirstLeg();
    g_PresentPosition = Nm(0, 2);
    // Radial 315 from here reaches the route's latitude at 20 miles east, 10 miles beyond A. Only
    // a line drawn on through the hold could meet it there.
    FixInfoRecord& record = g_FixInfo[0] = {.fixName = "FIX", .position = Nm(-10, 30)};
    record.entries[0] = {.radial = 315, .radialEntered = true}; // meets the route only beyond A
    ComputeFixInfo();
    EXPECT_EQ(record.entries[0].crossing, kNoPosition);
    EXPECT_EQ(record.entries[0].distanceToGo, kNoValue);

    record.position = Nm(5, 11); // beyond A, abeam no leg
    EXPECT_FALSE(ComputeFixAbeamPoint(record));
}

// The route runs east with the fix just south of it, so the abeam point lies due north of the fix: the variation takes
// the magnetic bearing past north one way or the other, and it must still read as a compass bearing.
TEST_F(Cockpit, AnAbeamRadialPastNorthStaysACompassBearing) {
    AddLeg("FROM", Nm(0, 0));
    AddLeg("A", Nm(0, 10));
    AddLeg("B", Nm(0, 40));
    FlyFromFirstLeg();
    FixInfoRecord record = {.fixName = "FIX", .position = Nm(-3, 20)};
    for (const auto& [variationEastDeg, radial] : {std::pair{5, 355.0}, {-5, 5.0}}) {
        // A cell holds an angle in 16 bits, with 65536 for a full circle and the low byte first.
        // Five degrees become 910.
        const int cell = variationEastDeg * 65536 / 360;
        std::string file(136, '\0');
        for (int i = 0; i < 360 * 181; ++i) file += {static_cast<char>(cell), static_cast<char>(cell >> 8)};
        ASSERT_TRUE(WriteFixture("Scenery/BASE/Scenery/magdec.bgl", file));
        LoadMagVarTable();
        ASSERT_TRUE(ComputeFixAbeamPoint(record));
        // Easterly variation is subtracted from the true bearing, so north reads 355 with 5
        // degrees east and 5 with 5 degrees west.
        EXPECT_NEAR(record.abeam.radial, radial, 0.1) << variationEastDeg;
    }
}

TEST(Modification, EraseLeavesTheActiveRouteAndExecReplacesIt) {
    AddLeg("A", Nm(0, 10));
    AddLeg("B", Nm(0, 20));
    g_RouteActivated = true;
    g_RouteDestination.active = "KAAA";
    g_HoldState = HoldState::Outbound;
    // Makes the same changes both times, so that only the ending tells the results apart. Either
    // ending must leave the modified side empty, which also gives the second run a fresh start.
    const auto modify = [](ModEnd end) {
        BeginModification(Side::Right);
        InsertDiscontinuity(g_ModRoute, g_ModRoute.First(), g_ModRoute.Last());
        // Puts a second discontinuity right behind the first. The executed route has three legs
        // and not four, so neighbouring discontinuities become one.
        InsertDiscontinuity(g_ModRoute, g_ModRoute.Listed(1), g_ModRoute.Last());
        g_ModRoute.Last()->marks.altChanged = g_HoldExitArmed.mod = true;
        g_RouteDestination.mod = "KBBB";
        g_DestinationRunways.mod = {{.elevation = 433}};
        g_LateralOffset.mod = 2;
        ExecuteOrEraseModification(end);
        UpdateLandingAltitude();
        EXPECT_TRUE(g_ModRoute.Empty() && g_RouteDestination.mod.empty() && !g_RouteModPending);
    };

    modify(ModEnd::Erase);
    EXPECT_EQ(g_ActiveRoute.Size(), 2);
    EXPECT_EQ(g_RouteDestination.active, "KAAA");
    EXPECT_FALSE(g_OffsetChanged);

    modify(ModEnd::Execute);
    EXPECT_EQ(g_ActiveRoute.Size(), 3);
    EXPECT_FALSE(g_ActiveRoute.Last()->marks.altChanged);
    EXPECT_EQ(g_PressLandingAltitude, 450);
    // Executing with the hold exit armed turns the outbound hold inbound.
    EXPECT_EQ(g_HoldState, HoldState::Inbound);
    EXPECT_TRUE(g_OffsetChanged);

    // Elevations go to the nearest 50 feet. The two that lie exactly halfway, 1225 and -25, both
    // go toward zero.
    for (const auto& [elevation, expected] : {std::pair{1225, 1200}, {-30, -50}, {-25, 0}}) {
        g_DestinationRunways.active[0].elevation = elevation;
        UpdateLandingAltitude();
        EXPECT_EQ(g_PressLandingAltitude, expected);
    }

    ResetRouteState();
    UpdateLandingAltitude();
    EXPECT_TRUE(g_ActiveRoute.Empty());
    EXPECT_EQ(g_PressLandingAltitude, kPressAltitudeNotSet);
}

TEST_F(Cockpit, ExecSetsTheLandingAltitudeOfANewDestination) {
    StartWithEnginesRunning();
    g_RouteActivated = true;
    BeginModification(Side::Left);
    g_RouteDestination.mod = "KBBB";
    g_DestinationRunways.mod = {*g_RunwayDatabase.Find("KBBB")};
    // UpdateLandingAltitude is not called here, so the key press itself has to bring the new
    // altitude about.
    Cdu("EXEC");
    EXPECT_EQ(g_PressLandingAltitude, 450);
}

// Speed descent needs two things at once: the descent phase and no approach end ahead. The first
// two checks each leave one of them out.
TEST(RouteEnd, ADescentWithoutARunwayAheadIsFlownOnSpeed) {
    RouteLeg& last = g_ActiveRoute.Append({});
    last.kind = LegKind::ApproachEnd;
    g_RouteActivated = true;
    g_FlightPhase = FlightPhase::Descent;
    CheckRouteEndPassed();
    EXPECT_FALSE(g_SpeedDescent.active);

    last.kind = LegKind::Direct;
    g_FlightPhase = FlightPhase::Cruise;
    CheckRouteEndPassed();
    EXPECT_FALSE(g_SpeedDescent.active);

    g_FlightPhase = FlightPhase::Descent;
    CheckRouteEndPassed();
    EXPECT_TRUE(g_SpeedDescent.active);
}

TEST(WaypointWind, IsCarriedDownTheModifiedRoute) {
    for (const char* name : {"A", "B", "C"}) AddLeg(name, Nm(0, 0)).phase = LegPhase::Cruise;
    g_RouteActivated = true;
    g_Scratchpad[Side::Left] = "270/45";
    // Lines count from zero, so this is B. The wind is copied to C below it but not to A above,
    // and it goes into a modification while the active route stays as it was.
    EnterWaypointWind(Side::Left, 1);
    EXPECT_EQ(g_ModRoute.First()->winds[0].speed, kNoValue);
    EXPECT_EQ(g_ModRoute.Last()->winds[0].speed, 45);
    EXPECT_EQ(g_ActiveRoute.Last()->winds[0].speed, kNoValue);

    // The first entry has no direction, the second no speed, and the third is made on a line below
    // the last waypoint.
    for (const auto& [entry, line] : {std::pair{"45", 0}, {"270/", 0}, {"DELETE", 4}}) {
        g_FmcMessages = {};
        g_Scratchpad[Side::Left] = entry;
        EnterWaypointWind(Side::Left, line);
        EXPECT_THAT(g_FmcMessages[Side::Left][MessageClass::EntryError], testing::ElementsAre("INVALID ENTRY"));
    }
}

// The next number follows the highest one in use, so WPT01 and WPT03 lead to WPT04 and the gap at
// 02 stays. WPT9 and WPT100 do not count, as their numbers are not two digits long. Making a name
// does not reserve it: two calls in a row give WPT04.
TEST(Names, AreNumberedByPrefix) {
    for (const char* name : {"WPT01", "WPT03", "WPT9", "WPT100", "AB12", "ALDER"}) AddLeg(name, kNoPosition);
    AddLeg("MID07", kNoPosition).ident = "MID090/10";
    const std::pair<const char*, const char*> waypoints[] = {
        {"N47W008", "WPT04"},         {"N4723W00832.1", "WPT04"}, {"MID090/10", "MID08"}, {"ALDER270/2.5", "ALD01"},
        {"KAAA090/MID180", "KAAA01"}, {"AB12", "AB01"},           {"ALDER", "ALDER"},     {"", ""}};
    for (const auto& [source, name] : waypoints) EXPECT_EQ(MakeUniqueWaypointName(source), name);

    // Names in the fix info records count as well, so ABC01 is taken although no leg has it.
    g_FixInfo[0] = {"ABC123/10", "ABC01"};
    const std::pair<const char*, const char*> fixes[] = {
        {"ABC123/10", "ABC02"}, {"N4723.4W00832.1", "N47W008"}, {"N4723W00832", "N4723W00832"}};
    for (const auto& [entry, name] : fixes) EXPECT_EQ(ParseLatLonEntry(entry), name);
}

TEST(Names, OfAltitudesChangeAtTheTransition) {
    // At the transition altitude 18000 is still an altitude, and just above it flight levels
    // begin. Below, heights are rounded to ten feet, with -5 going away from zero.
    const std::pair<int, const char*> cases[] = {{18000, "18000"}, {18004, "FL180"}, {3456, "3460"}, {-5, "-10"}};
    for (const auto& [feet, text] : cases) EXPECT_EQ(FormatAltitudeOrFlightLevel(feet, Transition::Altitude), text);
    EXPECT_EQ(FormatAltitudeOrFlightLevel(18000, Transition::Level), "FL180");
}

} // namespace
