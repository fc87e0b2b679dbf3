#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/countdown.h"
#include "common/numeric.h"
#include "common/text.h"
#include "host/script/readings.h"
#include "nav/geodesy.h"
#include "platform/module_exports.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/toga.h"
#include "state/autoflight/vnav.h"
#include "state/perf/messages.h"
#include "state/perf/path_points.h"
#include "state/route/route.h"
#include "state/sim/radios.h"
#include "state/systems/failures.h"
#include "state/systems/irs.h"
#include "tests/flight/flight_watch.h"
#include "tests/flight/sample_flight.h"
#include "variants/names.h"
#include "variants/profiles.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Lt;
using testing::Pair;

constexpr LatLon kThreshold{35.25, -92}; // of KBBB 09
constexpr LatLon kFarEnd{35.247365, -91.963194};
constexpr double kHalfRunwayWidthFt = 75;

double OffCentreLineFt(LatLon place) { return CrossTrackDistanceNm(kThreshold, kFarEnd, place) * kFeetPerNauticalMile; }

// The sample flight with the module linked in, so that the test sees its state.
class WholeFlight : public testing::Test {
protected:
    explicit WholeFlight(const VariantProfile& variant = kVariant800)
        : session({.variant = &variant, .root = installation.Root()}, Linkage, ImportTable) {}

    void TearDown() override {
        watch.reset();
        session.End();
        EXPECT_THAT(session.Scene().process.TakeFaults(), IsEmpty());
        std::fputs(flight.Log().c_str(), stdout);
    }

    // Until then the cautions of a dark aircraft come and go as they should.
    void StartEnginesAndWatch() {
        flight.FlyTo("Engines running");
        watch.emplace(session.Scene());
    }

    void ExpectAGoodLanding() {
        ASSERT_EQ(watch->touchdowns, 1);
        const LatLon place = watch->beforeTouchdown.Position();
        const double intoRunwayNm = GreatCircleDistanceNm(kThreshold, kFarEnd) - GreatCircleDistanceNm(place, kFarEnd);
        EXPECT_GT(intoRunwayNm, 0);
        EXPECT_LT(intoRunwayNm * kFeetPerNauticalMile, 3000);
        EXPECT_NEAR(OffCentreLineFt(place), 0, kHalfRunwayWidthFt);
        EXPECT_GT(watch->beforeTouchdown.verticalSpeedFpm, -600);
        std::printf("Touchdown %.0f ft into the runway at %.0f ft/min\n", intoRunwayNm * kFeetPerNauticalMile,
                    -watch->beforeTouchdown.verticalSpeedFpm);
    }

    // From here to short final VNAV crosses each of these fixes at its altitude, and never says that it cannot.
    void ExpectDescentOnItsAltitudes(std::initializer_list<std::pair<const char*, double>> fixes) {
        watch.emplace(session.Scene());
        flight.FlyTo("Short final");
        EXPECT_THAT(watch->advisories, testing::Not(testing::Contains(testing::Key("UNABLE NEXT ALTITUDE"))));
        for (const auto& [fix, altitudeFt] : fixes) {
            EXPECT_NEAR(watch->crossings.at(fix).altitudeFt, altitudeFt, 250) << fix;
        }
    }

    host::TemporaryInstallation installation;
    host::Session session;
    SampleFlight flight{session};
    std::optional<FlightWatch> watch;
};

class GateToGate : public WholeFlight, public testing::WithParamInterface<int> {
protected:
    GateToGate() : WholeFlight(*kVariants[GetParam()]) {}

    static void ExpectNavReceiversOnTheIls(bool onIt) {
        constexpr int kIlsOfKbbb = 0x1030;
        for (Side radio : kSides) EXPECT_EQ(NavFrequencyBcd(radio) == kIlsOfKbbb, onIt) << Index(radio);
    }

