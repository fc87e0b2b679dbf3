/*
 * Runs the flight management logic one pass at a time and checks what it leaves in the shared
 * globals: CDU pages and lamps, messages, performance values, routes and predictions. Performance
 * changes follow one path: a Begin function opens the modified values, the test edits the mod
 * members, and EXEC or a Finish function makes them active or drops them. Route changes go from
 * the modified route to the active one, and from there to the guidance route that is flown.
 * Several tests count passes exactly, because the timers behind them run down by one on each pass.
 */
#include "core/fmc_executive.h"

#include "cdu/keys.h"
#include "fmc/perf/page_modifications.h"
#include "fmc/perf/path_deviation.h"
#include "fmc/perf/uplinks.h"
#include "fmc/route/distances.h"
#include "fmc/route/modification.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/vnav.h"
#include "state/cdu/lamps.h"
#include "state/cdu/scratchpad.h"
#include "state/nav/wind.h"
#include "state/pages/flight_ident.h"
#include "state/panels/pressurisation.h"
#include "state/panels/transfer.h"
#include "state/perf/climb.h"
#include "state/perf/cruise.h"
#include "state/perf/descent.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/perf/prediction_run.h"
#include "state/perf/profile.h"
#include "state/perf/rta.h"
#include "state/persistence/options.h"
#include "state/route/fix_info.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/position.h"
#include "tests/support/cdu.h"

namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

// The executive alone, so that a test can set what the systems would overwrite on a tick.
class Fmc : public CduPages {
protected:
    void SetUp() override {
        CduPages::SetUp();
        StartWithEnginesRunning();
    }

    static void RunExecutive(int ticks = 1) {
        for (int tick = 0; tick < ticks; ++tick) FmcExecutive();
    }

    // Returns a reference into the active route, so that a test can go on editing the leg. No
    // altitude type is set, so a test that wants a restriction has to add it.
    static RouteLeg& AddLeg(const std::string& name, LatLon fix) {
        RouteLeg& leg = g_ActiveRoute.Append({});
        leg.ident = leg.name = name;
        leg.kind = LegKind::Direct;
        leg.fix = fix;
        return leg;
    }

    // The data without which predictions do not start. The weights agree with one another: 60000
    // gross less 50000 without fuel leaves 10000 of fuel.
    static void EnterPerformanceData() {
        g_GrossWeight.active = 60000;
        g_ZeroFuelWeight.active = 50000;
        g_Reserves.active = 2000;
        g_CostIndex.active = 30;
        g_CruiseAltitude.active = 35000;
    }
};

TEST_F(Fmc, WithTheLeftFmcFailedBothCdusShowMenuAndFail) {
    g_FmcInoperative[kLeft] = true;
    RunExecutive();
    for (Side cdu : kSides) {
        // With the left FMC failed and the transfer switch untouched, the LEGS key leads to MENU
        // on either side.
        PressCduKey(cdu, CduKey::Legs);
        EXPECT_EQ(Title(cdu), "MENU");
        EXPECT_EQ(Row(2, cdu), "<FMC                    ");
        EXPECT_TRUE(g_CduLampFail[cdu]);
    }

    // Both CDUs now depend on the right FMC, which works. The left one has no power, so PROG
    // leaves it on MENU and its FAIL lamp goes out, while the right one obeys the key.
    g_FmcTransferSwitch = Transfer::BothOnRight;
    g_CduUnpowered[kLeft] = true;
    for (Side cdu : kSides) PressCduKey(cdu, CduKey::Prog);
    RunExecutive();
    EXPECT_EQ(ShownPage(kLeft), MenuPage::Menu);
    EXPECT_EQ(ShownPage(kRight), ProgPage::Progress1);
    EXPECT_EQ(g_CduLampFail, (PerSide<bool>{false, true}));
}

TEST_F(Fmc, ExecWithClbAndCrzPendingKeepsWhatTheyShare) {
    // The climb and the cruise modification share the cruise altitude. If executing one of them
    // emptied the shared mod value before the other was executed, the second would carry -1, the
    // empty value, into the active altitude.
    g_CruiseAltitude.active = 35000;
    BeginClimbModification(kLeft);
    g_ClimbRestrictionSpeed.mod = 230;
    BeginCruiseModification(kLeft);
    RunTicks(1);
    EXPECT_EQ(g_CduLampExec, (PerSide<bool>{true, false}));

    // The EXEC lamp is lit on the left only, yet the key on the right executes both modifications.
    Cdu("EXEC", kRight);
    EXPECT_EQ(g_CruiseAltitude.active, 35000);
    EXPECT_EQ(g_ClimbRestrictionSpeed.active, 230);
    EXPECT_EQ(g_CruiseAltitude.mod, -1);
    EXPECT_FALSE(Any(g_CduLampExec));
}

