/*
 * Flies a simulated aircraft through ground proximity and traffic encounters and checks the
 * alerts, callouts and advisories that follow. The first fixture sets height, sink, gear and flaps
 * as simulator inputs, while some of its tests overwrite shared state and call UpdateEgpws by
 * itself. The second writes one intruder into FSUIPC memory, a second of flight at a time. Results
 * come from globals and from counts of sounds played, which add up over a test.
 */
#include <array>
#include <utility>

#include "nav/geodesy.h"
#include "state/autoflight/modes.h"
#include "state/core/nearby.h"
#include "state/nav/database.h"
#include "state/overlays/terrain.h"
#include "state/panels/efis.h"
#include "state/panels/switches.h"
#include "state/panels/transponder.h"
#include "state/panels/warnings.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/sounds.h"
#include "state/sim/tokens.h"
#include "state/systems/gpws.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "state/systems/tcas.h"
#include "systems/gpws.h"
#include "tests/support/healthy_aircraft.h"

namespace {

class Gpws : public HealthyAircraft {
protected:
    Gpws() { options.gpwsSensitivity = 100; }

    void Configure(bool gearDown, double flapTravel) {
        Hold(Token::NoseGear, gearDown ? kFullTravel : 0);
        Hold(Token::LeftFlap, flapTravel);
    }

    // Height is taken from the ground under the aircraft, so the ground elevation drops out of the
    // expected numbers. Feet per minute become feet per second: -2400 is held as -40. Gear, flaps
    // and airspeed stay as earlier calls left them, so the order of calls within a test matters.
    GpwsAlert AlertAt(double heightFt, double verticalSpeedFpm = 0) {
        Flight().altitudeFt = Flight().groundElevationFt + heightFt;
        Hold(Token::VerticalSpeed, verticalSpeedFpm / 60);
        RunTicks(2);
        return g_EgpwsAlert;
    }