    // Each height is called once on the way down, and nothing warns. The minimums are not shown, but their 200 ft
    // come first among the callouts of that height, so it is MINIMUMS that is called there.
    static void ExpectTheCalloutsOfALanding(const std::string& printed) {
        std::map<std::string, int> callouts;
        for (std::string_view line : SplitLines(printed)) {
            const std::vector<std::string_view> words = Split(line, ' ');
            const std::string file(words.at(0));
            if (file.find("CallOut") != std::string::npos) callouts[file] = std::stoi(std::string(words.at(1)));
        }
        std::map<std::string, int> expected;
        for (const char* height :
             {"2500", "1000", "500", "400", "300", "Minimums", "100", "60", "50", "40", "30", "20", "10"}) {
            expected[Format("Vyrn737NG-CallOut-%s.wav", height)] = 1;
        }
        EXPECT_EQ(callouts, expected);
        ExpectNoWarning(printed);
    }

    static void ExpectNoWarning(const std::string& printed) {
        std::vector<std::string> warnings;
        for (std::string_view line : SplitLines(printed)) {
            const std::string file(Split(line, ' ').at(0));
            if (std::ranges::find(kWarningSounds, file) != std::end(kWarningSounds)) warnings.push_back(file);
        }
        EXPECT_THAT(warnings, IsEmpty());
    }

    static constexpr const char* kWarningSounds[] = {"Vyrn737NG-DontSink.wav",
                                                     "Vyrn737NG-GlideSlope.wav",
                                                     "Vyrn737NG-SinkRate.wav",
                                                     "Vyrn737NG-SinkRatePullUP.wav",
                                                     "Vyrn737NG-Terrain.wav",
                                                     "Vyrn737NG-TerrainPullUP.wav",
                                                     "Vyrn737NG-CautionTerrain.wav",
                                                     "Vyrn737NG-TooLowTerrain.wav",
                                                     "Vyrn737NG-TooLowGear.wav",
                                                     "Vyrn737NG-TooLowFlap.wav",
                                                     "Vyrn737NG-BankAngle.wav",
                                                     "Vyrn737NG-AirspeedLow.wav",
                                                     "Vyrn737NG-Windshear.wav",
                                                     "Vyrn737NG-LandingGear.wav",
                                                     "Vyrn737NG-TakeOffConfig.wav",
                                                     "Vyrn737NG-OverSpeed.WAV",
                                                     "Vyrn737NG-Stall.wav",
                                                     "Vyrn737NG-APDisconnect.wav",
                                                     "Vyrn737NG-Bell.wav"};

    void ExpectConstraintsMet() {
        constexpr double kToleranceFt = 250;
        constexpr double kNoLimitFt = 99999;
        const struct {
            const char* fix;
            double lowestFt;
            double highestFt;
        } kConstraints[] = {{"ALDER", 0, 7000},    {"BIRCH", 8000, kNoLimitFt}, {"GROVE", 12000, 17000},
                            {"HAVEN", 9000, 9000}, {"IVORY", 5000, kNoLimitFt}, {"JUNEE", 3500, 3500},
                            {"KELLY", 2400, 2400}};
        for (const auto& [fix, lowestFt, highestFt] : kConstraints) {
            const FlightWatch::Crossing& crossing = watch->crossings.at(fix);
            EXPECT_LT(crossing.distanceNm, 0.5) << fix;
            EXPECT_NEAR(crossing.altitudeFt, Clamp(crossing.altitudeFt, lowestFt, highestFt), kToleranceFt) << fix;
        }
    }
};

