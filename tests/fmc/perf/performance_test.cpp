/*
 * Checks the FMC's performance figures, its radio tuning and RNP, the maintenance and IRS display
 * tests, and the pushback's turn. A test starts the simulated cockpit on the ground or in flight,
 * writes the global state that the code reads, then either runs ticks or calls one function
 * directly, and looks at the globals, the returned value or the events sent to the simulator.
 * Direct calls leave no other tick work between setup and result. Within a test the state is
 * carried on from step to step, so moving a block changes what the later expectations mean.
 */
#include "common/bisect.h"
#include "fmc/perf/alternates.h"
#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/n1_limits.h"
#include "fmc/perf/one_second_timer.h"
#include "fmc/perf/pushback.h"
#include "fmc/perf/radio_tuning.h"
#include "fmc/perf/reference_speeds.h"
#include "fmc/perf/target_speed.h"
#include "panels/irs.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/cdu/page.h"
#include "state/core/aircraft_position.h"
#include "state/core/nearby.h"
#include "state/pages/bite_tests.h"
#include "state/pages/perf_factors.h"
#include "state/pages/pushback.h"
#include "state/panels/control_stand.h"
#include "state/panels/irs.h"
#include "state/perf/alternates.h"
#include "state/perf/climb.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/cruise.h"
#include "state/perf/descent.h"
#include "state/perf/ground_tests.h"
#include "state/perf/nav_tuning.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/perf/rnp.h"
#include "state/perf/rta.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"
#include "state/sim/key_events.h"
#include "state/sim/tokens.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "state/vc/exterior.h"
#include "tests/support/cockpit.h"

namespace {

using enum SpeedReason;
using testing::ElementsAre;
using testing::FieldsAre;

class Performance : public Cockpit {
protected:
    // 60 t, at which VREF 40 is 135 kt.
    void EnterPerfInit() {
        // The entered 10000 kg of fuel and 50000 kg without fuel make up the 60 t. The two ticks
        // at the end let the figures derived from these entries, such as the ECON speeds and
        // takeoff speeds, be worked out before a test reads them.
        g_FuelFromSensors.active = false;
        g_FmcFuel.active = 10000;
        g_ZeroFuelWeight.active = 50000;
        g_CostIndex.active = 40;
        g_CruiseAltitude.active = 35000;
        RunTicks(2);
    }

