/*
 * Lets the autopilot fly routes in LNAV and measures where the aircraft really goes: how near it
 * passes a fix, how far it strays from a leg or an arc, and on which side it turns. A test places
 * the aircraft with BeginAt, adds legs at offsets in nautical miles from there, engages the modes
 * and then runs simulated time. FlyUntilActive follows the sequence of legs, while RangeOver and
 * ExpectToTrack sample the position once a second. Derived fixtures add a turn back to a fix
 * astern and a complete hold.
 */
#include <algorithm>

#include "autoflight/engage_controls.h"
#include "autoflight/mcp_buttons.h"
#include "common/numeric.h"
#include "fmc/route/offset.h"
#include "fmc/route/turns.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/lnav.h"
#include "state/nav/database.h"
#include "tests/autoflight/path/test_route.h"
#include "tests/support/autoflight.h"
#include "tests/support/positions.h"
#include "tests/support/routes.h"

namespace {

using enum TurnDirection;

// The autopilot flies the host's aircraft along a route that begins where it is, heading east.
class LnavFlight : public AutoflightAtRest {
protected:
    // Has to come before the first use of At in a test, since it sets the origin that At measures
    // from. Position, heading and variation are set before Cruise, so that the flight starts from
    // them.
    void BeginAt(LatLon position = Nm(0, 0)) {
        m_origin = position;
        Flight().latitude = position.lat;
        Flight().longitude = position.lon;
        Flight().trueHeadingDeg = 90;
        Flight().variationDeg = 0;
        Cruise(5000, 230);
        AddFix("START", At(0, 0));
    }

    // Goes east first and then north along great circles, so it also works across the date line:
    // 18 nm east of 179.85 at latitude 20 comes out near -179.83.
    LatLon At(double north, double east) const {
        return DestinationPoint(DestinationPoint(m_origin, 90, east), 0, north);
    }

    // The aircraft stays frozen until a channel and the autothrottle have it, so it cannot drift
    // off while nobody flies. LNAV comes last, when it is moving along the route.
    void Engage() {
        FlightDirectorsOn();
        // The plus turns the lambda into a plain function pointer, the type of the other two
        // entries.
        for (void (*press)() : {+[] { McpCmdClick(Side::Left); }, McpAltHoldClick, McpAtArmSwitchClick}) {
            press();
            RunTicks(4);
        }
        // Pressed only when needed, because a press with the speed mode already on would switch it
        // off.
        if (g_AutothrottleMode != AutothrottleMode::Speed) McpSpeedClick();
        Flight().frozen = false;
        RunSeconds(1);
        McpLnavClick();
        RunTicks(4);
        ASSERT_EQ(g_RollMode, RollMode::Lnav);
    }

    void Fly() {
        FlyFromFirstFix();
        Engage();
    }

    void FlyUntilActive(const std::string& waypoint, double atMostSeconds) {
        RunUntil([&] { return ActiveWaypoint() == waypoint; }, atMostSeconds);
        EXPECT_EQ(g_RollMode, RollMode::Lnav) << "on the way to " << waypoint;
    }

    double DistanceNm(LatLon place) { return GreatCircleDistanceNm(Flight().Position(), place); }

    // The least and the most that a measure comes to in that time.
    std::pair<double, double> RangeOver(int seconds, auto measure) {
        double least = measure(), most = least;
        for (int i = 0; i < seconds; ++i) {
            RunSeconds(1);
            least = std::min(least, measure());
            most = std::max(most, measure());
        }
        return {least, most};
    }