TEST_P(GateToGate, IsFlownOnItsPathWithoutAnAlertAndAsPredicted) {
    StartEnginesAndWatch();
    flight.FlyTo("Lined up");
    const double takeoffFuelKg = watch->FuelKg();
    flight.FlyTo("Top of climb");
    const double predictedSeconds = watch->NowSeconds() + g_DestinationArrivalPoint.time;
    const double predictedFuelKg = g_DestinationArrivalPoint.fuel;
    // Some 200 nm from the runway and 100 nm from the T/D, the receivers are the FMC's for the VORs nearby.
    ExpectNavReceiversOnTheIls(false);

    // The hold is given only afterwards, so what it costs is no part of the prediction.
    flight.FlyTo("Localizer");
    ExpectNavReceiversOnTheIls(true);
    // Each VOR that the FMC tuned from the take-off on was one that the receiver hears.
    for (Side radio : kSides) EXPECT_LT(watch->longestSilentVorSeconds[radio], 1) << Index(radio);
    ASSERT_GT(*host::ReadNumber(session.Scene(), "height"), 2500);
    ExpectNoWarning(flight.Printed("print sounds")); // from the gate, through the take-off and the climb
    flight.FlyTo("Touchdown");
    ExpectTheCalloutsOfALanding(flight.Printed("print sounds"));
    const double lateSeconds = watch->NowSeconds() - watch->holdingSeconds - predictedSeconds;
    const double arrivalFuelKg = watch->FuelKg() + watch->holdingFuelKg;
    const double tripFuelKg = takeoffFuelKg - arrivalFuelKg;
    EXPECT_GT(watch->holdingSeconds, 240);
    EXPECT_NEAR(lateSeconds, 0, 180);
    EXPECT_NEAR(arrivalFuelKg, predictedFuelKg, 0.1 * tripFuelKg);
    std::printf("Against the prediction: %+.0f s, %+.1f %% of the trip fuel\n", lateSeconds,
                (predictedFuelKg - arrivalFuelKg) / tripFuelKg * 100);

    flight.FlyTo("Stopped");
    ExpectAGoodLanding();
    const LatLon stop = session.Scene().aircraft.flight.Position();
    EXPECT_LT(GreatCircleDistanceNm(kThreshold, stop), GreatCircleDistanceNm(kThreshold, kFarEnd));

    flight.FlyTo("On stand");
    EXPECT_THAT(watch->alerts, IsEmpty());
    EXPECT_THAT(watch->advisories, Each(testing::Key("DRAG REQUIRED")));
    EXPECT_GE(watch->crossTrackNm.size(), 9u);
    EXPECT_THAT(watch->crossTrackNm, Each(Pair(testing::_, Lt(0.2))));
    ExpectConstraintsMet();
    watch.reset();
    flight.FlyTo("Shut down");
}

TEST_F(WholeFlight, AGoAroundFollowsTheMissedApproachIntoItsHold) {
    StartEnginesAndWatch();
    flight.FlyTo("Short final");
    flight.Run(R"(
        command Toga
        wait 1
        expect pitch is TO/GA
        expect thrust is GA
        until height below 280
        until height above 280 within 15
        command Flaps15
        until height above 400 within 20
        command GearUp
        until height above 500 within 20
        command McpLnav
        until roll is LNAV within 5
        report "Going around"
        until height above 1200 within 60
        command Flaps5
        until pitch is "ALT HOLD" within 240
        report "Level"
        expect waypoint is LARCH
        cdu 1 LEGS
        expect cdu shows " 073°"
        until distance below 0.5 within 300
        until distance above 3 within 180
        until distance below 1 within 600
        report "In the hold"
        expect waypoint is LARCH
        expect roll is LNAV
        expect autopilot is CMD)");
    EXPECT_NEAR(session.Scene().aircraft.flight.altitudeFt, 4000, 100);
    EXPECT_EQ(watch->touchdowns, 0);
    EXPECT_THAT(watch->alerts, IsEmpty());

    // The predictions have come through it too.
    const int predictedAt = g_ActiveRoute.First()->etaCorrection;
    flight.Run("wait 30");
    EXPECT_GT(g_ActiveRoute.First()->etaCorrection, predictedAt);
}

