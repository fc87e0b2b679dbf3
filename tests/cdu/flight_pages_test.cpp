#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "autoflight/monitors/vertical_bearing.h"
#include "common/text.h"
#include "fmc/perf/target_speed.h"
#include "fmc/route/editing.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/vnav.h"
#include "state/core/aircraft_position.h"
#include "state/nav/wind.h"
#include "state/pages/nav_options.h"
#include "state/perf/climb.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/cruise.h"
#include "state/perf/nav_tuning.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/perf/profile.h"
#include "state/perf/rnp.h"
#include "state/perf/rta.h"
#include "state/perf/thrust.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "tests/support/cdu.h"
#include "tests/support/predictions.h"
#include "tests/support/routes.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr char kInvalid[] = "INVALID ENTRY";

// Predictions do not follow from an entry by themselves here: a test calls Predict when the page
// is to show what a change has done to them.
class InFlightPages : public WithPredictions<CduPages> {
protected:
    void EnterPerfInit(int cruiseFt = 35000) {
        EnterPerfData({.fuelKg = 10000, .zeroFuelWeightKg = 50000, .cruiseFt = cruiseFt});
    }

    void PrepareUsualFlight() {
        StartWithEnginesRunning();
        EnterPerfInit();
        LoadUsualRoute();
        Predict();
    }

    // Clean and in VNAV, with waypoints 100 and 900 nm due north.
    void FlyAt(double altitudeFt, FlightPhase phase, int cruiseFt = 35000) {
        StartInFlight(altitudeFt, 260);
        // Held still, so that distances, times and speeds stay comparable from one key press to
        // the next.
        Flight().frozen = true;
        EnterPerfInit(cruiseFt);
        g_ActiveRoute.Append(NewWaypointLeg("NEAR", DestinationPoint(g_AircraftPosition, 0, 100)));
        g_ActiveRoute.Append(NewWaypointLeg("FAR", DestinationPoint(g_AircraftPosition, 0, 900)));
        ActivateRoute();
        // Written after the route is activated and before the prediction, so that the prediction
        // is made for this phase.
        g_FlightPhase = phase;
        Predict();
    }

    // What guidance would fly now, from the active data: a CAS in knots, or a Mach number when the
    // value is below 1.
    static double FlownSpeed() {
        return ComputeTargetSpeed(PresentSpeedQuery(SpeedPurpose::Guidance, g_FlightPhase)).speed;
    }

    // The scratchpad is cleared at the end, so that the last refusal does not stand in the way of
    // the keys that follow.
    void ExpectRejected(const std::string& key, std::initializer_list<const char*> entries) {
        for (const char* entry : entries) EXPECT_EQ(Enter(entry, key), kInvalid) << entry;
        ClearScratchpad();
    }
};

TEST_F(InFlightPages, WithoutRouteOrWeightsNoPageShowsAMarkerValue) {
    StartInFlight(8000, 250);
    for (FlightPhase phase : kValuesOf<FlightPhase>) {
        g_FlightPhase = phase;
        for (PageId page :
             std::initializer_list<PageId>{PageFamily::Clb, PageFamily::Crz, DesPage::Des, DesPage::Forecasts,
                                           ProgPage::Progress1, ProgPage::Progress2, ProgPage::Rta, ProgPage::Rnp}) {
            Open(page);
            EXPECT_NE(Title(), "");
            for (int row = 0; row <= 12; ++row) {
                // Looks for numbers that stand for no value, or come from reckoning with one: nan,
                // inf, -1000, -1 and a negative zero.
                EXPECT_THAT(Row(row), testing::Not(testing::ContainsRegex("nan|inf|-1000|-1[ /]|-0\\.0|-0$")));
            }
        }
    }
    g_FlightPhase = FlightPhase::Climb;
    Open(PageFamily::Clb);
    EXPECT_EQ(Looks("1L"), "XXXXX");
    EXPECT_EQ(Data("2L") + Label("3L"), "");
    Open(DesPage::Des);
    EXPECT_EQ(Data("3R"), "-----/-----");
}

