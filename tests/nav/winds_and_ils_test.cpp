/*
 * Checks wind components, the forecast wind along a route leg, and the choosing and cross-checking
 * of an ILS. Tests write simulator tokens and global state, call the function concerned and
 * compare what it returns or stores. Some rely on what earlier calls left behind, so the order of
 * rows and statements matters.
 */
#include "nav/ils.h"
#include "nav/winds.h"
#include "state/autoflight/channels.h"
#include "state/core/aircraft_position.h"
#include "state/nav/tuned_ils.h"
#include "state/nav/wind.h"
#include "state/panels/transfer.h"
#include "state/perf/messages.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/frame_data.h"
#include "state/systems/irs.h"
#include "tests/support/positions.h"

namespace {

using testing::ElementsAre;

void SetWind(double direction, double speedKt) {
    Sim(Token::WindDirection).value = direction;
    Sim(Token::WindSpeed).value = speedKt;
}

// The rows are one continuous run, because between the switching heights the source last used is
// kept: 2400 still gives the aircraft's own component taken up at 1900, and 2600 returns to the
// tokens. Wind from 120 at 20 kt on track 90 gives 20 * sin 30 = 10, negative from the right.
TEST(Winds, ComponentsChangeTheirSourceWithHysteresis) {
    SetWind(120, 20);
    g_IrsTrack = 90;
    g_AircraftWindX = 4;
    const std::pair<double, double> crosswindByHeight[] = {{2200, -10}, {1900, -4}, {2400, -4}, {2600, -10}};
    for (const auto& [heightFt, crosswind] : crosswindByHeight) {
        // The token times 3.28, less 12, is the height in the table: 2200 is written as about
        // 674.4.
        Sim(Token::RadioHeight).value = (heightFt + 12) / 3.28;
        UpdateWindAndDrift();
        EXPECT_NEAR(g_CrosswindComponent, crosswind, 1e-9) << heightFt;
    }
    EXPECT_NEAR(g_TailwindComponent, -17.32, 0.01);

    Sim(Token::Mach).value = 0.5 * kMachTokenScale;
    Sim(Token::GroundSpeed).value = 150;
    Sim(Token::MagneticHeading).value = 95;
    g_AircraftPosition = Nm(0, 0.1);
    UpdateWindAndDrift();
    EXPECT_NEAR(g_DriftAngle, -5, 1e-3);
    Sim(Token::GroundSpeed).value = 29;
    UpdateWindAndDrift();
    EXPECT_EQ(g_DriftAngle, 0);
}

TEST(Winds, ALegBlendsThePresentWindIntoItsForecast) {
    SetWind(270, 10);
    RouteLeg leg;
    leg.course = 90;
    const auto tailwind = [&](double aheadNm, double altitudeFt, LegPhase phase = LegPhase::Descent) {
        return LegTailwindComponent(&leg, aheadNm, altitudeFt, 0, phase);
    };

    g_DescentForecasts.active = {{{10000, 90, 20}, {20000, 90, 40}, {30000, 270, 60}}};
    // At 15000 the forecast is 90 degrees at 30 kt, a headwind on course 90, against a present
    // tailwind of 10. At 0 NM the present wind counts alone, at 20 NM both weigh half, (10 - 30) /
    // 2 = -10, and at 80 NM the forecast alone remains.
    EXPECT_NEAR(tailwind(0, 15000), 10, 1e-9);
    EXPECT_NEAR(tailwind(20, 15000), -10, 1e-9);
    EXPECT_NEAR(tailwind(80, 15000), -30, 1e-9);
    // Below the lowest level the speed shrinks with altitude, 20 * 5000 / 10000 = 10; above the
    // highest, that level's wind is kept.
    EXPECT_NEAR(tailwind(80, 5000), -10, 1e-9);
    EXPECT_NEAR(tailwind(80, 40000), 60, 1e-9);

    leg.course = 180;
    g_DescentForecasts.active = {{{10000, 350, 20}, {20000, 10, 20}}};
    // Halfway from 350 to 10 is north, a full tailwind on course 180. A plain mean of the two
    // numbers would make it a headwind.
    EXPECT_NEAR(tailwind(80, 15000), 20, 1e-9);

    leg.winds[0] = {.direction = 180, .speed = 50};
    g_DescentForecasts.active = {};
    EXPECT_NEAR(tailwind(80, 15000, LegPhase::Cruise), -50, 1e-9);
    EXPECT_NEAR(tailwind(80, 15000), 0, 1e-9);
}

TEST(Winds, ForecastLevelsStayInOrder) {
    const auto at = [](int altitudeFt) { return testing::Field(&ForecastLevel::altitude, altitudeFt); };
    for (const int altitudeFt : {30000, 10000, 20000, 35000, 25000}) InsertForecastLevel(altitudeFt);
    // Three levels are held: with 10000, 20000 and 30000 stored, 35000 finds no place and 25000
    // pushes out 30000.
    EXPECT_THAT(g_DescentForecasts.active, ElementsAre(at(10000), at(20000), at(25000)));
    DeleteForecastLevel(0);
    EXPECT_THAT(g_DescentForecasts.active, ElementsAre(at(20000), at(25000), at(kNoAltitude)));
}

TEST(Ils, KnowsLocalizerFrequencies) {
    // The digits are BCD without the leading 1, so 0x0935 is 109.35.
    for (const int bcd : {0x0810, 0x0935, 0x1195}) EXPECT_TRUE(IsIlsFrequency(bcd));
    for (const int bcd : {0x0800, 0x0820, 0x1210, 0x1033}) EXPECT_FALSE(IsIlsFrequency(bcd));
    for (const char* text : {"110.3", "110.30", "110.35", "110.350"}) EXPECT_TRUE(IsIlsFrequencyText(text));
    for (const char* text : {"110.20", "112.30", "110.33", "11.30", "110.355", ""}) {
        EXPECT_FALSE(IsIlsFrequencyText(text)) << text;
    }
}

void PlanApproach(const char* name, const char* runwayFix, const char* reference) {
    g_RouteActivated = true;
    g_DestinationRunways.active = {{.runway = "09R", .heading = 90, .ilsFrequency = "108.10", .ilsCourse = 91},
                                   {.runway = "27R",
                                    .heading = 270,
                                    .ilsFrequency = "109.10",
                                    .ilsCourse = 255,
                                    .secondIlsFrequency = "110.30",
                                    .secondIlsCourse = 271}};
    g_ChosenProcedure.active[ProcedureFileType::DestinationApproach] = std::make_shared<Procedure>(Procedure{name});
    g_ActiveRoute.Clear();
    RouteLeg& leg = g_ActiveRoute.Append({});
    leg.kind = LegKind::ApproachEnd;
    leg.fix = Nm(0, 0);
    leg.ident = runwayFix;
    leg.refNavaid = reference;
    AutoTuneIlsFromRoute();
}

TEST(Ils, IsTunedFromTheRunwayLeg) {
    struct Case {
        const char *approach, *runwayFix, *reference, *frequency;
        int course;
    };
    // A reference equal to one of the runway's ILS frequencies selects that ILS. The second row's
    // fix is no runway, so it must follow the first, whose tuning it keeps. 27L is the other end
    // of 09R and takes that runway's ILS. In the last row 111.90 fits neither ILS of 27R, which
    // clears the tuning.
    const Case cases[] = {{"I27R", "RW27", "110.30", "110.30", 271}, {"I27R", "MAP27", "", "110.30", 271}, // unchanged
                          {"R27R", "RW27R", "", "109.10", 255},      {"J27R", "RW27R", "20001", "110.30", 271},
                          {"B27L", "RW27L", "", "108.10", 91},       {"I27R", "RW27R", "111.90", "", kNoIlsCourse}};
    for (const Case& c : cases) {
        PlanApproach(c.approach, c.runwayFix, c.reference);
        EXPECT_EQ(g_TunedIlsFrequency, c.frequency) << c.approach;
        EXPECT_EQ(g_TunedIlsCourse, c.course) << c.approach;
    }
}

TEST(Ils, WarnsOfAnEngagedChannelsReceiverOnly) {
    PlanApproach("I27R", "RW27R", "110.30");
    Sim(kNavFrequencyToken[Side::Left]).value = 0x1030;
    Sim(kNavCourseToken[Side::Left]).value = 271;
    g_CmdEngaged[Side::Left] = true;
    const auto& alerts = g_FmcMessages[Side::Right][MessageClass::Alerting];
    CheckIlsTuneAgreement();
    EXPECT_THAT(alerts, testing::IsEmpty());

    // The left channel now depends on the right receiver, which was not set to 110.30 and 271.
    g_VhfNavTransferSwitch = Transfer::BothOnRight;
    CheckIlsTuneAgreement();
    EXPECT_THAT(alerts, ElementsAre("RW/APP TUNE DISAGREE", "RW/APP CRS ERROR"));
}

} // namespace
