#include "core/sim_refresh.h"

#include <limits>

#include "state/panels/radios.h"
#include "state/sim/airframe.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/sim/frame_data.h"
#include "state/sim/fuel.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/nav_receiver_test.h"
#include "tests/support/cockpit.h"

namespace {

// Refreshes without a tick, so that the equipment stays as a test has set it.
class SimRefresh : public Cockpit {
protected:
    static void Read() { RefreshSimVariables(Refresh::Tick); }
};

TEST_F(SimRefresh, AirspeedIsSmoothedAndCapped) {
    Start();
    Hold(Token::Airspeed, 100);
    // Each tick closes a fifth of the gap to the held speed: 0 + 0.2 * 100 = 20, 20 + 0.2 * 80 =
    // 36, 36 + 0.2 * 64 = 48.8.
    for (double expected : {20.0, 36.0, 48.8}) {
        RunTicks(1);
        EXPECT_DOUBLE_EQ(AirspeedKt(), expected);
    }
    // The limit applies to the smoothed result. A fifth of the way to 20000 is already about 4039,
    // which is cut to 999; limiting the input first would give only about 239.
    Hold(Token::Airspeed, 20000);
    RunTicks(1);
    EXPECT_EQ(AirspeedKt(), 999);
}

TEST_F(SimRefresh, TheFirstOneSmoothsNothingAndShowsNoChange) {
    Load();
    Hold(Token::Airspeed, 250);
    Hold(Token::RadioHeight, 1000);
    // With nothing earlier to smooth from, the first refresh takes the full 250 at once instead of
    // a fifth of it.
    RefreshSimVariables(Refresh::First);
    EXPECT_EQ(AirspeedKt(), 250);
    // The held height is in metres: 1000 * 3.28 = 3280 ft, less a fixed 16 ft.
    EXPECT_DOUBLE_EQ(RadioHeightFt(), 3280 - 16);
    // Previous and current values must agree after the first refresh, or code that looks for
    // changes would react to mere loading.
    for (const TokenVar& token : g_Tokens) EXPECT_FALSE(token.Changed());
}

TEST_F(SimRefresh, ValuesAreBroughtToTheModulesScales) {
    UseVariant(kVariantBBJ);
    // Without FSUIPC the simulation rate has to come from the token itself, so this covers the
    // other source than the test after this one.
    Host().fsuipc.present = false;
    Load();
    Hold(Token::Bank, -10);
    Hold(Token::BatteryLoad, 10);
    Hold(Token::SimulationRate, 1024);
    // NaN compares false with any bound, so ordinary limiting may let it through; it has to come
    // out as 0.
    Hold(Token::VerticalSpeed, std::numeric_limits<double>::quiet_NaN());
    Hold(Token::FuelWeightPerGallon, 6.5);
    Hold(Token::AftAuxTankGallons, 200);
    Hold("Indicated Altitude:3", 10000);
    Read();
    // Negative bank is wrapped into the circle: -10 + 360 = 350.
    EXPECT_EQ(Sim(Token::Bank).value, 350);
    EXPECT_EQ(Sim(Token::BatteryLoad).value, 45);
    // The raw rate is in units of 1/256, so 1024 means four times normal speed.
    EXPECT_EQ(SimulationRate(), 4);
    EXPECT_EQ(VerticalSpeedFpm(), 0);
    // The quantity is in kilograms: 200 gallons * 6.5 lb = 1300 lb, and 1300 / 2.2046 = 589.676.
    // The tolerance is tight enough to reject the exact factor 0.45359237, which gives 589.670.
    EXPECT_NEAR(g_TankQuantity[Tank::AftAux], 589.676, 0.001);
    // The standby altimeter may read between 39.9 and 89.1 ft above the held 10000 ft.
    EXPECT_THAT(IndicatedAltitudeFt(Altimeter::Standby), testing::DoubleNear(10064.5, 24.6));
}

TEST_F(SimRefresh, WithFsuipcTheRateIsItsUnsignedOne) {
    Start();
    Hold(Token::SimulationRate, -1024);
    RunTicks(1);
    // The sign is dropped, so -1024 gives 1024 / 256 = 4, and the previous value is still the
    // normal rate of 1.
    EXPECT_EQ(SimulationRate(), 4);
    EXPECT_EQ(Sim(Token::SimulationRate).previous, 1);
}

TEST_F(SimRefresh, TheDateKnowsLeapYears) {
    const struct {
        int year, dayOfYear, month, day;
    } cases[] = {{2024, 60, 2, 29}, {2023, 60, 3, 1},    {1900, 60, 3, 1},  {2000, 60, 2, 29},
                 {2023, 31, 1, 31}, {2024, 366, 12, 31}, {2023, 335, 12, 1}};
    Load();
    for (const auto& [year, dayOfYear, month, day] : cases) {
        Hold(Token::ZuluYear, year);
        Hold(Token::ZuluDayOfYear, dayOfYear);
        Read();
        EXPECT_EQ(std::pair(g_ZuluMonth, g_ZuluDayOfMonth), std::pair(month, day)) << year << ' ' << dayOfYear;
    }
}

TEST_F(SimRefresh, TheClockStaysInTheDay) {
    const struct {
        double hour, minute, second;
        int secondsOfDay;
    } cases[] = {{13, 45, 30, 49530}, {0, 0, 0, 0}, {23, 59, 59, 86399}, {1e7, 1e7, 1e7, 86399}, {-1e7, -1, -5, 0}};
    Load();
    for (const auto& [hour, minute, second, secondsOfDay] : cases) {
        Hold(Token::ZuluHour, hour);
        Hold(Token::ZuluMinute, minute);
        Hold(Token::ZuluSecond, second);
        Read();
        EXPECT_EQ(ZuluSecondsOfDay(), secondsOfDay) << hour << ' ' << minute << ' ' << second;
    }
}

TEST_F(SimRefresh, NoFuelIsHeavierThanWater) {
    Load();
    // The weight per gallon is kept between 0 and 10 lb, so 1000 gallons weigh at most 10000 lb,
    // and a negative weight cannot make a negative tank.
    for (auto [stored, taken] : {std::pair{6.7, 6.7}, {1e7, 10.0}, {-6.7, 0.0}}) {
        Hold(Token::FuelWeightPerGallon, stored);
        Hold(Token::LeftTankGallons, 1000);
        Read();
        EXPECT_EQ(TankLb(Tank::Left), 1000 * taken) << stored;
    }
}

// The air-data formulas take roots of the absolute temperature and divide by the pressure, and a code is an index.
TEST_F(SimRefresh, ImpossibleAirAndUnknownCodesStayInBounds) {
    Load();
    Hold(Token::OutsideAirTemperature, -500);
    Hold(Token::AmbientPressure, 0);
    Hold("PUSHBACK STATE", 7);
    Read();
    // -200 °C is still about 73 K, so a root of the absolute temperature stays real.
    EXPECT_EQ(OutsideAirTemperatureC(), -200);
    EXPECT_EQ(AmbientPressure16thHpa(), 1);
    EXPECT_EQ(g_PushbackState, PushbackState::None);
}

TEST_F(SimRefresh, TurningIntoTheWindAddsToTheSpeedTrend) {
    Load();
    Hold(Token::LongitudinalAcceleration, 1);
    Hold(Token::MagneticVariation, 5);
    Hold(Token::MagneticHeading, 0);
    // The wind direction is true and the heading magnetic: 0 + 5 of variation is a true heading of
    // 5, which puts wind from 95 exactly abeam.
    Hold(Token::WindDirection, 95);
    Hold(Token::WindSpeed, 50);
    // The raw turn rate counts 65536 to the circle, so this is 3 degrees per second, or 0.05236
    // rad/s; times 50 kt that gives the 2.618 kt/s below.
    Hold(Token::TurnRate, 3 * 65536 / 360.0);
    Hold(Token::Bank, 347.5);
    Read();
    // A 50 kt crosswind turns into headwind at 2.618 kt/s, which is 4.419 ft/s^2; half the bank counts half.
    EXPECT_NEAR(g_SpeedTrend, 1 + 2.209, 0.001);
}

TEST_F(SimRefresh, PushbackNeedsTheGroundAndClosedLevers) {
    Load();
    Hold("PUSHBACK STATE", 1);
    Read();
    EXPECT_EQ(g_PushbackState, PushbackState::TurningLeft);
    // The pushback state is still held at 1, so the lever alone turns the result to Unavailable,
    // which is distinct from the None given for an unknown code.
    Hold(Token::Engine2ThrustLever, 0.11);
    Read();
    EXPECT_EQ(g_PushbackState, PushbackState::Unavailable);
}

TEST_F(SimRefresh, FailedEquipmentReceivesNothing) {
    Load();
    for (Token token : {Token::Nav1Signal, Token::Nav2Signal, Token::Nav2GlideSlopeReceived, Token::MarkerBeacon}) {
        Hold(token, 1);
    }
    Hold(Token::Nav1Frequency, 0x1310);
    Hold(Token::Nav2Frequency, 0x1310);
    // The pairs are left then right. The right receiver works but has lost its glide slope, so the
    // two receptions are seen to fail independently.
    g_NavInvalid = {true, false};
    g_GlideslopeInvalid = {false, true};
    g_AirGroundSensingLost = true;
    g_VorTestTimer[Side::Left].Start(701);
    Read();
    Read();
    EXPECT_FALSE(NavReceived(Side::Left));
    EXPECT_TRUE(NavReceived(Side::Right));
    EXPECT_FALSE(GlideSlopeReceived(Side::Right));
    EXPECT_EQ(g_MarkerBeacon, MarkerBeacon::None);
    EXPECT_FALSE(g_SensedOnGround);

    // Nothing but the receivers' validity changes here, so the marker's return from None shows
    // that it depends on that.
    g_NavInvalid = {};
    Read();
    EXPECT_EQ(g_MarkerBeacon, MarkerBeacon::Test);
    // With 701 on the timer the test indication hides the held code 1; with 648 that code comes
    // through as the outer marker.
    g_VorTestTimer[Side::Left].Start(648);
    Read();
    EXPECT_EQ(g_MarkerBeacon, MarkerBeacon::Outer);
}

TEST_F(SimRefresh, BothAdfsComeInOneFormAndOnlyInTheirAdfMode) {
    UseVariant(kVariantBBJ);
    Load();
    Hold(Token::Adf1Frequency, 0x234);
    Hold(Token::Adf1FrequencyExtension, 0x105);
    Hold(Token::Adf1Signal, 900);
    Hold("ADF ACTIVE FREQUENCY:2", 0x12345);
    Hold("ADF RADIAL:2", 40);
    g_AdfInvalid = {};
    g_AdfModeSelector = {AdfMode::Antenna, AdfMode::Adf};
    Read();
    // The left frequency arrives in two BCD parts. 0x234 shifted up one digit is 0x2340, and 0x105
    // adds its 1 in front and its 5 at the end, making the 0x12345 that the right one has in a
    // single value.
    for (Side radio : kSides) EXPECT_EQ(g_AdfReception[radio].frequencyBcd, 0x12345);
    // The left receiver is valid and has a signal of 900 held, so it is the antenna mode alone
    // that takes signal and bearing away.
    EXPECT_EQ(g_AdfReception[Side::Left].signal, 0);
    EXPECT_EQ(g_AdfReception[Side::Left].relativeBearing, kNoAdfBearing);
    EXPECT_EQ(g_AdfReception[Side::Right].relativeBearing, 40);
}

TEST_F(SimRefresh, IdentifiersAreCopiedAndBounded) {
    Load();
    Host().aircraft.variables.SetText(Token::Nav1Ident, std::u16string(500, u'X'));
    Host().aircraft.variables.SetText(Token::Adf1Ident, u"AB");
    Read();
    // Text of any length is cut to 15 characters.
    EXPECT_EQ(g_NavIdent[Side::Left], std::string(15, 'X'));
    EXPECT_EQ(g_NavIdent[Side::Right], "");
    EXPECT_EQ(g_AdfReception[Side::Left].ident, "AB");
}

TEST_F(Cockpit, TheLocalizerCourseArrivesMagnetic) {
    const struct {
        double trueCourse, variation, magnetic;
    } cases[] = {{5, 5, 0}, {350, -15, 5}, {355, -5, 360}, {0, 5, 355}};
    Start();
    for (const auto& [trueCourse, variation, magnetic] : cases) {
        Hold("NAV LOCALIZER:2", trueCourse);
        Hold(Token::MagneticVariation, variation);
        RunTicks(2);
        EXPECT_EQ(g_NavStation[Side::Right].localizerCourse, magnetic);
    }
}

TEST_F(Cockpit, TheAngleToTheBeamIsKeptWhileNoGlideSlopeIsReceived) {
    Start();
    Hold(Token::Nav1GlideSlopeReceived, 0);
    RunTicks(1);
    // A value set by hand, which the next tick must leave alone while the beam angle beside it
    // still follows the raw input with its sign reversed.
    g_NavStation[Side::Left].angleAboveBeam = 0.25;
    Hold("NAV RAW GLIDE SLOPE:1", 3);
    RunTicks(1);
    EXPECT_EQ(g_NavStation[Side::Left].beamAngle, -3);
    EXPECT_EQ(g_NavStation[Side::Left].angleAboveBeam, 0.25);
}

} // namespace