    // Weight and cruise altitude are passed as fixed numbers that match EnterPerfInit, so a test
    // that changes those entries must change them here too. The speed limits, modes, route, flaps
    // and MCP still come from the globals.
    static TargetSpeed Target(FlightPhase phase, double altitudeFt, SpeedPurpose purpose = SpeedPurpose::Guidance) {
        return ComputeTargetSpeed({purpose, phase, 60000, {altitudeFt}, altitudeFt, nullptr, 35000});
    }
};

TEST_F(Performance, TheTargetSpeedFollowsTheFlightFromClimbToLanding) {
    using enum FlightPhase;
    StartInFlight(8000, 250);
    EnterPerfInit();
    g_GearPosition.Fill(0);
    // With the window closed the FMC chooses the speed; the end of this test opens it and gets the
    // MCP's speed instead.
    g_McpSpeedWindowOpen = false;

    EXPECT_THAT(Target(Climb, 1000), FieldsAre(120, ClimbTakeoffSpeed));
    EXPECT_THAT(Target(Climb, 8000), FieldsAre(250, ClimbRestrictionFromCas));
    EXPECT_THAT(Target(Climb, 15000), FieldsAre(298, ClimbEconCas));
    EXPECT_THAT(Target(Climb, 34000), FieldsAre(g_EconMach.active, ClimbEconMach));
    EXPECT_THAT(Target(Cruise, 35000), FieldsAre(g_EconMach.active, CruiseEcon));
    EXPECT_THAT(Target(Descent, 20000), FieldsAre(285, DescentEconCas));
    EXPECT_THAT(Target(Descent, 12000), FieldsAre(240, DescentRestrictionFromCas));
    // At the same 12000 ft guidance is already held to 240 kt while a prediction still has the
    // ECON 285 kt, so the purpose must be passed on and not left to its default.
    EXPECT_THAT(Target(Descent, 12000, SpeedPurpose::Prediction), FieldsAre(285, DescentEconCas));
    EXPECT_THAT(Target(Descent, 1500), FieldsAre(140, ApproachFromCas));
    EXPECT_THAT(Target(Descent, 1500, SpeedPurpose::Prediction), FieldsAre(160, ApproachFromCas));

    // Guidance reads the active values: the ECON 298 kt of before is cut to the new limit of 290.
    // The page view reads the pending entry and shows its 330 kt, although that is above the
    // active limit.
    g_SpeedLimits.active[LegPhase::Climb].max.cas = 290;
    g_ClbModPending = true;
    g_ClimbSpeedMode.mod = ClimbSpeedMode::SelectedCas;
    g_ClimbSelectedCas.mod = 330;
    EXPECT_THAT(Target(Climb, 15000), FieldsAre(290, ClimbEconCas));
    EXPECT_THAT(Target(Climb, 15000, SpeedPurpose::PageView), FieldsAre(330, ClimbSelectedCas));

    RouteLeg& leg = g_ActiveRoute.Append({});
    leg.hasSpeed = true;
    leg.speedKnots = 190;
    EXPECT_THAT(Target(Climb, 15000), FieldsAre(190, ClimbConstraintCas));
    leg.phase = LegPhase::Descent;
    // The speed for the flaps is a floor under the constraint: with the flaps still up it is 205
    // kt, which wins over the leg's 190. With flaps 15 it is only 155 kt, so 190 holds until the
    // route is cleared.
    EXPECT_THAT(Target(Descent, 15000), FieldsAre(205, DescentFlapsOrGear));
    g_FlapLever = FlapDetent::Flaps15;
    EXPECT_THAT(Target(Descent, 5000), FieldsAre(190, DescentConstraintCas));
    g_ActiveRoute.Clear();
    EXPECT_THAT(Target(Descent, 5000), FieldsAre(155, DescentFlapsOrGear));
    EXPECT_THAT(Target(Climb, 5000), FieldsAre(195, ClimbPlacard));

    // The flaps are still at 15 here, yet the MCP's 170 kt comes through unchanged, with its own
    // reason.
    g_McpSpeedWindowOpen = g_AutothrottleArmed = true;
    g_McpSpeed = 170;
    EXPECT_THAT(Target(Cruise, 35000), FieldsAre(170, CruiseMcp));
}

// An RTA speed keeps within PERF LIMITS as its window times them: of a bound's CAS and Mach, the slower at the altitude
// is the maximum and the faster the minimum.
TEST_F(Performance, TheRtaSpeedKeepsWithinTheLimitsThatTimeItsWindow) {
    using enum FlightPhase;
    StartInFlight(25000, 280);
    EnterPerfInit();
    g_GearPosition.Fill(0);
    g_McpSpeedWindowOpen = false;
    g_ClimbSpeedMode.active = ClimbSpeedMode::Rta;
    g_CruisePageMode.active = CruisePageMode::Level;
    g_CruiseSpeedMode.active = CruiseSpeedMode::Rta;
    g_DescentSpeedMode.active = DescentSpeedMode::Rta;

    // The RTA speed goes in as a true airspeed and the result is compared as CAS, so that bounds
    // given in knots and in Mach can share one column. Requests of 600 and 150 kt lie outside the
    // limits and must come back as a bound; 420 and 300 kt lie inside and must come back as asked.
    const struct {
        FlightPhase phase;
        double altitudeFt;
        double rtaTasKt;
        double targetCasKt; // or its Mach
        SpeedReason reason;
    } kCases[] = {
        {Cruise, 25000, 600, 340, CruiseRta}, // 340 kt rather than Mach .82
        {Cruise, 37000, 600, MachToCas(0.82, {37000}), CruiseRta},
        {Cruise, 25000, 420, TasToCas(420, {25000}), CruiseRta}, // within the limits, as asked
        {Cruise, 37000, 150, MachToCas(0.4, {37000}), CruiseRta},
        {Climb, 12000, 150, MachToCas(0.4, {12000}), ClimbRta}, // Mach .40 rather than 100 kt
        {Climb, 20000, 600, 340, ClimbRta},
        {Descent, 30000, 600, MachToCas(0.82, {30000}), DescentRta}, // Mach .82 rather than 340 kt
        {Descent, 20000, 300, TasToCas(300, {20000}), DescentRta},
    };
    for (const auto& [phase, altitudeFt, rtaTasKt, targetCasKt, reason] : kCases) {
        SCOPED_TRACE(std::to_string(altitudeFt) + " ft at " + std::to_string(rtaTasKt) + " kt");
        g_RtaTargetSpeed.active = rtaTasKt;
        const TargetSpeed target = Target(phase, altitudeFt);
        EXPECT_EQ(target.reason, reason);
        EXPECT_NEAR(SpeedAsCas(target.speed, {altitudeFt}), targetCasKt, 1.5);
        // The unit depends on the phase and not on the bound that decided: the descent at 30000 ft
        // is limited by Mach .82 but still gets its speed in knots.
        EXPECT_EQ(IsMachSpeed(target.speed), phase == Cruise);
    }
}

// Where the CAS reaches the Mach number, for the climb's speeds and for the descent's, each time they change.
TEST(CrossoverAltitude, FollowsTheEconSpeeds) {
    g_GrossWeight.active = 60000;
    g_CostIndex.active = 40;
    g_CruiseAltitude.active = 35000;
    // The Mach number of a fixed CAS grows with altitude, so the condition holds below the
    // crossover and fails above it. The results are compared for exact equality, so the range of 0
    // to 50000 ft and the form of the condition must agree with what CrossoverAltitude uses.
    const auto fresh = [](int casKt, double mach) {
        return Bisect(0, 50000, [&](double altitudeFt) { return mach > CasToMach(casKt, {altitudeFt}); });
    };
    // From one pair to the next the Mach alone changes, then the CAS alone, then neither, then
    // both. Nesting the loops varies the descent's speeds while the climb's stand still, so a
    // result kept from older speeds or from the other phase would be noticed.
    const std::pair<int, double> speeds[] = {{280, 0.76}, {280, 0.78}, {300, 0.78}, {300, 0.78}, {250, 0.7}};
    for (const auto& [climbKt, climbMach] : speeds) {
        for (const auto& [descentKt, descentMach] : speeds) {
            g_EconCas.active = climbKt;
            g_EconMach.active = climbMach;
            g_EconDescentCas.active = descentKt;
            g_EconDescentMach.active = descentMach;
            EXPECT_EQ(CrossoverAltitude(LegPhase::Climb), fresh(climbKt, climbMach));
            EXPECT_EQ(CrossoverAltitude(LegPhase::Descent), fresh(descentKt, descentMach));
        }
    }
    // Without a valid cost index the answer is a fixed 26000 ft, whatever ECON speeds are left
    // from the loop.
    g_CostIndex.active = -1;
    EXPECT_EQ(CrossoverAltitude(LegPhase::Climb), 26000);
}

TEST_F(Performance, DeratesAndAnAssumedTemperatureLowerTheTakeoffLimit) {
    StartWithEnginesRunning();
    // Taken before any derate is selected, as the reference for both reductions below.
    const double full = g_N1LimitEngine[Side::Left];
    EXPECT_EQ(g_N1LimitModeCode, N1LimitModeCode::Takeoff);

    g_TakeoffThrustSelection = TakeoffThrust::Derate1;
    RunTicks(1);
    EXPECT_NEAR(g_N1LimitEngine[Side::Left], full - 3, 1e-6);
    // The assumed temperature comes on top of the derate: the limit goes from 3 below full to more
    // than 5 below, and the mode code now names the reduced takeoff.
    g_AssumedTemperature = 50;
    RunTicks(1);
    EXPECT_EQ(g_N1LimitModeCode, N1LimitModeCode::ReducedTakeoff1);
    EXPECT_LT(g_N1LimitEngine[Side::Left], full - 5);
    EXPECT_TRUE(IsAssumedTemperatureAllowed(30, 0, 15));
    EXPECT_FALSE(IsAssumedTemperatureAllowed(66, 0, 15));

    g_ClimbThrustSelection = ClimbThrust::Derate1;
    EXPECT_EQ(ClimbDerateN1(12500), 1.5);
}

TEST_F(Performance, TakeoffSpeedsFollowTheWeightUntilTheyAreEntered) {
    options.engineBump = 0;
    StartWithEnginesRunning();
    g_TakeoffFlaps = 5;
    g_TakeoffSpeed[VSpeed::V1] = 111;
    // The flag has to be set before the ticks of EnterPerfInit, because the computation leaves
    // only speeds marked as entered alone. V1 therefore stays at 111 while V2 is computed, to
    // about 135.7 kt.
    g_TakeoffSpeedEntered[VSpeed::V1] = true;
    EnterPerfInit();
    EXPECT_EQ(g_TakeoffSpeed[VSpeed::V1], 111);
    EXPECT_NEAR(g_TakeoffSpeed[VSpeed::V2], 148 * 0.96 * 149 / 156, 1);

    // The bump was switched off in the options before the start, so this selection falls back to
    // full thrust within a tick. The change still drops the mark on the entered V1.
    g_TakeoffThrustSelection = TakeoffThrust::Bump;
    RunTicks(1);
    EXPECT_EQ(g_TakeoffThrustSelection, TakeoffThrust::Full);
    EXPECT_FALSE(g_TakeoffSpeedEntered[VSpeed::V1]);
}

TEST_F(Performance, AnAircraftThatCannotClimbIsToldSo) {
    StartInFlight(8000, 250);
    EnterPerfInit();
    EXPECT_GT(SearchMaxAltitude(50000, 210, AltitudeLimit::Maximum, true), 15000);
    // Asking for such a climb rate on one engine leaves the heavy aircraft no altitude that meets
    // it. The search then answers with 10000 ft, not with an error value.
    g_MinClimbRateEngineOut = 2000;
    EXPECT_EQ(SearchMaxAltitude(85000, 340, AltitudeLimit::Maximum, true), 10000);
    EXPECT_GE(MaxAngleClimbSpeed(), 200);
    // With so little thrust no speed will do, and here the answer is 0, which callers must tell
    // apart from a real speed.
    g_N1LimitEngine.Fill(30);
    EXPECT_EQ(MaxAngleClimbSpeed(), 0);
}

TEST_F(Performance, AnAlternateViaTheDestinationIsDirectWithoutARoute) {
    Start();
    EnterPerfInit();
    g_PresentPosition = {0, 0};
    // The reference is bound to the array's own element, so each computation below shows through
    // it. The alternate lies 3 degrees of latitude away, at 60 nm a degree: 180 nm, for which some
    // 1000 of the 10000 kg are burnt.
    AlternateEntry& entry = g_AlternateDestinations[0] = {"KBBB", {3, 0}, true};
    ComputeAlternateDestinations();
    EXPECT_NEAR(entry.distanceToGo, 180, 0.1);
    EXPECT_NEAR(entry.fuelAtArrival, 9000, 400);
    EXPECT_EQ(g_AlternateDestinations[1].timeEnRoute, kNoValue);

    // The route now ends at 2 degrees north, which leaves one degree, or 60 nm, from there to the
    // alternate.
    g_ActiveRoute.Append({}).fix = {2, 0};
    ComputeAlternateDestinations();
    EXPECT_NEAR(entry.distanceToGo, 60, 0.1);
}

TEST_F(Performance, RnpIsOceanicOnlyAwayFromNavaids) {
    StartInFlight(35000, 250);
    Flight().groundElevationFt = 0;
    RunTicks(1);
    g_FlightPhase = FlightPhase::Cruise;
    g_PresentPosition = {0, 0};
    g_Anp = 3;
    // Called directly, so that the alert countdown moves by one step at most. An ANP of 3 is
    // within the oceanic 12 and the countdown stays full at 60; once a VOR 120 nm away brings the
    // RNP down to 2, the same ANP exceeds it and the count begins.
    FmcOneSecondTimer();
    EXPECT_EQ(g_Rnp, 12);
    EXPECT_EQ(g_RnpAlertCountdown, 60);

    g_NdLowNavaids = {{"ABC", "VOR", {2, 0}, "113.10"}};
    FmcOneSecondTimer();
    EXPECT_EQ(g_Rnp, 2);
    EXPECT_EQ(g_RnpAlertCountdown, 59);
}

TEST_F(Performance, TheFmcTunesTheNearestVorOrTheNavaidOfTheLeg) {
    Start();
    g_Options.autoRadioTuning = 1;
    g_PresentPosition = {0, 0};
    // Three stations are nearer than NEA but may not be chosen: 109.30 is a localizer frequency,
    // NON has none, and 121.50 lies outside the VOR band. NEA's 109.20 is sent as BCD without its
    // leading 1, hence 0x0920.
    g_NdHighNavaids = {{"LOC", "VOR", {0.1, 0}, "109.30"},
                       {"FAR", "VOR", {2, 0}, "113.10"},
                       {"NEA", "VORD", {1, 0}, "109.20"},
                       {"NON", "VOR", {0.2, 0}, ""},
                       {"COM", "VOR", {0.3, 0}, "121.50"}};
    TakeSentEvents();
    AutoTuneRadios();
    EXPECT_THAT(TakeSent(KeyEvent::Nav1Set), ElementsAre(0x0920));

    g_FmcLnavSelected = g_RouteActivated = true;
    RouteLeg& arc = g_ActiveRoute.Append({});
    arc.pathType = PathType::DmeArc;
    for (const char* frequency : {"385", "350.5", "1234.5", "35"}) {
        arc.refNavaid = frequency;
        AutoTuneRadios();
    }
    // The frequency is sent as BCD with the thousands of kHz in the top digit and the tenths in
    // the fifth from the left: 350.5 becomes 0x03505000 and 1234.5 becomes 0x12345000. The
    // two-digit "35" sends nothing, so four frequencies give three events.
    EXPECT_THAT(TakeSent(KeyEvent::Adf1Set), ElementsAre(0x385 << 16, 0x3505 << 12, 0x12345 << 12));
}

// At a retune a receiver comes to the nearest VOR that the other receiver does not hold, and stays on it when it is
// there already.
TEST_F(Performance, AReceiverStaysOnTheNearestVorThatTheOtherDoesNotHold) {
    constexpr int kOne = 0x1310, kTwo = 0x1430, kSix = 0x1640;
    Start();
    g_Options.autoRadioTuning = 1;
    g_PresentPosition = {0, 0};
    // The farthest station stands first, so taking the first of the list instead of the nearest
    // would fail.
    g_NdHighNavaids = {
        {"SIX", "VOR", {6, 0}, "116.40"}, {"ONE", "VOR", {1, 0}, "113.10"}, {"TWO", "VOR", {2, 0}, "114.30"}};
    const struct {
        int nav1, nav2;
        Side searching;
        // In the last case ONE is nearest but held by NAV 1, so NAV 2 leaves SIX for TWO. In the
        // first two each receiver already has the nearest one left to it and nothing is sent.
        std::vector<host::SentEvent> sent;
    } cases[] = {{kOne, kTwo, Side::Left, {}},
                 {kOne, kTwo, Side::Right, {}},
                 {kSix, kTwo, Side::Left, {{KeyEvent::Nav1Set, kOne}}},
                 {kOne, kSix, Side::Right, {{KeyEvent::Nav2Set, kTwo}}}};
    for (const auto& [nav1, nav2, searching, sent] : cases) {
        Sim(kNavFrequencyToken[Side::Left]).value = nav1;
        Sim(kNavFrequencyToken[Side::Right]).value = nav2;
        g_NavRetuneTimer.Fill(100);
        g_NavRetuneRequest.Fill(false);
        g_NavRetuneRequest[searching] = true;
        TakeSentEvents();
        AutoTuneRadios();
        // The request is used up even when the receiver stays where it is; otherwise the search
        // would be repeated.
        EXPECT_FALSE(g_NavRetuneRequest[searching]);
        EXPECT_EQ(TakeSentEvents(), sent) << nav1 << ' ' << nav2 << ' ' << Index(searching);
    }
}

TEST_F(Performance, MaintenanceTestsRunWhileTheirPageIsShown) {
    StartWithEnginesRunning();
    ShowPage(Side::Left, InitRefPage::IrGroundTest1);
    // 270 ticks are 15 seconds at 18 ticks a second. The test values come up when about 90 are
    // left, and the 30 seconds run below outlast the whole countdown.
    g_IrGroundTestCountdown[Side::Left].Start(270);
    EXPECT_EQ(RunUntil([] { return g_IrsTestPhase[Side::Left] == AdiruTestPhase::ValuesShown; }), 181);
    RunSeconds(30);
    EXPECT_EQ(g_IrsTestPhase[Side::Left], AdiruTestPhase::ValuesShown); // held for as long as the page is shown

    // Leaving the page ends the IRS test, while the page now shown runs a self-test of its own.
    ShowPage(Side::Left, InitRefPage::FmcsFixedOutputs);
    EXPECT_EQ(RunUntil([] { return g_CduSelfTestPhase == SelfTestPhase::Climb; }), 20);
    EXPECT_EQ(g_IrsTestPhase[Side::Left], AdiruTestPhase::Idle);
}

class IrsDisplayTest : public Performance {
protected:
    void SetUp() override {
        Performance::SetUp();
        StartWithEnginesRunning();
    }