// As a crew flies it: TO/GA at 500 ft, flaps 15 and gear up, then LNAV and VNAV as soon as the go-around allows them.
// The runway is behind the go-around, so VNAV climbs by the missed approach's altitudes on climb thrust and at about
// the speed of the go-around, not down to the runway's altitude at idle.
TEST_F(WholeFlight, AGoAroundUnderLnavAndVnavClimbsOnItsThrustAndSpeedIntoTheHold) {
    StartEnginesAndWatch();
    flight.FlyTo("Glideslope");
    flight.Run(R"(
        until height below 2200
        command GearDown
        wait 10
        command Flaps15
        command SetMcpSpeed 160
        until height below 1500
        command Flaps30
        command SetMcpSpeed vref+5
        until height below 500
        command Toga
        wait 4
        command Flaps15
        until height above 400 within 20
        command GearUp
        command McpLnav
        until roll is LNAV within 5)");
    for (int second = 0; g_GoAroundPhase != GoAroundPhase::Speed; ++second) {
        ASSERT_LT(second, 20);
        flight.Run("tick 18");
    }
    const double goAroundKt = session.Scene().aircraft.flight.airspeedKt;
    constexpr double kAccelerationHeightFt = 1500;
    flight.Run("command McpVnav");

    double slowestKt = goAroundKt;
    double fastestKt = goAroundKt;
    std::vector<std::string> waypoints{g_ActiveRoute.First()->name};
    bool flapsRetracted = false;
    int retardTicks = 0;
    std::string firstRetard;
    for (int tick = 0; g_HoldState == HoldState::NotHolding; ++tick) {
        ASSERT_LT(tick, 18 * 600) << "no hold";
        flight.Run("tick 1");
        if (g_ActiveRoute.First()->name != waypoints.back()) waypoints.push_back(g_ActiveRoute.First()->name);
        if (g_AtFmaShown.code == AtFma::Retard && retardTicks++ == 0)
            firstRetard = host::ReportLine(session.Scene(), "");
        // Above the acceleration height VNAV speeds up for the flaps to come in.
        const host::FlightState& flown = session.Scene().aircraft.flight;
        if (flown.altitudeFt - flown.groundElevationFt < kAccelerationHeightFt) {
            slowestKt = std::min(slowestKt, flown.airspeedKt);
            fastestKt = std::max(fastestKt, flown.airspeedKt);
        } else if (!flapsRetracted && flown.airspeedKt > goAroundKt + 10) {
            flight.Run("command Flaps5");
            flapsRetracted = true;
        }
    }
    flight.Run(R"(report "In the hold")");
    EXPECT_EQ(retardTicks, 0) << firstRetard;
    EXPECT_NEAR(slowestKt, goAroundKt, 10);
    EXPECT_NEAR(fastestKt, goAroundKt, 10);
    EXPECT_THAT(waypoints, ElementsAre("(1500)", "LARCH"));
    EXPECT_TRUE(IsOneOf(g_PitchFmaShown.code, PitchFma::VnavPath, PitchFma::VnavAltitude));
    EXPECT_NEAR(session.Scene().aircraft.flight.altitudeFt, 4000, 100);
    EXPECT_EQ(watch->touchdowns, 0);
    // Close to the top of the descent to the destination that the predictions see, the crew is asked for a lower
    // altitude; nothing else.
    EXPECT_THAT(watch->alerts, Each(testing::Key("RESET MCP ALT")));
}

TEST_F(WholeFlight, AfterAnEngineFailureInCruiseTheAutopilotDriftsDownAlongTheRoute) {
    StartEnginesAndWatch();
    flight.FlyTo("Direct to MID");
    SharedStateBlock& block = session.Scene().companion.Main();
    block.failures[Index(Failure::Engine1)].active = 1;
    block.failuresMailbox = Mailbox::CompanionWrote;
    flight.Run(R"(
        until left-n2 below 50 within 30
        expect master-caution is ON
        expect autopilot is FD      # channel A lost its power while the buses changed over
        command ApDisconnect
        command McpCmdB
        command MasterCautionReset
        command StartLever1Cutoff
        report "Engine out"
        cdu 1 CRZ 5R
        expect cdu shows "ENG OUT CRZ"
        cdu 1 6R
        command SetMcpAltitude 20000
        command McpLvlChg
        wait 1
        command McpChangeover
        command SetMcpSpeed 232
        command ApuSwitchStart
        until apu is RUNNING within 120
        wait 5
        command ApuGen1On
        command MasterCautionReset  # HYD, as the engine ran down
        wait 5)");
    watch->alerts.clear();
    flight.Run(R"(
        until pitch is "ALT HOLD"
        wait 120
        report "Level"
        expect roll is LNAV
        expect autopilot is CMD)");
    EXPECT_NEAR(session.Scene().aircraft.flight.altitudeFt, 20000, 50);
    EXPECT_NEAR(session.Scene().aircraft.flight.airspeedKt, 232, 5);
    EXPECT_THAT(watch->crossTrackNm, Each(Pair(testing::_, Lt(0.2))));
    EXPECT_THAT(watch->alerts, IsEmpty());
}