    void BeginApproach() {
        FlyAt(5000, 150);
        Configure(true, kFullTravel);
    }
};

TEST_F(Gpws, WarnsOfSinkRateAndClearance) {
    BeginApproach();
    EXPECT_EQ(AlertAt(900, -2300), GpwsAlert::None);
    EXPECT_EQ(AlertAt(900, -2600), GpwsAlert::SinkRate);
    EXPECT_EQ(AlertAt(900, -3200), GpwsAlert::SinkRatePullUp);
    Configure(false, 0);
    EXPECT_EQ(AlertAt(480), GpwsAlert::TooLowGear);
    // With the gear down and the flaps up, 480 ft is quiet and 230 ft is not: the flap warning
    // begins lower than the gear warning.
    Configure(true, 0);
    EXPECT_EQ(AlertAt(480), GpwsAlert::None);
    EXPECT_EQ(AlertAt(230), GpwsAlert::TooLowFlaps);
    Flight().airspeedKt = 200;
    RunSeconds(10);
    EXPECT_EQ(AlertAt(560), GpwsAlert::TooLowTerrain);
    EXPECT_GE(TimesPlayed(Sound::TooLowTerrain), 1);
}

TEST_F(Gpws, WarnsOfTerrainClosureWindshearGlideSlopeAndBank) {
    BeginApproach();
    AlertAt(550);
    RunSeconds(10);
    // Puts a value in place for exactly one update and restores it before returning, so the checks
    // do not build on each other. It calls UpdateEgpws directly because a full tick would also run
    // the code that computes these values.
    const auto alertWith = [&](auto& value, auto setting) {
        const auto before = std::exchange(value, setting);
        UpdateEgpws();
        value = before;
        return g_EgpwsAlert;
    };
    EXPECT_EQ(alertWith(g_GpwsTerrainClosureRate, 2600), GpwsAlert::None);
    EXPECT_EQ(alertWith(g_GpwsTerrainClosureRate, 2800), GpwsAlert::Terrain);
    EXPECT_EQ(alertWith(g_WindshearVertical, -1600), GpwsAlert::Windshear);

    Hold(Token::Nav1GlideSlopeReceived, 1);
    Hold(Token::Nav1GlideSlopeNeedle, -110);
    RunTicks(1);
    EXPECT_EQ(alertWith(g_PitchMode, PitchMode::Glideslope), GpwsAlert::Glideslope);
    // Raising the flaps moves the aircraft out of its landing configuration; from here the closure
    // rates are judged with the flaps up.
    Configure(true, 0);
    RunTicks(1);
    EXPECT_EQ(alertWith(g_GpwsTerrainClosureRate, 2900), GpwsAlert::Terrain);
    EXPECT_EQ(alertWith(g_GpwsTerrainClosureRate, 3400), GpwsAlert::TerrainPullUp);

    Flight().bankDeg = 36;
    RunTicks(1);
    EXPECT_EQ(g_EgpwsAlert, GpwsAlert::BankAngle);
}

TEST_F(Gpws, SaysDontSinkAfterAGoAround) {
    BeginApproach();
    AlertAt(200);
    AlertAt(600, 1000);
    Configure(false, kFlaps15Travel);
    // The climb reached 600 ft, so sinking at 600 has lost nothing yet, while 530 is a loss of 70
    // ft.
    EXPECT_EQ(AlertAt(600, -300), GpwsAlert::None);
    EXPECT_EQ(AlertAt(530, -300), GpwsAlert::DontSink);
}

TEST_F(Gpws, CallsEachHeightOnceAndMinimumsInPlaceOfTwoHundred) {
    BeginApproach();
    g_EfisMinsShown.Fill(true);
    // Starting at a half foot and stepping by two, the height never equals a callout height: it
    // goes from 1000.5 to 998.5. A callout therefore has to come from passing its height, and only
    // once although each step lasts two ticks.
    for (double heightFt = 2600.5; heightFt > 5; heightFt -= 2) AlertAt(heightFt, -700);
    for (Sound callout : {Sound::Callout2500, Sound::Callout1000, Sound::Callout500, Sound::ApproachingMinimums,
                          Sound::Minimums, Sound::Callout100, Sound::Callout60, Sound::Callout10}) {
        EXPECT_EQ(TimesPlayed(callout), 1) << Index(callout);
    }
    EXPECT_EQ(TimesPlayed(Sound::Callout200), 0);
}

TEST_F(Gpws, LooksAMinuteAheadAlongTheTrack) {
    FlyAt(5000, 223); // 240 kt over the ground; so close to the runway, 3 nm count as a minute
    // The rows bracket each limit: 2.5 nm warns and 3.3 does not, 5500 ft warns and 5300 does not,
    // 15 degrees off the track warns and 25 does not. The last row lies close behind the aircraft.
    const struct {
        double offTrackDeg, distanceNm, elevationFt;
        GpwsAlert alert;
    } cases[] = {
        {0, 1.2, 5500, GpwsAlert::TerrainAheadPullUp},
        {0, 2.5, 5500, GpwsAlert::CautionTerrain},
        {0, 3.3, 5500, GpwsAlert::None},
        {0, 1.2, 5300, GpwsAlert::None},
        {15, 2.5, 5500, GpwsAlert::CautionTerrain},
        {25, 2.5, 5500, GpwsAlert::None},
        {180, 0.2, 5500, GpwsAlert::None},
    };
    g_NdAirports = {*g_AirportDatabase.Find("KAAA")};
    g_TerrainRefElevation = kNoTerrainRefElevation;
    g_LocalTerrainGrid = {};
    for (const auto& [offTrackDeg, distanceNm, elevationFt, alert] : cases) {
        // A cell carries its own position, so one cell, overwritten for each row, can stand
        // anywhere around the aircraft. The rest of the grid stays empty.
        g_LocalTerrainGrid[3][4] = {PointOnMagneticCourse(g_PresentPosition, g_IrsTrack + offTrackDeg, distanceNm),
                                    elevationFt};
        UpdateEgpws();
        EXPECT_EQ(g_EgpwsAlert, alert) << offTrackDeg << " " << distanceNm << " " << elevationFt;
    }
}

TEST_F(Gpws, TheSelfTestGoesOnPastAMissingSound) {
    RemoveFromInstallation("Vyrn/737VE/Sound/Vyrn737NG-CallOut-1000.wav");
    options.gpws400 = 0;
    Park();
    g_EfisTerrain.Fill(true);
    g_GpwsTestKey.Press(kTestKeyHoldTicks);
    EXPECT_EQ(RunUntil([&] { return TimesPlayed(Sound::GpwsTest) == 1; }), 13 + 10);
    RunUntil([] { return g_GpwsTestPhase == kGpwsTestIdle; }, 120);
    EXPECT_EQ(TimesPlayed(Sound::Callout400), 0);
    EXPECT_EQ(TimesPlayed(Sound::GpwsTest1), 1);
}

class Tcas : public HealthyAircraft {
protected:
    void SetUp() override {
        HealthyAircraft::SetUp();
        FlyAt(8000, 250);
        g_XpdrModeSelector.position = XpdrMode::TaRa;
    }