TEST_F(InFlightPages, EachClimbModeGoesThroughModEraseAndExec) {
    FlyAt(15000, FlightPhase::Climb);
    Cdu("CLB");
    EXPECT_EQ(Title(), "ACT ECON CLB");
    EXPECT_THAT(Data("2L"), StartsWith("298/."));
    // Only the CAS half, the one being flown, carries the M look; the Mach half is plain.
    EXPECT_EQ(Looks("2L"), "MMMWWWWW");
    // Numbers out of range, and also the wrong order: in the climb the CAS comes first, so .78/280
    // is refused.
    ExpectRejected("2L", {"109", "336", ".24", ".81", ".78/280", "/", "300/.9", "DELETE"});

    EXPECT_EQ(Enter("280", "2L"), "");
    EXPECT_EQ(Title(), "MOD 280KT CLB");
    EXPECT_EQ(Looks("2L"), "RRR");
    // The title already shows the change, but until EXEC guidance keeps the 298 of the active
    // climb.
    EXPECT_EQ(FlownSpeed(), 298);
    Cdu("6R");
    EXPECT_EQ(Title(), "ACT ECON CLB");

    // Each step starts from what the one before it left active. With a slash the other half is
    // kept, so /.78 leaves the CAS of 298 in command, while .55 alone makes the climb a Mach
    // climb. Speeds below 1 are Mach numbers.
    const struct {
        const char* keys;
        const char* title;
        double speed;
    } steps[] = {
        {"'/.78' 2L", "ACT 298KT CLB", 298}, {"'310/' 2L", "ACT 310KT CLB", 310},
        {"'.55' 2L", "ACT M.550 CLB", 0.55}, {"'300/' 2L", "ACT 300KT CLB", 300},
        {"4L", "ACT ECON CLB", 298},         {"5R '250' 2L", "ACT ENG OUT CLB", 250},
    };
    for (const auto& step : steps) {
        ClearScratchpad();
        Cdu(std::string(step.keys) + " EXEC");
        EXPECT_EQ(Title(), step.title);
        EXPECT_EQ(FlownSpeed(), step.speed) << step.keys;
    }
    ExpectRejected("2L", {"250/.70"});
    Cdu("4R");
    EXPECT_EQ(Row(8), "<LT ENG OUT  RT ENG OUT>");
    EXPECT_EQ(Looks(8), "WWW WWW WWW  RRRRRRRRRRR");

    Cdu("5R 5L EXEC");
    EXPECT_EQ(Title(), "ACT MAX RATE CLB");
    // The speed is worked out by the FMC, so the page is compared with guidance and not with a
    // fixed number.
    EXPECT_EQ(Data("2L"), Format("%.0f", FlownSpeed()));
    Cdu("6L EXEC");
    EXPECT_EQ(Title(), "ACT MAX ANGLE CLB");
    EXPECT_EQ(Data("6L"), "");
}

TEST_F(InFlightPages, TheClimbRestrictionHoldsTheTargetUntilItIsDeleted) {
    FlyAt(8000, FlightPhase::Climb);
    Cdu("CLB");
    EXPECT_EQ(Title(), "ACT 250KT CLB");
    EXPECT_EQ(Looks("3L"), "MMMMMMMMM");
    ExpectRejected("3L", {"/45100", "XYZ", "99999999999"});
    EXPECT_EQ(Enter("270/FL120", "3L"), "");
    // The altitude is shown in feet, although it was typed as a flight level.
    EXPECT_EQ(Data("3L"), "270/12000");
    Cdu("EXEC");
    EXPECT_EQ(FlownSpeed(), 270);

    // Once the restriction is deleted, an altitude may be entered without a speed, which then
    // stays dashed.
    Enter("DELETE", "3L");
    EXPECT_EQ(Data("3L"), "---/-----");
    Enter("/9000", "3L");
    EXPECT_EQ(Data("3L"), "---/9000");

    // The page shows the second of these two values first.
    g_N1LimitEngine = {91.1, 92.2};
    EXPECT_THAT(Row(8), EndsWith(" 92.2/ 91.1%"));
}