// Hands off after a disconnect in level cruise the aircraft flies on as it was trimmed, the bars in view or not and
// with the simulation sped up: nothing moves its elevator, and what the crew puts on the elevator stays there.
TEST_F(WholeFlight, HandsOffAfterADisconnectInCruiseTheAircraftKeepsItsLevel) {
    flight.FlyTo("Direct to MID");
    const host::FlightState& flown = session.Scene().aircraft.flight;
    const host::Variables& variables = session.Scene().aircraft.variables;
    const double levelFt = flown.altitudeFt;
    const double cruiseKt = flown.airspeedKt;
    const double trimmedElevator = variables.Get(Token::Elevator);
    flight.Run(R"(
        command ApDisconnect
        tick 1
        command ApDisconnect
        tick 1
        expect autopilot is FD)");
    auto handsOff = [&](int seconds, const char* how) {
        for (int second = 0; second < seconds; ++second) {
            flight.Run("wait 1");
            ASSERT_NEAR(flown.altitudeFt, levelFt, 300) << second << " s hands off, " << how;
            ASSERT_NEAR(flown.airspeedKt, cruiseKt, 15) << second << " s hands off, " << how;
            ASSERT_EQ(variables.Get(Token::Elevator), trimmedElevator) << second << " s hands off, " << how;
        }
    };
    handsOff(120, "bars in view");
    flight.Run(R"(
        command CaptFlightDirectorOff
        command FoFlightDirectorOff
        token 336 512)");
    handsOff(60, "no bars, twice as fast");

    flight.Run("event ElevatorSet -3000");
    const double heldElevator = variables.Get(Token::Elevator);
    flight.Run("wait 10");
    EXPECT_EQ(variables.Get(Token::Elevator), heldElevator);
}

// Where an offset ends the aircraft turns back to the route, and flies on along it and down its path.
TEST_F(WholeFlight, AfterAnOffsetEndsLnavAndVnavFlyTheRouteOnAndDown) {
    flight.FlyTo("Top of climb");
    flight.SkipPast("report \"Leaving the hold\"");
    flight.Run(R"(
        cdu 1 RTE 6R "L5" 2L "MID" 3L "FALLS" 4L EXEC
        until waypoint is ELMER
        wait 60)");
    const LatLon position = session.Scene().aircraft.flight.Position();
    EXPECT_NEAR(CrossTrackDistanceNm(g_ActiveRoute.from->fix, g_ActiveRoute.First()->fix, position), -5, 0.1);

    flight.Run(R"(
        until waypoint is FALLS within 300
        expect roll is LNAV)");
    EXPECT_EQ(g_LateralOffset.active, 0);
    watch.emplace(session.Scene());
    flight.FlyTo("Top of descent"); // the MCP altitude comes down
    for (const char* fix : {"GROVE", "HAVEN", "IVORY", "JUNEE"}) {
        flight.Run(std::string("until waypoint is ") + fix +
                   " within 900\nexpect roll is LNAV\nexpect pitch is \"VNAV PTH\"");
    }
    EXPECT_LT(watch->crossings.at("FALLS").distanceNm, 0.2);
    for (const char* leg : {"GROVE", "HAVEN", "IVORY"}) EXPECT_LT(watch->crossTrackNm.at(leg), 0.1) << leg;

    flight.FlyTo("Short final");
    for (const auto& [fix, altitudeFt] : {std::pair{"HAVEN", 9000}, {"JUNEE", 3500}}) {
        EXPECT_NEAR(watch->crossings.at(fix).altitudeFt, altitudeFt, 250) << fix;
    }
}