    // A click on TEST: it springs back a few ticks after it is let go.
    void ClickTest(Side unit) {
        if (g_IrsSysDisplay != unit) IrsSysDisplaySwitchToggle();
        g_IrsState[unit] = IrsState::Aligning; // so that a position may be typed
        g_IrsDisplaySelector.position = IrsDisplayPosition::TrackAndSpeed;
        IrsDisplaySelectorTurn(Step::Back, kMousePress);
        IrsDisplaySelectorTurn(Step::Back, kMouseRelease);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(g_IrsDisplaySelector.position, IrsDisplayPosition::Test);
    }
};

// The test goes on after TEST has sprung back: the lamps and segments first, then the flags, then the test values for
// the last five seconds, and then the unit's own values again.
TEST_F(IrsDisplayTest, AClickOnTestRunsTheWholeTest) {
    for (Side unit : kSides) {
        ClickTest(unit);
        // Ten ticks are enough for the switch to spring back while the test is still starting.
        // With the 27 and 144 that follow, the values appear after 181 ticks, as in the
        // maintenance test, and stay for 90, which is five seconds.
        RunTicks(10);
        EXPECT_NE(g_IrsDisplaySelector.position, IrsDisplayPosition::Test);
        EXPECT_EQ(g_IrsTestPhase[unit], AdiruTestPhase::Starting);
        EXPECT_EQ(RunUntil([unit] { return g_IrsTestPhase[unit] == AdiruTestPhase::FlagsShown; }), 27);
        EXPECT_EQ(RunUntil([unit] { return g_IrsTestPhase[unit] == AdiruTestPhase::ValuesShown; }), 144);
        EXPECT_EQ(g_AirDataTestPhase[unit], AdiruTestPhase::ValuesShown);
        EXPECT_EQ(RunUntil([unit] { return g_IrsTestPhase[unit] == AdiruTestPhase::Idle; }), 90);
        EXPECT_EQ(g_AirDataTestPhase[unit], AdiruTestPhase::Idle);
        EXPECT_EQ(g_IrsTestPhase[Other(unit)], AdiruTestPhase::Idle);
    }
}

// A position typed on the keypad ends it; the right unit's test only once the longitude is typed.
TEST_F(IrsDisplayTest, TypingAPositionEndsIt) {
    const struct {
        Side unit;
        int key;
        bool ends;
    } cases[] = {{Side::Left, 2, true}, {Side::Left, 4, true}, {Side::Right, 2, false}, {Side::Right, 6, true}};
    for (const auto& [unit, key, ends] : cases) {
        ClickTest(unit);
        // After 100 ticks the test is between its flags at 37 and its values at 181, so a test
        // that is not ended must still show the flags.
        RunTicks(100);
        IrsDigitKey(key);
        ASSERT_NE(g_IrsOpenEntry, IrsEntry::None);
        RunTicks(1);
        const AdiruTestPhase phase = ends ? AdiruTestPhase::Idle : AdiruTestPhase::FlagsShown;
        EXPECT_EQ(g_IrsTestPhase[unit], phase) << Index(unit) << " " << key;
        EXPECT_EQ(g_AirDataTestPhase[unit], phase) << Index(unit) << " " << key;
        // Longer than a whole test of about 15 seconds, so that one left running by its case is
        // over before the next click.
        RunSeconds(20);
    }
}

TEST_F(Performance, ThePushbackTurnsEarlyByItsLead) {
    Start();
    g_PushbackState = PushbackState::Straight;
    g_PushbackTurn = PushbackTurn::Left;
    g_PushbackLength = 15;
    g_PushbackStart = {0, 0};
    for (double metres : {3.4, 3.6}) {
        // Metres to degrees of latitude, by 1852 m to the nautical mile and 60 nm to the degree.
        // Of a length of 15 the turn is due after 3.5, that is 11.5 early. The state is not set
        // back between the passes, so the distance that must not yet turn comes first.
        g_AircraftPosition = {metres / 1852 / 60, 0};
        GuidePushback();
        EXPECT_EQ(TakeSent(KeyEvent::PushbackLeft).size(), metres > 3.5);
    }
}

} // namespace