    // For a second. Its identifier has no end.
    void ShowIntruder(double northNm, double aboveFt) {
        Host().fsuipc.Poke(0xF080, 1);
        // A minute of latitude is one nautical mile, so 6 nm north is 0.1 degree. The offset is
        // from the present position, which keeps the range exact while the aircraft moves.
        Host().fsuipc.Poke(0xF084, std::array{float(g_PresentPosition.lat + northNm / 60), float(g_PresentPosition.lon),
                                              float(AltitudeFt() + aboveFt)});
        // Seventeen letters and the terminating zero are written, but the traffic list is expected
        // to keep the first fifteen, A to O, without finding an end.
        Host().fsuipc.Poke(0xF096, std::to_array("ABCDEFGHIJKLMNOPQ"));
        RunSeconds(1);
    }

    // Closes 0.1 nm in each second, which is 360 kt. A next call starting at toNm carries on the
    // same track.
    void Approach(double fromNm, double toNm, double aboveFt) {
        for (double nm = fromNm; nm > toNm; nm -= 0.1) ShowIntruder(nm, aboveFt);
    }
};

TEST_F(Tcas, AHeadOnEncounterGoesFromTrafficToClimbToClear) {
    Approach(5.9, 4.5, -100);
    EXPECT_EQ(g_TcasHighestAdvisory, TrafficClass::Proximate);
    EXPECT_EQ(g_TrafficList.at(0).atcId, "ABCDEFGHIJKLMNO");
    Approach(4.5, 3, -100);
    EXPECT_EQ(TimesPlayed(Sound::Traffic), 1);
    EXPECT_EQ(g_TcasRaMinVerticalSpeed, kNoRaVerticalSpeed);
    Approach(3, 2, -100);
    EXPECT_EQ(TimesPlayed(Sound::Climb), 1);
    EXPECT_EQ(g_TcasRaMinVerticalSpeed, 1500);
    ShowIntruder(2.5, -100);
    EXPECT_EQ(TimesPlayed(Sound::ClearOfConflict), 1);

    ShowIntruder(std::nan(""), 0);
    EXPECT_TRUE(g_TrafficList.empty());
}

TEST_F(Tcas, AnIntruderAboveCallsForADescentOnlyInTaRa) {
    // The head-on test gets its resolution advisory between 3 and 2 nm, so staying at a traffic
    // advisory down to 2 nm shows the selector holding it back.
    g_XpdrModeSelector.position = XpdrMode::TaOnly;
    Approach(4, 2, 100);
    EXPECT_EQ(g_TcasHighestAdvisory, TrafficClass::TrafficAdvisory);
    g_XpdrModeSelector.position = XpdrMode::TaRa;
    Approach(2, 1.5, 100);
    EXPECT_EQ(TimesPlayed(Sound::Descend), 1);
    EXPECT_EQ(g_TcasRaMaxVerticalSpeed, -1500);
}

} // namespace