// An RNAV approach flown on down with the autopilot left in: the runway fix is passed a few hundred feet short of the
// threshold and the missed approach begins there, about 100 ft up. VNAV takes the aircraft out of its descent rather
// than diving at the runway: the sink rate never grows beyond that of the path, and the wheels stay off the ground.
TEST_F(WholeFlight, PastTheRunwayFixOfAnRnavApproachVnavDoesNotDiveAtTheRunway) {
    flight.FlyTo("Leaving the hold");
    flight.Run(R"(
        command SetMcpAltitude 2400
        cdu 1 INITREF 2R 2R
        cdu 1 DEPARR 2R 2R EXEC
        cdu 1 LEGS NEXT 1L PREV 5L EXEC
        until waypoint is SPRUS
        command SetMcpAltitude 600
        command Flaps1
        until waypoint is ROWAN
        command Flaps5
        until waypoint is QUILL
        command GearDown
        command Flaps15
        until altitude below 2500
        command SetMcpAltitude 4000
        command Flaps30
        command McpSpdIntv
        command SetMcpSpeed vref+5
        until waypoint is RW27
        until height below 300
        expect pitch is "VNAV PTH")");
    watch.emplace(session.Scene());
    const host::FlightState& flown = session.Scene().aircraft.flight;
    const double pathFpm = flown.verticalSpeedFpm;
    double lowestFt = 1e9;
    double steepestFpm = 0;
    while (g_ActiveRoute.First()->name == "RW27") flight.Run("tick 1");
    flight.Run(R"(report "Past the runway fix")");
    for (int tick = 0; tick < Seconds(60); ++tick) {
        flight.Run("tick 1");
        lowestFt = std::min(lowestFt, flown.altitudeFt - flown.groundElevationFt);
        steepestFpm = std::min(steepestFpm, flown.verticalSpeedFpm);
    }
    flight.Run(R"(report "A minute later")");
    std::printf("Lowest %.0f ft above the runway, sinking at most %.0f ft/min\n", lowestFt, -steepestFpm);
    EXPECT_GT(steepestFpm, pathFpm - 100);
    EXPECT_EQ(watch->touchdowns, 0);
    EXPECT_GT(lowestFt, 10);
}

TEST_F(WholeFlight, ADescentThatIsHeldUpIsUnableToMeetItsNextAltitude) {
    flight.FlyTo("Descent");
    flight.Run(R"(
        command McpAltHold
        until waypoint is HAVEN
        until distance below 10
        command McpVnav
        until cdu shows "UNABLE NEXT ALTITUDE" within 30)");
    // It stays for as long as the altitude cannot be made, not only until the prediction passes the next fix, even
    // where a later message hides it.
    for (int second = 0; second < 30; ++second) {
        flight.Run("wait 1");
        EXPECT_THAT(g_FmcMessages[Side::Left][MessageClass::Advisory], testing::Contains("UNABLE NEXT ALTITUDE"))
            << second << " s on";
    }
}

// The prediction of a descent aims a leg ahead, and misses fixes that VNAV meets: the crew is not told that it cannot.
TEST_F(WholeFlight, ADescentOnItsPathIsNotUnableToMeetItsNextAltitude) {
    flight.FlyTo("Top of descent");
    ExpectDescentOnItsAltitudes({{"HAVEN", 9000}, {"JUNEE", 3500}});
}

TEST_F(WholeFlight, ADescentLevelAtItsNextAltitudeIsNotUnableToMeetIt) {
    flight.FlyTo("Leaving the hold");
    flight.Run(R"(cdu 1 LEGS "/9000" 3R EXEC)"); // GROVE
    ExpectDescentOnItsAltitudes({{"GROVE", 9000}, {"HAVEN", 9000}});
}

// Below the path VNAV comes down at 1000 ft/min to the floor of GROVE, and stays on it while the path comes down too.
TEST_F(WholeFlight, ADescentBegunEarlyLevelsAtTheNextFloorAndHoldsIt) {
    flight.FlyTo("Direct to MID");
    flight.Run(R"(
        command SetMcpAltitude 12000
        cdu 1 DES 6R EXEC
        wait 30
        expect pitch is "VNAV PTH"
        until altitude below 12050 within 1200
        wait 30)");
    constexpr int kTenMinutesS = 600;
    for (int second = 0; second < kTenMinutesS; ++second) {
        flight.Run("wait 1");
        ASSERT_NEAR(session.Scene().aircraft.flight.altitudeFt, 12000, 30) << second << " s on";
    }
}