TEST_F(InFlightPages, ClimbShowsAndDeletesTheNextConstraint) {
    PrepareUsualFlight();
    RouteLeg& first = *g_ActiveRoute.First();
    Cdu("CLB");
    first.altType = AltType::Window;
    first.altLower = 19000;
    first.altUpper = 21000;
    // 120 ft below the window's floor of 19000, which the page reports as 120LO. At 18950 the miss
    // is 50 ft, and the field stays blank.
    first.predAltitude = 18880;
    first.hasSpeed = true;
    first.speedUnit = SpeedUnit::Knots;
    first.speedKnots = 250;
    EXPECT_EQ(Row(2), "FL350   250/FL190AFL210B");
    EXPECT_EQ(Data("3R"), "120LO");
    first.predAltitude = 18950;
    EXPECT_EQ(Data("3R"), "");

    // The word stays in the scratchpad although the deletion is made. It is made in the modified
    // route, and the active leg keeps its window until EXEC.
    EXPECT_EQ(Enter("DELETE", "1R"), "DELETE");
    EXPECT_EQ(g_ModRoute.First()->altType, AltType::None);
    EXPECT_EQ(first.altType, AltType::Window);

    EXPECT_EQ(Enter("DELETE", "1L"), "INVALID DELETE");
    // A level above the maximum is answered with that maximum and leaves nothing pending.
    EXPECT_EQ(Enter("FL450", "1L"), Format("MAX ALT FL%.0f", g_MaxAltitude / 100.0));
    EXPECT_FALSE(g_ClbModPending);
}

TEST_F(InFlightPages, CruiseTakesSpeedsAStepAndANewAltitude) {
    FlyAt(33000, FlightPhase::Cruise, 33000);
    Cdu("CRZ");
    EXPECT_EQ(Title(), "ACT ECON CRZ");
    EXPECT_THAT(Row(2), MatchesRegex("FL330  FL.../...   -----"));
    EXPECT_THAT(Row(6), MatchesRegex(" [789].\\../ [789].\\..%    355\u00B0/  0"));
    Cdu("6L EXEC");
    EXPECT_EQ(Title(), "ACT LRC CRZ");
    // The cruise takes a Mach number here and refuses a CAS, alone or as half of a pair.
    ExpectRejected("2L", {"280/.78", "280/"});
    Enter(".74", "2L");
    Cdu("EXEC");
    EXPECT_EQ(Title(), "ACT M.740 CRZ");
    EXPECT_EQ(FlownSpeed(), 0.74);

    Cdu("5R");
    EXPECT_EQ(Label("3L"), "CON N1");
    // A Mach beyond what one engine can hold brings a message, but the entry is taken all the
    // same.
    EXPECT_EQ(Enter(".80", "2L"), "UNABLE MACH .80");
    EXPECT_EQ(Data("2L"), ".800");
    Cdu("6R");

    // A step has to lead upwards: the present level and a lower one are both refused.
    ExpectRejected("1R", {"FL330", "320"});
    EXPECT_EQ(Enter("DELETE", "1R"), "DELETE");
    Enter("350", "1R");
    Cdu("EXEC");
    Predict();
    EXPECT_EQ(Data("1R"), "FL350");
    EXPECT_EQ(Label("2R"), "STEP POINT");

    Enter("350", "1L");
    Cdu("EXEC");
    // The mode is written directly, so the titles can be checked without flying the climb.
    g_CruisePageMode.active = CruisePageMode::Climb;
    EXPECT_EQ(Title(), "ACT ECON CRZ CLB");
    EXPECT_EQ(Data("1L"), "FL350");
    g_CruiseClimbSpeedMode.active = ClimbSpeedMode::MaxRate;
    EXPECT_EQ(Title(), "ACT MAX RAT CRZE CLB");
    g_CruisePageMode.active = CruisePageMode::Descent;
    // A restriction without a speed shows dashes, but still shows its altitude.
    g_DescentRestrictionSpeed.active = kNoValue;
    EXPECT_EQ(Data("3L"), "---/10000");
    EXPECT_EQ(Data("6L"), "<FORECAST");
}