    // Checks the largest deviation over 30 seconds of flight, so the aircraft must already be
    // settled on the leg when this is called.
    void ExpectToTrack(LatLon from, LatLon to) {
        EXPECT_LT(RangeOver(30, [&] { return std::abs(CrossTrackDistanceNm(from, to, Flight().Position())); }).second,
                  0.1);
        EXPECT_EQ(g_RollFmaShown.code, RollFma::Lnav);
    }

private:
    LatLon m_origin;
};

TEST_F(LnavFlight, HoldsALegInACrosswindAndCutsACornerAcrossTheDateLine) {
    Flight().windSpeedKt = 50;
    BeginAt({20, 179.85});
    AddFix("A", At(0, 18));
    AddFix("B", At(-40, 18));
    Fly();
    RunSeconds(120);
    ExpectToTrack(At(0, 0), At(0, 18));
    // Never nearer than 0.5 nm to the corner, which shows that the turn began before the fix.
    EXPECT_GT(RangeOver(150, [&] { return DistanceNm(At(0, 18)); }).first, 0.5);
    EXPECT_EQ(ActiveWaypoint(), "B");
    RunSeconds(60);
    ExpectToTrack(At(0, 18), At(-40, 18));
}

TEST_F(LnavFlight, FliesOverAFixAndReturnsToTheNextLeg) {
    BeginAt();
    AddFix("A", At(0, 5)).flyOver = true;
    AddFix("B", At(40, 5));
    Fly();
    EXPECT_LT(RangeOver(90, [&] { return DistanceNm(At(0, 5)); }).first, 0.1);
    RunSeconds(180);
    ExpectToTrack(At(0, 5), At(40, 5));
}

// Neither is cut: each fix is passed over, and the aircraft comes back onto the leg after it.
TEST_F(LnavFlight, TurnsAtASharpCornerOverItsFix) {
    BeginAt();
    AddFix("A", At(0, 20));
    // The track turns by 149 degrees from east, too sharp to be cut like an ordinary corner.
    const LatLon far = DestinationPoint(At(0, 20), 90 + 149, 40);
    AddFix("B", far);
    Fly();
    EXPECT_LT(RangeOver(400, [&] { return DistanceNm(At(0, 20)); }).first, 0.5);
    EXPECT_EQ(ActiveWaypoint(), "B");
    RunSeconds(120);
    ExpectToTrack(At(0, 20), far);
}

TEST_F(LnavFlight, FliesBothTurnsOfAReversalAndGoesOnAlongTheRoute) {
    BeginAt();
    AddFix("A", At(0, 20));
    AddFix("B", At(0, 8));
    // C lies east again beyond A, so the route turns right round twice, at A and at B.
    AddFix("C", At(0, 60));
    Fly();
    EXPECT_LT(RangeOver(400, [&] { return DistanceNm(At(0, 20)); }).first, 0.5);
    EXPECT_EQ(ActiveWaypoint(), "B");
    EXPECT_LT(RangeOver(300, [&] { return DistanceNm(At(0, 8)); }).first, 4);
    EXPECT_EQ(ActiveWaypoint(), "C");
    RunSeconds(180);
    ExpectToTrack(At(0, 8), At(0, 60));
}

TEST_F(LnavFlight, FollowsADmeArcAndThenARadiusToFix) {
    BeginAt();
    g_NavaidDatabase.Add({.ident = "ARC", .type = "VORD", .position = At(0, 16), .frequency = "109.00"});
    AddFix("A", At(0, 6));
    RouteLeg& dme = AddFix("B", At(10, 16));
    dme.pathType = PathType::DmeArc;
    // The arc's centre is found through this frequency, so it has to match the navaid added above.
    dme.refNavaid = "109.00";
    dme.distance = 10;
    // A lies 10 nm west of the centre and B 10 nm north of it, so the way round over the north is
    // a right turn.
    dme.turnDirection = Right;
    RouteLeg& radius = AddFix("C", At(15, 21));
    radius.pathType = PathType::RadiusArc;
    radius.distance = 5;
    // B is 5 nm south of this arc's centre at (15, 16) and C is 5 nm east of it, which makes the
    // turn a left one.
    radius.turnDirection = Left;
    AddFix("D", At(50, 21));
    Fly();

    const auto expectCircle = [&](LatLon centre, double radiusNm, int seconds) {
        // Both the least and the most must fit the radius, so the aircraft has to stay on the
        // circle for the whole time and not just cross it.
        const auto [least, most] = RangeOver(seconds, [&] { return DistanceNm(centre); });
        EXPECT_NEAR(least, radiusNm, 0.3);
        EXPECT_NEAR(most, radiusNm, 0.3);
    };
    FlyUntilActive("B", 90);
    RunSeconds(100);
    expectCircle(At(0, 16), 10, 90);
    FlyUntilActive("C", 90);
    RunSeconds(40);
    expectCircle(At(15, 16), 5, 50);
    FlyUntilActive("D", 60);
    RunSeconds(60);
    ExpectToTrack(At(15, 21), At(50, 21));
}

TEST_F(LnavFlight, InterceptsACourseAndThenHoldsAVectorUntilThePilotTakesOver) {
    BeginAt();
    AddFix("A", At(0, 4));
    // On 045 from A at (0, 4) the aircraft meets the 360 course to B at (6, 10).
    AddCondition(ConditionKind::Intercept, At(6, 10), 45).inboundCourse = 360;
    RouteLeg& inbound = AddFix("B", At(24, 10));
    inbound.pathType = PathType::FixedCourse;
    inbound.course = inbound.procCourse = 360;
    RouteLeg& vector = AddCondition(ConditionKind::Vector, At(24, 7), 270);
    vector.name = "(VECTOR)";
    AddFix("C", At(24, -2));
    AddFix("D", At(24, -30));
    Fly();

    FlyUntilActive("B", 240);
    RunSeconds(150);
    ExpectToTrack(At(0, 10), At(24, 10));
    FlyUntilActive("(VECTOR)", 150);
    // Close to C, the next fix, the vector must still be active with its heading held: passing
    // near a fix does not end it.
    RunUntil([&] { return DistanceNm(At(24, -2)) < 2.9; }, 240);
    EXPECT_NEAR(Flight().trueHeadingDeg, 270, 1);
    EXPECT_EQ(ActiveWaypoint(), "(VECTOR)");
    // Heading select is the pilot's takeover, and only this lets the route go on past the vector.
    McpHdgSelClick();
    RunTicks(3);
    EXPECT_NE(ActiveWaypoint(), "(VECTOR)");
}

TEST_F(LnavFlight, FliesAnOffsetRoundACorner) {
    BeginAt();
    AddFix("A", At(0, 25));
    AddFix("B", At(-30, 25));
    AddFix("C", At(-60, 25));
    FlyFromFirstFix();
    // Negative is left of the route: 2 nm north on the way east, and 2 nm east after the turn
    // south. The offset corner is therefore at (2, 27).
    g_LateralOffset.active = -2;
    // The path is worked out from the legs and the offset, so it follows both and comes before the
    // engagement.
    ComputeOffsetPath(OffsetPath::Flown);
    Engage();
    RunSeconds(200);
    ExpectToTrack(At(2, 0), At(2, 27));
    EXPECT_NEAR(g_CrossTrackDeviation, 0, 0.1);
    FlyUntilActive("B", 200);
    RunSeconds(150);
    ExpectToTrack(At(2, 27), At(-30, 27));
}

// With the variation, the procedures and the missed approach of the sample installation.
TEST_F(LnavFlight, FliesAWholeRouteIntoItsHold) {
    Cruise(9000, 300);
    LoadUsualRoute();
    Engage();
    FlyUntilActive("GROVE", 3600);
    EXPECT_LT(DistanceNm(g_ActiveRoute.from->fix), 3);
    // Slows the aircraft for the approach to the runway.
    SimKey(KeyEvent::ApAirspeedSet, 220);
    FlyUntilActive("RW09", 1800);
    // Copied now, because the runway is no longer the first leg once it has been passed.
    const LatLon threshold = g_ActiveRoute.First()->fix;
    RunUntil([] { return ActiveWaypoint() != "RW09"; }, 300);
    EXPECT_LT(DistanceNm(threshold), 0.4);
    RunUntil([] { return g_HoldState != HoldState::NotHolding; }, 900);
    EXPECT_EQ(g_RollMode, RollMode::Lnav);
}

// Off an entered intercept course, LNAV keeps to the heading that meets it and turns onto it there; a plain DIRECT
// TO is flown straight from where the aircraft is.
TEST_F(LnavFlight, JoinsAnInterceptCourseFromItsHeadingAndFliesADirectToStraight) {
    BeginAt();
    // Moves the start of the leg, so that the leg runs 1.5 nm north of the aircraft and heading
    // 070 closes on it slowly.
    g_ActiveRoute.First()->fix = At(1.5, -5);
    AddFix("A", At(1.5, 20));
    AddFix("B", At(1.5, 40));
    AddFix("C", At(-10, 60));
    Flight().trueHeadingDeg = 70;
    Fly();
    Cdu("LEGS 2L 1L '090' 6R");
    RunSeconds(2);
    Cdu("EXEC");
    // An early turn towards the fix or the course would take the heading out of this range.
    EXPECT_GT(RangeOver(30, [&] { return Flight().trueHeadingDeg; }).first, 65);
    RunUntil([&] { return std::abs(Flight().trueHeadingDeg - 90) < 1; }, 120);
    ExpectToTrack(At(1.5, 0), At(1.5, 40));

    Cdu("LEGS 2L 1L EXEC");
    RunSeconds(30);
    // The line is drawn from where the aircraft is at this moment, which fits only if it is
    // already flying straight to C.
    ExpectToTrack(Flight().Position(), At(-10, 60));
}

// Until EXEC, a DIRECT TO changes nothing of how the aircraft joins its leg.
TEST_F(LnavFlight, KeepsJoiningItsLegWhileADirectToWaitsForExec) {
    BeginAt();
    g_ActiveRoute.First()->fix = At(1.5, -5);
    AddFix("A", At(1.5, 20));
    AddFix("B", At(1.5, 40));
    Flight().trueHeadingDeg = 70;
    Fly();
    Cdu("LEGS 2L 1L");
    const auto [least, most] = RangeOver(30, [&] { return Flight().trueHeadingDeg; });
    EXPECT_GT(least, 60);
    EXPECT_LT(most, 80);
    EXPECT_LT(std::abs(g_CrossTrackDeviation), 1);
    EXPECT_EQ(g_RollFmaShown.code, RollFma::Lnav);
    Cdu("EXEC");
    RunSeconds(30);
    ExpectToTrack(Flight().Position(), At(1.5, 40));
}

TEST_F(LnavFlight, GivesWayToHeadingSelectWhenItWillNotMeetTheLeg) {
    BeginAt();
    AddFix("A", At(0, 40));
    Fly();
    // 30 nm north of an eastbound leg and heading 020, the aircraft moves further away, so LNAV
    // has no intercept to fly.
    Flight().latitude = At(30, 0).lat;
    Flight().longitude = At(0, 20).lon;
    Flight().trueHeadingDeg = 20;
    RunUntil([] { return g_RollMode == RollMode::HeadingSelect; }, 5);
    // Heading select takes over the present heading and does not turn to an old value in the
    // window.
    EXPECT_NEAR(g_McpHeading, 20, 2);
}

// Cleared direct to a fix just passed, the aircraft turns back on the side that its path has: to the left once the fix
// lies at or past the reciprocal of the track, as on the map.
class LnavDirectAstern : public LnavFlight {
protected:
    void TurnsBackOn(TurnDirection side, double fixNorthNm) {
        BeginAt();
        AddFix("A", At(0, 60));
        Fly();
        RunSeconds(40);
        // The fix is placed 4 nm behind the aircraft as it is now, moved slightly to one side; the
        // sign of that small distance decides the turn.
        g_FixDatabase.Add({"ASTRN", DestinationPoint(DestinationPoint(Flight().Position(), 270, 4), 0, fixNorthNm)});
        Cdu("LEGS 'ASTRN' 1L EXEC");
        RunSeconds(20);
        // The sign of the turn makes the change positive for the expected side, so a turn the
        // wrong way fails as well as no turn.
        EXPECT_GT(Wrap180(Flight().trueHeadingDeg - 90) * TurnSign(side), 30);
        EXPECT_EQ(g_RollFmaShown.code, RollFma::Lnav);
    }
};

TEST_F(LnavDirectAstern, JustLeftOfTheTrack) { TurnsBackOn(Left, 0.05); }
TEST_F(LnavDirectAstern, JustRightOfTheTrack) { TurnsBackOn(Right, -0.05); }

class LnavHold : public LnavFlight {
protected:
    void EnterFlyAndLeave(double inboundCourse, TurnDirection direction, HoldEntry entry);
};

void LnavHold::EnterFlyAndLeave(double inboundCourse, TurnDirection direction, HoldEntry entry) {
    BeginAt();
    const LatLon fix = AddFix("A", At(0, 4)).fix;
    AddHold(inboundCourse, direction);
    // B lies straight ahead on the inbound course, so leaving the hold over its fix needs no turn.
    AddFix("B", DestinationPoint(fix, inboundCourse, 30));
    Fly();

    RunUntil([] { return g_HoldState != HoldState::NotHolding; }, 90);
    EXPECT_EQ(g_HoldEntry, entry);
    RunSeconds(60);
    // After the entry, one whole lap: inbound, outbound and inbound again.
    for (const HoldState side : {HoldState::Inbound, HoldState::Outbound, HoldState::Inbound}) {
        RunUntil([&] { return g_HoldState == side; }, 240);
    }
    // Taken as the inbound turn begins, when the aircraft is still out on the holding side.
    // Positive is right of the inbound course, so a left-hand hold has its sign turned.
    const double rightNm = CrossTrackDistanceNm(fix, g_ActiveRoute.Last()->fix, Flight().Position());
    EXPECT_GT(direction == Right ? rightNm : -rightNm, 3);

    // An armed exit does not break off the lap: the aircraft still comes round and leaves over the
    // fix.
    g_HoldExitArmed.active = true;
    FlyUntilActive("B", 240);
    EXPECT_LT(DistanceNm(fix), 0.5);
    EXPECT_NEAR(Wrap180(Flight().trueHeadingDeg - inboundCourse), 0, 15);
}

// The aircraft arrives on 090, so inbound 100 is only 10 degrees off and the entry is direct.
// Inbound 300 has its outbound at 120, 30 degrees from the arrival, and there the turn direction
// decides between teardrop and parallel.
TEST_F(LnavHold, WithADirectEntry) { EnterFlyAndLeave(100, Right, HoldEntry::Direct); }
TEST_F(LnavHold, WithATeardropEntry) { EnterFlyAndLeave(300, Right, HoldEntry::Teardrop); }
TEST_F(LnavHold, WithAParallelEntry) { EnterFlyAndLeave(300, Left, HoldEntry::Parallel); }

// An offset that ends at the fix before a hold leaves the aircraft beside that fix, closer to it than it can turn: it
// flies the hold from there and comes over the fix inbound, instead of circling round it.
TEST_F(LnavHold, EnteredBesideItsFixWhereAnOffsetEnds) {
    BeginAt();
    const LatLon fix = AddFix("A", At(0, 10)).fix;
    AddHold(90, Right);
    AddFix("B", At(0, 40));
    FlyFromFirstFix();
    g_LateralOffset.active = -1.5;
    ComputeOffsetPath(OffsetPath::Flown);
    Engage();
    // The offset is not removed by the test; it has to end by itself at the fix before the hold.
    RunUntil([] { return g_LateralOffset.active == 0; }, 300);
    ASSERT_EQ(g_ActiveRoute.First()->kind, LegKind::Hold);
    // The offset left the aircraft 1.5 nm to the side, so coming this close means that it flew
    // round and crossed the fix.
    EXPECT_LT(RangeOver(600, [&] { return DistanceNm(fix); }).first, 0.3);
    EXPECT_EQ(g_RollFmaShown.code, RollFma::Lnav);
    EXPECT_EQ(ActiveWaypoint(), "A");
}

} // namespace