// Below its path after DES NOW, VNAV goes down gently to the MCP altitude and stays there until the path comes down:
// the legs are predicted so, and never as a climb back up to the path.
TEST_F(WholeFlight, AfterDescentNowTheLegsPredictTheDescentThatIsFlown) {
    flight.FlyTo("Direct to MID");
    flight.Run(R"(
        command SetMcpAltitude 12000
        cdu 1 DES 6R EXEC
        wait 20
        expect pitch is "VNAV PTH")");
    const char* const kFixes[] = {"MID", "ELMER", "FALLS", "GROVE"};
    std::map<std::string, int> predictedFt;
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (std::ranges::find(kFixes, leg.ident) != std::end(kFixes)) predictedFt.emplace(leg.ident, leg.predAltitude);
    }
    ASSERT_EQ(predictedFt.size(), std::size(kFixes));

    watch.emplace(session.Scene());
    flight.Run("until waypoint is HAVEN");
    int previousFt = predictedFt.at(kFixes[0]);
    for (const char* fix : kFixes) {
        EXPECT_LE(predictedFt.at(fix), previousFt) << fix;
        EXPECT_NEAR(predictedFt.at(fix), watch->crossings.at(fix).altitudeFt, 500) << fix;
        previousFt = predictedFt.at(fix);
        std::printf("%s predicted at %d ft, crossed at %.0f ft\n", fix, predictedFt.at(fix),
                    watch->crossings.at(fix).altitudeFt);
    }
}

// Held at the altitude it levelled at, the early descent goes on down at 1000 ft/min to each new target: a lower MCP
// altitude with ALT INTV, then, past GROVE, the next floor.
TEST_F(WholeFlight, ADescentBegunEarlyGoesOnDownToEachNewTarget) {
    flight.FlyTo("Direct to MID");
    flight.Run(R"(
        command SetMcpAltitude 14000
        cdu 1 DES 6R EXEC
        until altitude below 14050 within 1200
        wait 30)");
    for (int second = 0; second < 120; ++second) {
        flight.Run("wait 1");
        ASSERT_NEAR(session.Scene().aircraft.flight.altitudeFt, 14000, 30) << second << " s on";
    }
    watch.emplace(session.Scene());
    flight.Run(R"(
        expect pitch is "VNAV PTH"
        command SetMcpAltitude 10000
        command McpAltIntv
        until altitude below 13000 within 90
        until altitude below 12050 within 120
        until waypoint is HAVEN within 600
        until altitude below 11000 within 120
        until altitude below 10050 within 120
        wait 60)");
    EXPECT_NEAR(watch->crossings.at("GROVE").altitudeFt, 12000, 30);
    EXPECT_NEAR(session.Scene().aircraft.flight.altitudeFt, 10000, 30);
}