// The passage is a time of day, and so is the clock: midnight comes between them now and then.
TEST_F(InFlightPages, AStepPointJustPassedShowsNowAlsoAcrossMidnight) {
    FlyAt(33000, FlightPhase::Cruise, 33000);
    Cdu("CRZ");
    // NOW lasts between four and six minutes after the passage. 43200 is 12:00 and 86340 is 23:59,
    // so 00:03 is four minutes later, where plain subtraction would give nearly a day backwards.
    const struct {
        int passedAt;
        int hour, minute;
        bool now;
    } cases[] = {{43200, 12, 4, true}, {43200, 12, 6, false}, {86340, 0, 3, true}, {86340, 0, 5, false}};
    for (const auto& each : cases) {
        Hold(Token::ZuluHour, each.hour);
        Hold(Token::ZuluMinute, each.minute);
        Hold(Token::ZuluSecond, 0);
        // The tick takes in the held clock first; the step point is written after it, just before
        // the page is read.
        RunTicks(1);
        g_StepClimbPoints.front().distanceFlown = kStepNowDistance;
        g_StepClimbPoints.front().time = each.passedAt;
        EXPECT_EQ(Data("2R") == "NOW", each.now) << each.hour << ":" << each.minute;
    }
}

TEST_F(InFlightPages, DescentTakesItsSpeedsAndStartsEarly) {
    FlyAt(35000, FlightPhase::Cruise);
    Cdu("DES");
    EXPECT_EQ(Title(), "ECON PATH DES");
    // The descent takes the Mach first, the reverse of the climb.
    ExpectRejected("2L", {"280/.78"});
    // The slash keeps the CAS half, so the planned 285 stays beside the new Mach.
    Enter(".70/", "2L");
    EXPECT_EQ(Data("2L"), ".700/285");
    EXPECT_EQ(Title(), "MOD M.700 PATH DES");
    Cdu("6R");
    EXPECT_EQ(Title(), "ECON PATH DES");

    Enter("230", "2L");
    Cdu("5R EXEC");
    EXPECT_EQ(Title(), "230KT SPD DES");
    EXPECT_EQ(Data("6R"), "DES NOW>");
    // With nothing pending, 6R is no longer the erase key but starts the descent, and the title
    // gains its ACT.
    Cdu("6R EXEC");
    EXPECT_EQ(Title(), "ACT 230KT SPD DES");
    EXPECT_EQ(FlownSpeed(), 230);
    // The speed gets the M look when it is the one that VNAV is flying.
    g_VnavTargetSpeed = 230;
    EXPECT_EQ(Looks("2L"), "MMM");
    // The field has four digits, so a larger deviation stops at 9999.
    g_VnavPathDeviation = 12000;
    EXPECT_EQ(Data("4L"), "9999HI");
    Open(PageFamily::Crz);
    EXPECT_EQ(Looks("1L"), "XXXXX");
}