TEST_F(Fmc, PerfInitBeginsFromTheSensedFuelAndEraseLeavesTheActiveValues) {
    EnterPerformanceData();
    RunExecutive();
    ASSERT_EQ(g_PerfInitTitleState, PerfInitTitleState::Active);

    BeginPerfInitModification(kLeft);
    EXPECT_EQ(g_PerfInitTitleState, PerfInitTitleState::Modified);
    // The gross weight is worked out anew as the zero fuel weight of 50000 plus the contents of
    // the three tanks. The active 60000 is not copied.
    EXPECT_NEAR(g_GrossWeight.mod, 50000 + TankKg(Tank::Left) + TankKg(Tank::Right) + TankKg(Tank::Centre), 0.1);
    g_CostIndex.mod = 80;
    g_SpeedLimits.mod[LegPhase::Cruise].max.cas = 300;

    // Erasing does not treat all the mod values alike: the weight goes back to -1, meaning empty,
    // but the cruise speed limit goes from 300 back to its usual 340.
    FinishPerfInitModification(ModEnd::Erase);
    EXPECT_EQ(g_CostIndex.active, 30);
    EXPECT_EQ(g_GrossWeight.mod, -1);
    EXPECT_EQ(g_SpeedLimits.mod[LegPhase::Cruise].max.cas, 340);
    EXPECT_EQ(g_PerfInitTitleState, PerfInitTitleState::Active);
}

TEST_F(Fmc, ANewCruiseAltitudeSetsFltAltAndEndsADescentAndEconDropsTheRta) {
    g_FlightPhase = FlightPhase::Descent;
    g_RtaWaypointName.active = "ALPHA";
    BeginClimbModification(kLeft);
    g_CruiseAltitude.mod = 24000;
    g_CruiseAltitudeEntered = true;
    // One EXEC has three effects here: the altitude is passed on to the pressurisation setting,
    // the phase returns from descent to cruise, and the RTA waypoint is dropped.
    PressCduKey(kLeft, CduKey::Exec);

    EXPECT_EQ(g_PressFlightAltitude, 24000);
    EXPECT_EQ(g_FlightPhase, FlightPhase::Cruise);
    EXPECT_EQ(g_RtaWaypointName.active, "");
}

TEST_F(Fmc, OnlyANewStepAltitudeForgetsTheStepPoints) {
    // The first round executes a cruise modification without a step altitude and the count stays
    // at 1. The second enters 37000 and the count falls to 0.
    for (int stepToFt : {kNoAltitude, 37000}) {
        g_StepClimbCount = 1;
        BeginCruiseModification(kLeft);
        g_StepToAltitude.mod = stepToFt;
        FinishCruiseModification(ModEnd::Execute);
        EXPECT_EQ(g_StepClimbCount, stepToFt == kNoAltitude ? 1 : 0);
    }
}

TEST_F(Fmc, DesNowStartsTheDescentAndTurnsCrzIntoDes) {
    g_FlightPhase = FlightPhase::Cruise;
    Open(PageFamily::Crz);
    // The right CDU shows LEGS to prove that a CDU is switched to DES only if it was showing CRZ.
    Open(LegsPage::Legs, kRight);
    BeginDescentModification(kLeft);
    g_DescentNow.mod = true;
    PressCduKey(kLeft, CduKey::Exec);

    EXPECT_EQ(g_FlightPhase, FlightPhase::Descent);
    EXPECT_EQ(ShownPage(kLeft), DesPage::Des);
    EXPECT_EQ(ShownPage(kRight), LegsPage::Legs);
    EXPECT_TRUE(g_VnavEarlyDescent);
    EXPECT_EQ(g_CruiseAltitudeChangeTicks.TicksLeft(), 180);
}