// In cruise the hold at MID is flown at the cruise Mach. The one at HAVEN, entered on the descent's path, is flown
// level at one speed, with VNAV on its path all the way round, and on the pattern that the map shows: out along the
// reciprocal of the inbound course, not wide of it at the speed that the hold would be flown at.
TEST_F(WholeFlight, AHoldInTheDescentIsFlownAtOneSpeedOnItsPathAndOnThePatternShown) {
    flight.FlyTo("Holding");
    std::vector<double> cruiseTargets;
    for (int second = 0; second < 120; ++second) {
        flight.Run("wait 1");
        ASSERT_NE(g_HoldState, HoldState::NotHolding);
        cruiseTargets.push_back(g_VnavTargetSpeed);
    }
    EXPECT_LT(cruiseTargets.front(), 1) << "a Mach";
    EXPECT_THAT(cruiseTargets, Each(testing::DoubleNear(cruiseTargets.front(), 0.002)));
    flight.FlyTo("Leaving the hold");

    flight.Run(R"(cdu 1 HOLD 6L "HAVEN" 6L EXEC)");
    flight.FlyTo("Descent");
    flight.Run("until waypoint is HAVEN");
    for (int second = 0; g_HoldState == HoldState::NotHolding; ++second) {
        ASSERT_LT(second, 600) << "no hold";
        flight.Run("tick 18");
    }
    const RouteLeg& hold = *g_ActiveRoute.First();
    ASSERT_TRUE(hold.hold);
    const double outboundDeg = hold.hold->inboundCourse + 180;

    // The entry, and the first circuit's outbound leg.
    std::set<std::string> advisories;
    while (g_HoldState != HoldState::Inbound) {
        flight.Run("tick 18");
        for (const std::string& text : g_FmcMessages[Side::Left][MessageClass::Advisory]) advisories.insert(text);
    }
    EXPECT_FALSE(advisories.contains("DRAG REQUIRED"));

    std::vector<double> targets;
    double slowestKt = 1000;
    double fastestKt = 0;
    double farthestFromPathFt = 0;
    std::vector<std::pair<double, double>> outboundEnds; // track off the outbound course, and cross-track
    for (int fixPassages = 0; fixPassages < 3;) {
        const HoldState before = g_HoldState;
        flight.Run("tick 18");
        if (before == HoldState::Inbound && g_HoldState == HoldState::Outbound) ++fixPassages;
        if (fixPassages == 0) continue;
        if (before == HoldState::Outbound && g_HoldState == HoldState::Inbound)
            outboundEnds.emplace_back(Wrap180(g_IrsTrack - outboundDeg), g_CrossTrackDeviation);
        targets.push_back(g_VnavTargetSpeed);
        slowestKt = std::min(slowestKt, session.Scene().aircraft.flight.airspeedKt);
        fastestKt = std::max(fastestKt, session.Scene().aircraft.flight.airspeedKt);
        farthestFromPathFt = std::max(farthestFromPathFt, std::abs(g_VnavPathDeviation));
        ASSERT_LT(targets.size(), 60u * 15) << "the circuits never end";
    }
    flight.Run(R"(report "Two circuits")");
    ASSERT_GT(targets.size(), 60u * 6);
    EXPECT_THAT(targets, Each(testing::DoubleEq(targets.front())));
    EXPECT_LT(fastestKt - slowestKt, 10);
    EXPECT_LT(farthestFromPathFt, 300);
    EXPECT_NEAR(session.Scene().aircraft.flight.altitudeFt, 9000, 50);
    ASSERT_EQ(outboundEnds.size(), 2u);
    for (const auto& [trackOffDeg, crossTrackNm] : outboundEnds) {
        EXPECT_NEAR(trackOffDeg, 0, 3);
        EXPECT_NEAR(crossTrackNm, 0, 0.1);
    }
    std::printf("Held at %.0f kt (%.0f to %.0f), at most %.0f ft from the path\n", targets.front(), slowestKt,
                fastestKt, farthestFromPathFt);
}

// The business jets have the mode control panel that it takes.
class FailOperationalFlight : public WholeFlight {
protected:
    FailOperationalFlight() : WholeFlight(kVariantBBJ) {
        flight.Run("option ISFD 1\noption FailOperatrionalAutoland 1");
    }
};

TEST_F(FailOperationalFlight, LandsInACrosswindAndRollsOutOnTheCentreLine) {
    StartEnginesAndWatch();
    flight.FlyTo("Top of climb");
    flight.Run("wind 150 15");
    flight.FlyTo("Short final");
    flight.Run(R"(expect autopilot is "LAND 3")");
    flight.FlyTo("Touchdown");
    flight.Run("until roll is ROLLOUT within 1");
    flight.FlyTo("Stopped");
    ExpectAGoodLanding();
    EXPECT_NEAR(OffCentreLineFt(session.Scene().aircraft.flight.Position()), 0, kHalfRunwayWidthFt);
    EXPECT_THAT(watch->crossTrackNm, Each(Pair(testing::_, Lt(0.2))));
    EXPECT_THAT(watch->alerts, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, GateToGate, testing::Range(0, static_cast<int>(std::size(kVariants))),
                         [](const auto& test) { return "B" + ModelName(*kVariants[test.param]).replace(3, 1, "_"); });

} // namespace