// V/B is the angle from the aircraft, along the route, to the next altitude constraint, whether the aircraft is on the
// path or not, and V/S the rate that flies it at the present true airspeed.
TEST_F(InFlightPages, VerticalBearingAndSpeedLeadToTheNextAltitudeFromWhereTheAircraftIs) {
    // The distance is along the route, which runs due north through ALPHA, so it equals the
    // straight distance to GROVE.
    constexpr double kGroveNm = 26;
    constexpr double kFeetPerNm = 6076.12;
    StartInFlight(20000, 260);
    Flight().frozen = true;
    EnterPerfInit();
    g_ActiveRoute.Append(NewWaypointLeg("ALPHA", DestinationPoint(g_AircraftPosition, 0, 10)));
    RouteLeg grove = NewWaypointLeg("GROVE", DestinationPoint(g_AircraftPosition, 0, kGroveNm));
    grove.altType = AltType::At;
    grove.altUpper = 17000;
    g_ActiveRoute.Append(grove);
    g_ActiveRoute.Append(NewWaypointLeg("FAR", DestinationPoint(g_AircraftPosition, 0, 900)));
    ActivateRoute();
    g_FlightPhase = FlightPhase::Descent;
    Predict();
    // The legs are marked by hand after the prediction, which would leave the first of them in
    // cruise with the aircraft far from the top of descent.
    for (RouteLeg& leg : g_ActiveRoute) leg.phase = LegPhase::Descent;
    g_VnavPathAngle = -2.7; // the planned path under the aircraft, which these figures do not follow
    Cdu("DES");

    const auto expectRequired = [&] {
        RunTicks(1);
        // 3000 ft over 26 nm, or 157979 ft, is 1.1 degrees; from 23000 ft it is 6000 ft and 2.2
        // degrees.
        const double downDeg = std::atan((BaroAltitudeFt() - 17000) / (kGroveNm * kFeetPerNm)) * 180 / std::numbers::pi;
        // Speed of sound from the outside air temperature, times Mach. The sine gives the vertical
        // part in knots, and the divisor turns knots into feet per minute: one knot is about 101.
        const double trueAirspeedKt = std::sqrt(OutsideAirTemperatureC() + 273.15) * 38.967854 * Mach();
        const double fpm = trueAirspeedKt * std::sin(downDeg * std::numbers::pi / 180) / 0.00988120950323974;
        EXPECT_EQ(Row(8).substr(15), Format("%4.1f%5.0f", downDeg, fpm)) << BaroAltitudeFt();
        return downDeg;
    };
    EXPECT_NEAR(expectRequired(), 1.1, 0.05);
    Flight().altitudeFt += 3000;
    EXPECT_NEAR(expectRequired(), 2.2, 0.05);

    // A window leads to its top, the altitude that WPT/ALT shows; inside it, below that top, the figures read as a
    // climb to it.
    for (RouteLeg& leg : g_ActiveRoute) {
        if (leg.ident != "GROVE") continue;
        leg.altType = AltType::Window;
        leg.altLower = 12000;
    }
    EXPECT_NEAR(expectRequired(), 2.2, 0.05);
    EXPECT_EQ(Data("3R"), "GROVE/17000");
    // Down from 23000 to 16000 ft, 1000 below the top of the window, which gives -0.4 degrees.
    Flight().altitudeFt -= 7000;
    EXPECT_NEAR(expectRequired(), -0.4, 0.05);
    // Back to 23000 ft, which the 2.2 degrees of the next check need.
    Flight().altitudeFt += 7000;

    // Without the constraint GROVE still ends the descent, where it is crossed at 17000 ft.
    for (RouteLeg& leg : g_ActiveRoute) leg.altType = AltType::None;
    EXPECT_NEAR(expectRequired(), 2.2, 0.05);

    // Without a position of its own the FMC cannot tell how far the altitude is.
    g_PresentPosition = kNoPosition;
    // Only the bearing is worked out again, not a whole tick as elsewhere in this test, so that it
    // meets the position just cleared.
    UpdateVerticalBearing();
    EXPECT_EQ(Row(8).substr(15), " 0.0    0"); // level, and without a minus

    // With no leg left in descent, the planned path angle in front falls to zero along with the
    // other two figures.
    for (RouteLeg& leg : g_ActiveRoute) leg.phase = LegPhase::Cruise;
    RunTicks(1);
    EXPECT_EQ(Row(8).substr(11), " 0.0 0.0    0");
}

TEST_F(InFlightPages, ForecastsAreListedFromTheTopAndMarkedWhereChanged) {
    FlyAt(35000, FlightPhase::Cruise);
    Cdu("DES 6L");
    EXPECT_THAT(Data("2L"), MatchesRegex("[1-9]..FPM"));
    ExpectRejected("3L", {"24", "FL500", "50000"});
    EXPECT_EQ(Enter("DELETE", "3L"), "INVALID DELETE");
    // Three levels fill the list, whichever key they are entered at; each is sorted into its
    // place, the highest on top.
    for (const char* level : {"100", "FL240", "5000"}) EXPECT_EQ(Enter(level, "5L"), "");
    // A fourth level finds no room and stays in the scratchpad.
    EXPECT_EQ(Enter("300", "3L"), "300");
    ExpectRejected("3R", {"280/"});
    Enter("270/45", "3R");
    Enter("FL100/FL200", "1R");
    // Taken as a difference of temperature, so it is scaled without the offset of 32: -18 * 5 / 9
    // is -10 degrees C.
    Enter("-18F", "2R");
    Enter("DELETE", "5L");
    Cdu("EXEC");
    EXPECT_EQ(Row(2), "FL180        10000/FL200");
    EXPECT_THAT(Row(4), EndsWith("-10\u00B0C"));
    EXPECT_EQ(Row(6), "FL240         270\u00B0/ 45KT");
    EXPECT_EQ(Row(8), "10000         ---\u00B0/---KT");
    EXPECT_EQ(Row(10), "-----         ---\u00B0/---KT");

    // Of this entry only the speed shows as changed; the direction 361 does not.
    Enter("361/35", "3R");
    EXPECT_EQ(Looks(6), "WWWWW         WWWWW RRww");
    ExpectRejected("1L", {"450", "45000", "5", "DELETE"});
    ExpectRejected("1R", {"ABC/FL200"});
    ExpectRejected("2R", {"45"});
    Enter("50", "1L");
    Cdu("6R");
    // The level entered at 1L outlives the erase, while the pending wind is dropped and the active
    // one keeps its 45 kt.
    EXPECT_EQ(Data("1L"), "FL50");
    EXPECT_EQ(g_DescentForecasts.active[1].speed, 45);

    Hold(Token::Mach, 0);
    RunTicks(1);
    EXPECT_EQ(Data("2L"), "");

    Cdu("DES");
    // The level entered at 1L is now FL50, so 8000 ft lies above it and is written as a flight
    // level.
    Enter("240/8000", "3L");
    EXPECT_EQ(Data("3L"), "240/FL80");
}