TEST_F(Fmc, ExecHandsTheRouteToGuidanceAndClosesALoadedUplink) {
    RouteLeg& leg = AddLeg("ALPHA", {1, 1});
    leg.marks.altChanged = true;
    g_RouteActivated = g_ActivationPending = true;
    // The uplink is loaded on the right while EXEC is pressed on the left, so closing it must not
    // depend on the side of the key.
    g_CrzWindUplinkState[kRight] = UplinkState::Loaded;
    PostFmcMessageToBoth(MessageClass::Alerting, "CRZ WIND UPLINK READY");
    PressCduKey(kLeft, CduKey::Exec);

    // The copy in the guidance route keeps the tag of the leg it was made from, which is how the
    // two are matched.
    ASSERT_TRUE(g_GuidanceRoute.Find(leg.tag));
    EXPECT_FALSE(g_ActivationPending);
    EXPECT_FALSE(leg.marks.altChanged);
    EXPECT_EQ(g_CrzWindUplinkState[kRight], UplinkState::None);
    EXPECT_THAT(g_FmcMessages[kLeft][MessageClass::Alerting], testing::Not(testing::Contains("CRZ WIND UPLINK READY")));

    // An altitude written to the active leg after EXEC reaches the guidance route on the next
    // pass, without another EXEC.
    leg.altType = AltType::At;
    leg.altUpper = 7000;
    RunExecutive();
    EXPECT_EQ(g_GuidanceRoute.First()->altUpper, 7000);
}

TEST_F(Fmc, ExecOnTheOtherCduMakesTheModifiedRouteTheOneThatIsFlown) {
    AddLeg("ALPHA", {1, 1});
    g_RouteActivated = true;
    BeginModification(kLeft);
    g_ModRoute.First()->name = "BRAVO";
    // The start of the route is stored apart from its legs, so it needs its own check that it
    // travels from the modified route to guidance.
    g_ModRoute.from.emplace().fix = {1, 0};
    Cdu("EXEC", kRight);

    EXPECT_EQ(g_ActiveRoute.First()->name, "BRAVO");
    EXPECT_EQ(g_GuidanceRoute.First()->name, "BRAVO");
    EXPECT_TRUE(g_GuidanceRoute.from);
    EXPECT_FALSE(Any(g_CduLampExec));
}

TEST_F(Fmc, PredictionsWaitForTheirDataAndFirstRun36TicksLater) {
    RouteLeg& leg = AddLeg("ALPHA", {1, 1});
    // Left over values. Without performance data a pass wipes both, so an old prediction is not
    // shown as if it were current. The leg has no altitude type here, unlike the one whose
    // altUpper of 7000 is kept in the test of the guidance route.
    leg.predAltitude = leg.altUpper = 9000;
    g_RouteActivated = true;
    RunExecutive();
    EXPECT_EQ(leg.predAltitude, kNoAltitude);
    EXPECT_EQ(leg.altUpper, kNoAltitude);

    EnterPerformanceData();
    g_InitialPassCountdown.Start(36);
    // Cleared so that a request from the setup cannot interfere with the count: 35 passes leave
    // the countdown running and the 36th ends it.
    g_PredictionRestartRequest = false;
    RunExecutive(35);
    EXPECT_FALSE(g_InitialPassCountdown.Idle());
    RunExecutive();
    EXPECT_TRUE(g_InitialPassCountdown.Idle());

    // With the data present and the countdown over, a request is taken up by the very next pass.
    RequestNewPredictions();
    RunExecutive();
    EXPECT_FALSE(g_PredictionRestartRequest);
}

TEST_F(Fmc, AHoldsLegsAreSizedOnceAtNoLessThanAMinuteAnd150Knots) {
    RouteLeg& leg = AddLeg("ALPHA", {1, 1});
    leg.kind = LegKind::Hold;
    // Half a minute is raised to one minute and the speed to 150 knots. With 60 knots of tailwind
    // that gives 210 knots for 1/60 hour, or 3.5 nm. The second pass, without wind, would give 2.5
    // nm, so 3.5 shows that the leg is sized once and then kept.
    leg.hold.emplace().legTime = 0.5;
    g_TailwindComponent = 60;
    RunExecutive();
    g_TailwindComponent = 0;
    RunExecutive();
    EXPECT_DOUBLE_EQ(leg.hold->legLength, 3.5);
}

TEST_F(Fmc, ATopOfClimbThatIsNotAheadGoesAfter90Ticks) {
    // The aircraft sits exactly on the point, which therefore does not count as ahead. The point
    // survives 89 passes and goes on the 90th.
    g_PresentPosition = g_TopOfClimbPoint.position = {1, 1};
    g_FlightPhase = FlightPhase::Cruise;
    RunExecutive(89);
    EXPECT_TRUE(IsValidPosition(g_TopOfClimbPoint.position));
    RunExecutive();
    EXPECT_FALSE(IsValidPosition(g_TopOfClimbPoint.position));
}

TEST_F(Fmc, OnlyTheFixPagesThatAreFittedFollowTheAircraft) {
    g_Options.fixPage = FixPageStyle::Standard;
    // One degree of latitude away from the fix, which is 60 nm.
    g_PresentPosition = {1, 0};
    // All records are filled alike, so the one at index 2 stays without a distance because of the
    // Standard option and not for lack of a fix.
    for (FixInfoRecord& record : g_FixInfo) {
        record.fixName = "ALPHA";
        record.position = {0, 0};
    }
    RunExecutive(10);
    EXPECT_NEAR(g_FixInfo[1].distanceFromFix, 60, 0.01);
    EXPECT_EQ(g_FixInfo[2].distanceFromFix, kNoValue);
}

TEST_F(Fmc, AnOffsetIsDeletedWithItsStartWaypoint) {
    AddLeg("ALPHA", {1, 1});
    g_OffsetStartWaypoint.active = "ALPHA";
    // GONE is not in the route. An end waypoint that is missing is dropped silently; the message
    // comes only when the start waypoint has gone too.
    g_OffsetEndWaypoint.active = "GONE";
    RunExecutive();
    EXPECT_EQ(g_OffsetEndWaypoint.active, "");
    EXPECT_TRUE(g_FmcMessages[kRight][MessageClass::Advisory].empty());

    g_ActiveRoute.Clear();
    RunExecutive();
    EXPECT_THAT(g_FmcMessages[kRight][MessageClass::Advisory], testing::ElementsAre("OFFSET DELETED"));
}

TEST_F(Fmc, LiftOffTurnsTakeoffRefIntoClb) {
    Open(InitRefPage::TakeoffRef2);
    g_RefAirportIdent = "KAAA";
    Hold(Token::OnGround, 0);
    RunTicks(1);
    EXPECT_EQ(ShownPage(kLeft), PageFamily::Clb);
    EXPECT_EQ(g_RefAirportIdent, "");
}

TEST_F(Fmc, ThePathDeviationIsTakenFromTheStepThatTheAircraftIsIn) {
    Hold(Token::BaroAltitude, 12000);
    RunTicks(1);
    g_CruiseAltitude.active = 35000;
    RouteLeg& leg = AddLeg("ALPHA", {1, 1});
    const double toFixNm = DistanceToActiveWaypointNm();
    // Places four steps along the path, measured from the aircraft: three lie ahead and the last
    // is 3 nm behind, since distances count back from the fix. Their altitudes are 7300, 8500,
    // 9700 and 10900 feet.
    for (double beyondAircraftNm : {-9.0, -5.0, -1.0, 3.0}) {
        PredictionPoint& step = g_PredictionTable.emplace_back();
        step.tag = leg.tag;
        step.distanceFromFix = toFixNm + beyondAircraftNm;
        step.altitude = 10000 + 300 * beyondAircraftNm;
        step.pathAngle = -3;
    }
    // The aircraft is between the steps at index 3 and 2. From 9700 feet, 1 nm ahead, the path
    // rises backwards at 3 degrees, or 318 feet per nm, so it is at 10018 here and the deviation
    // is 1982. A straight line between the two steps would give 10000, so the test also shows that
    // the step's own angle is used.
    EXPECT_NEAR(ComputeVnavPathDeviation(), 12000 - (9700 + 318), 0.1);
    EXPECT_EQ(g_VnavPathPointIndex, 2);

    // The path is never taken as higher than the cruise altitude, so 12000 is compared with 9000.
    g_CruiseAltitude.active = 9000;
    EXPECT_EQ(ComputeVnavPathDeviation(), 3000);

    // In a hold the altitude of the last step, 10900, is used as it stands, without the angle and
    // without the limit of the cruise altitude.
    leg.kind = LegKind::Hold;
    EXPECT_EQ(ComputeVnavPathDeviation(), 12000 - 10900);
    EXPECT_EQ(g_VnavPathPointIndex, 3);
}

} // namespace