// Up to the tropopause, and at it, the air of the idle descent cools with height.
TEST_F(InFlightPages, TheCabinRateAtTheTropopauseIsTheOneJustBelowIt) {
    FlyAt(35000, FlightPhase::Cruise);
    Cdu("DES 6L");
    // The simulator's altitude is held in metres, hence the division.
    const auto rateAt = [this](double altitudeFt) {
        Hold(Token::Altitude, altitudeFt / kRoundFeetPerMetre);
        RunTicks(1);
        return Data("2L");
    };
    const std::string below = rateAt(kTropopauseFt - 0.001);
    // The rate has to differ between the two sides, or agreeing with the lower one at the boundary
    // would prove nothing.
    ASSERT_NE(below, rateAt(kTropopauseFt + 0.001));
    EXPECT_EQ(rateAt(kTropopauseFt), below);
}

TEST_F(InFlightPages, AnRtaIsEnteredFlownAndJudgedAcrossMidnight) {
    FlyAt(35000, FlightPhase::Cruise);
    Cdu("CRZ 6R");
    EXPECT_EQ(Enter("DELETE", "1R"), "INVALID DELETE");
    // Without a waypoint a time has nothing to belong to, so it stays in the scratchpad.
    EXPECT_EQ(Enter("1230", "1R"), "1230");
    EXPECT_EQ(Enter("NONE", "1L"), "NOT IN FLIGHT PLAN");
    EXPECT_FALSE(g_CrzModPending);

    EXPECT_EQ(Enter("NEAR", "1L"), "");
    EXPECT_EQ(Title(), "MOD RTA PROGRESS 3/4");
    EXPECT_EQ(Data("2R"), "ON TIME");
    EXPECT_EQ(Data("4L"), "100NM");
    ExpectRejected("1R", {"2400", "123000AB"});
    // Half a minute is 30 seconds, which makes 45030 seconds of the day, and the B stays with the
    // time.
    Enter("1230.5B", "1R");
    EXPECT_EQ(Data("1R"), "1230:30ZB");
    // A waypoint whose display name is not its identifier is found again by its identifier.
    std::ranges::find(g_ActiveRoute, "NEAR", &RouteLeg::ident)->name = g_RtaWaypointName.mod = "NEAR01";
    // Deleting the time keeps the waypoint: the kind goes back to At and another time takes the
    // place of the typed one.
    Enter("DELETE", "1R");
    EXPECT_EQ(g_RtaTimeKind.mod, RtaTimeKind::At);
    EXPECT_NE(g_RtaTime.mod, 45030);
    Cdu("EXEC");
    EXPECT_EQ(Title(), "ACT RTA PROGRESS 3/4");
    EXPECT_EQ(Data("2L"), Format(".%.0f", FlownSpeed() * 1000));

    RouteLeg& leg = *g_ActiveRoute.First();
    // The correction carries the arrival past midnight: 1020 + 86000 - 86400 is 620, 20 seconds
    // after the required 600 and still on time. In the same way 1095 is 95 seconds late, and 6000
    // is 5000 seconds late, more than the 59:59 that can be shown.
    leg.etaCorrection = 86000;
    g_RtaTime.active = 600;
    const struct {
        RtaTimeKind kind;
        int eta;
        const char* shown;
    } cases[] = {{RtaTimeKind::At, 1020, " ON TIME"},        {RtaTimeKind::At, 1095, "LATE  01:35"},
                 {RtaTimeKind::At, 6000, "LATE  59:59"},     {RtaTimeKind::AtOrAfter, 955, "EARLY  00:45"},
                 {RtaTimeKind::AtOrAfter, 1045, " ON TIME"}, {RtaTimeKind::AtOrBefore, 955, " ON TIME"}};
    for (const auto& each : cases) {
        g_RtaTimeKind.active = each.kind;
        leg.eta = each.eta;
        EXPECT_THAT(Row(4), EndsWith(each.shown));
    }

    // The waypoint's altitude, not a restriction, takes the digits that the altitude has.
    g_TransitionAltitude.active = 4000;
    leg.altType = AltType::At;
    leg.altUpper = 5000;
    EXPECT_THAT(Row(8), HasSubstr(" FL50/"));
}

TEST_F(InFlightPages, AnRtaSpeedInALowCruiseReadsAsTheCasThatItIs) {
    FlyAt(9000, FlightPhase::Cruise, 9000);
    Cdu("CRZ 6R");
    Enter("NEAR", "1L");
    Cdu("EXEC");
    // Makes sure that the speed is a CAS; a Mach number in this cruise would be below 1.
    ASSERT_GT(FlownSpeed(), 1);
    EXPECT_EQ(Data("2L"), Format("%.0f", FlownSpeed()));
}

TEST_F(InFlightPages, ProgressAgreesWithLegsAndRteData) {
    FlyAt(35000, FlightPhase::Cruise);
    Open(LegsPage::Legs);
    // LEGS gives the length of each leg, 100 and then 800, while PROGRESS gives the distance still
    // to fly, 100 and 900.
    EXPECT_THAT(Row(1), HasSubstr("100NM"));
    EXPECT_THAT(Row(3), HasSubstr("800NM"));
    Open(LegsPage::RteData);
    const std::string nearLine = Row(2);
    const std::string farLine = Row(4);

    Open(ProgPage::Progress1);
    EXPECT_THAT(Row(4), MatchesRegex("NEAR      100 [0-9]{4}Z  .\\.."));
    EXPECT_THAT(Row(6), StartsWith("FAR       900"));
    // Characters 14 to 17 are the digits of the arrival time, which must be the same on both
    // pages.
    EXPECT_THAT(nearLine, HasSubstr(Row(4).substr(14, 4)));
    EXPECT_THAT(farLine, HasSubstr(Row(6).substr(14, 4)));

    g_StepClimbPoints[0].distanceFlown = kStepNowDistance;
    g_StepClimbPoints[0].time = ZuluSecondsOfDay() - 240;
    EXPECT_EQ(Data("5L"), "NOW");
    // Six minutes since the passage is too long for NOW, so the line goes on to the top of
    // descent.
    g_StepClimbPoints[0].time -= 120;
    g_TopOfDescentPoint.time = 60;
    g_TopOfDescentPoint.distanceFlown = 8;
    g_TopOfDescentPoint.position = DestinationPoint(g_AircraftPosition, 0, 12);
    EXPECT_THAT(Row(10), HasSubstr("Z/  10NM"));
}

// Above the transition altitude the FROM line writes the level with its leading zero, as the LEGS page does.
TEST_F(InFlightPages, TheFromLineWritesALowLevelInThreeDigits) {
    FlyAt(12000, FlightPhase::Climb);
    g_TransitionAltitude.active = 5000;
    RouteLeg passed = NewWaypointLeg("PAST", DestinationPoint(g_AircraftPosition, 180, 10));
    passed.altUpper = 7000;
    g_ActiveRoute.from = passed;
    Open(ProgPage::Progress1);
    EXPECT_THAT(Row(2), MatchesRegex("PAST +FL070 *"));
}

TEST_F(InFlightPages, DeviationsAreLimitedAndTheRnpIsEntered) {
    FlyAt(35000, FlightPhase::Cruise);
    Open(ProgPage::Progress2);
    // The signs differ in sense: a negative crosswind is shown as R, a negative cross-track
    // deviation as L.
    g_TailwindComponent = 150;
    g_CrosswindComponent = -7;
    g_CrossTrackDeviation = -120;
    EXPECT_EQ(Row(2), "99KT              R  7KT");
    EXPECT_EQ(Data("3L"), "L99.99NM");
    Open(ProgPage::Rnp);
    EXPECT_EQ(Data("3L"), "");
    g_TransitionAltitude.active = 4000;
    g_ActiveRoute.First()->altType = AltType::At;
    g_ActiveRoute.First()->altUpper = 5000;
    EXPECT_THAT(Row(2), EndsWith("/ FL50 "));

    // The figure in feet needs its slash: 250 alone is refused, as is a value of zero.
    ExpectRejected("2R", {"250", "0/"});
    Enter("250/", "2R");
    Enter("0.3", "2L");
    EXPECT_EQ(Row(12), "0.30NM             250FT");
    Enter("DELETE", "2R");
    EXPECT_EQ(Looks(12), "WWWWWW             wwwww");
}

TEST_F(InFlightPages, AfterALandingTheRnpAndTheEngineOutClimbMachAreTheFmcsOwnAgain) {
    // Read before the flight, because the entry at 2L overwrites it.
    const double startingEngineOutMach = g_ClimbEngOutMach.active;
    FlyAt(15000, FlightPhase::Climb);
    Cdu("CLB 5R '.70' 2L EXEC");
    EXPECT_EQ(Title(), "ACT ENG OUT CLB");
    EXPECT_EQ(FlownSpeed(), 0.7);
    Open(ProgPage::Rnp);
    Enter("0.3", "2L");
    EXPECT_EQ(Looks(12).substr(0, 6), "WWWWWW");

    // The landing comes in two stages: on the ground and still fast, then slow. Each needs its
    // ticks, as the flight ends with the second.
    Hold(Token::GroundSpeed, 70);
    Hold(Token::OnGround, 1);
    RunTicks(2);
    Hold(Token::GroundSpeed, 5);
    RunTicks(2);
    ASSERT_FALSE(g_LandedFlag) << "the flight has ended";
    EXPECT_EQ(Row(12).substr(0, 6), "2.00NM");
    EXPECT_EQ(Looks(12).substr(0, 6), "wwwwww") << "the default RNP is shown small";
    EXPECT_FALSE(g_RnpEntered);
    EXPECT_EQ(g_ClimbEngOutMach.active, startingEngineOutMach);
}

TEST_F(InFlightPages, NavStatusTunesByFrequencyOrNameAndOptionsInhibitAStation) {
    PrepareUsualFlight();
    Cdu("PROG 6R");
    // Outside the VOR band on either side, a course above 360, and texts that are neither a
    // frequency nor a name.
    ExpectRejected("1L", {"118.00", "107.95", "113.45/361", "ABCDE", "999"});
    EXPECT_EQ(Enter("XYZ", "1L"), "NOT IN DATA BASE");
    EXPECT_EQ(Enter("MID", "1R"), "");
    // Empties what has been sent so far, so that the next check sees only the course set by the
    // following entry.
    TakeSentEvents();
    EXPECT_EQ(Enter("109.5/095", "1L"), "");
    EXPECT_THAT(TakeSent(KeyEvent::Nav1CourseSet), ElementsAre(95));
    RunTicks(2);
    EXPECT_EQ(Row(1), "   ILS-L        VOR-R   ");
    EXPECT_THAT(Row(2), MatchesRegex("....M109.50......M114.30"));
    // DELETE at a receiver's key gives it back to automatic tuning.
    Enter("DELETE", "1L");
    EXPECT_TRUE(g_NavAutoTune[Side::Left]);

    Open(InitRefPage::NavOptions);
    Enter("AAA", "2R");
    Cdu("3L");
    EXPECT_EQ(Row(4), "----                 AAA");
    EXPECT_EQ(Looks(6), "WwwWGGG          GGWwwwW");
    EXPECT_FALSE(g_DmeUpdate);
}

} // namespace
