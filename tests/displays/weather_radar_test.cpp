/*
 * Tests the weather radar and the windshear prediction from the host's data to the picture, the
 * alerts and the sounds. A made-up storm or windshear is given to the host's weather, ticks carry
 * it into global state, and the tests read pixels, levels, alert states and counts of sounds.
 * Returns are turned into levels when they arrive or when the gain changes, while some pixels are
 * levelled only as they are drawn, so the order of sending, switching and drawing decides the
 * result.
 */
#include "displays/overlays/weather_radar.h"

#include <cmath>

#include "common/numeric.h"
#include "displays/overlays/map_slots.h"
#include "displays/overlays/radar_returns.h"
#include "nav/geodesy.h"
#include "panels/weather_radar.h"
#include "state/displays/surfaces.h"
#include "state/nav/wind.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/weather_radar.h"
#include "state/systems/position.h"
#include "tests/support/cockpit.h"
#include "tests/support/displays.h"
#include "variants/profiles.h"

namespace {

constexpr DisplayIndex kNd = DisplayIndex::NdCaptain;

class WeatherRadar : public Cockpit {
protected:
    // An aircraft that stands still in the air has no track of its own.
    void StartWithoutDrift(double altitudeFt, double airspeedKt) {
        StartInFlight(altitudeFt, airspeedKt);
        g_DriftAngle = 0;
        RunTicks(2);
    }

    void StartWithRadarShown() {
        StartWithoutDrift(10000, 250);
        OpenWindow(PanelWindow::CaptainNdPopup);
        g_DisplaySurface[kNd].width = g_DisplaySurface[kNd].height = 100;
        g_EfisWeather[Side::Left] = true;
        g_EfisRangeIndex.Fill(4);
    }

    // One storm, 40 nm ahead and 20 nm to the right.
    void SendStorm(int rows) {
        // Row 0 is at the aircraft and the last rows are 160 nm ahead, with twice as many columns
        // to cover both sides. With 400 rows a cell is 0.4 nm, so the centre is at row 100, column
        // 449. The intensity is 230 there and about 85 at 18 nm from it.
        std::vector<uint8_t> intensities;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < 2 * rows; ++column) {
                const double offNm = std::hypot(row * 160.0 / rows - 40, (column + 1 - rows) * 160.0 / rows - 20);
                intensities.push_back(ToInt(230 * std::exp(-Square(offNm / 18))));
            }
        }
        Host().weather.SendRadarReturns(rows, intensities);
    }

    // As the pilot sees it, once the map has taken whatever was waiting.
    Canvas Map() {
        for (int i = 0; i < 2; ++i) {
            PictureOf(kNd);
            RunTicks(2);
        }
        return PictureOf(kNd);
    }
    Pixel RadarPixel(int x, int y) {
        // Drawn only for the ticks it runs, which bring the radar picture up to date before a
        // pixel is read from it.
        Map();
        return g_RadarPicture[MapSlot::CaptainInboard]->At(x, y);
    }

    void PredictWindshear(double offNoseDeg, double distanceNm) {
        // The bearing is counted from the nose, with positive angles to the right, so a case keeps
        // its meaning on any heading.
        const LatLon shear = PointOnMagneticCourse(g_PresentPosition, g_IrsHeading + offNoseDeg, distanceNm);
        Host().weather.windshearLatitude = shear.lat;
        Host().weather.windshearLongitude = shear.lon;
        Host().weather.windshearRangeM = 1000;
        RunTicks(1);
    }

    const DisplayPalette& colors = ColorsOf(kNd);
};

TEST_F(WeatherRadar, DrawsTheReturnsWhereTheyAre) {
    StartWithRadarShown();
    SendStorm(400);
    // The aircraft is at x 213 and the storm 72 pixels to its right. The same distance to the left
    // must be empty, which a mirrored picture would fail.
    EXPECT_EQ(RadarPixel(285, 186), ToPixel(colors.darkRed));
    EXPECT_EQ(RadarPixel(141, 186), ToPixel(kTransparent));
    // The 400 rows sent are reduced to a grid of 100.
    EXPECT_EQ(g_RadarGridSize, 100);

    WeatherRadarModeStep(Step::Forward);
    EXPECT_EQ(RadarPixel(285, 186), ToPixel(colors.dimMagenta)) << "a square between cells is levelled as it is drawn";
    SavePicture(Map(), "weather_radar");

    const uint8_t nothing = 0;
    // Too many rows, none at all, and no data. Each must be turned away without touching the
    // returns already held; the buffer has just one byte, far less than 513 rows would need.
    RadarReturnCallback(513, &nothing);
    RadarReturnCallback(0, &nothing);
    RadarReturnCallback(100, nullptr);
    g_EfisRangeIndex.Fill(6);
    // Two range steps further out the scale is a quarter, so the storm is 18 pixels right of the
    // aircraft instead of 72.
    EXPECT_EQ(RadarPixel(231, 293), ToPixel(colors.darkRed)) << "whole cells keep the levels they came with";

    // The smallest and largest grids at the shortest and longest ranges. The corner lies outside
    // the radar's sweep and must stay empty in all of them.
    for (int rows : {1, 150, 512}) {
        for (int rangeIndex : {0, kMaxEfisRangeIndex}) {
            g_EfisRangeIndex.Fill(rangeIndex);
            SendStorm(rows);
            EXPECT_EQ(RadarPixel(5, 5), ToPixel(kTransparent));
        }
    }

    // Until the next returns come, or the gain is changed.
    g_EfisRangeIndex.Fill(6);
    SendStorm(400);
    EXPECT_EQ(RadarPixel(231, 293), ToPixel(colors.dimMagenta));
    // Switching the mode alone leaves the stored levels as they are, here and at the second switch
    // below. The gain steps work them out again in the mode of that moment, and so does a new set
    // of returns.
    WeatherRadarModeStep(Step::Back);
    EXPECT_EQ(RadarPixel(231, 293), ToPixel(colors.dimMagenta));
    for (int i = 0; i < 9; ++i) WeatherRadarGainStep(Step::Forward);
    EXPECT_EQ(RadarPixel(231, 293), ToPixel(colors.darkRed));
    WeatherRadarModeStep(Step::Forward);
    EXPECT_EQ(RadarPixel(231, 293), ToPixel(colors.darkRed));
    SendStorm(400);
    EXPECT_EQ(RadarPixel(231, 293), ToPixel(colors.dimMagenta));
}

TEST_F(WeatherRadar, TheGainMovesTheThresholds) {
    StartInFlight(10000, 250);
    EXPECT_EQ(RadarReturnLevels()[200], 8);
    Click("Weather_Radar", 70, 70);
    // The table is indexed by intensity, and level 0 draws nothing. The lowest intensity that
    // shows is 112 here and falls to 8 once the gain has been turned up.
    EXPECT_EQ(RadarReturnLevels()[111], 0);
    EXPECT_EQ(RadarReturnLevels()[112], 1);
    for (int i = 0; i < 10; ++i) WeatherRadarGainStep(Step::Forward);
    EXPECT_EQ(RadarReturnLevels()[7], 0);
    EXPECT_EQ(RadarReturnLevels()[8], 1);

    Click("Weather_Radar", 220, 70);
    EXPECT_EQ(Host().weather.RadarSetting().tiltDeg, 1);
    Canvas panel({253, 112});
    panel.DrawImage(Share(Shot("Weather_Radar")), panel.Bounds());
    SavePicture(panel, "weather_radar_panel");
}

TEST_F(WeatherRadar, ABusinessJetTiltsWithTheNextTurn) {
    // The variant has to be chosen before the flight starts.
    UseVariant(kVariantBBJ);
    StartInFlight(10000, 250);
    WeatherRadarTiltStep(Step::Back);
    // The new tilt waits until the heading has changed by more than a degree: 0.9 is not enough,
    // 1.1 in all is. The update is called by itself so that no flying alters the heading in
    // between.
    g_IrsHeading += 0.9;
    UpdateWeatherRadar();
    EXPECT_EQ(Host().weather.RadarSetting().tiltDeg, 0);
    g_IrsHeading += 0.2;
    UpdateWeatherRadar();
    EXPECT_EQ(Host().weather.RadarSetting().tiltDeg, -1);
}

TEST_F(WeatherRadar, TheSelfTestShowsItsPatternAndPlaysThreeMessages) {
    StartWithRadarShown();
    WeatherRadarModeStep(Step::Back);
    // RunUntil gives back the number of ticks it took, so this fixes the time of the first message
    // at about nine seconds.
    EXPECT_EQ(RunUntil([&] { return TimesPlayed(Sound::MonitorRadarDisplay) == 1; }), 163);
    EXPECT_EQ(RadarPixel(120, 150), ToPixel(colors.darkRed));
    SavePicture(Map(), "weather_radar_test");

    RunUntil([] { return g_RadarTestState == kRadarTestLastStep; });
    EXPECT_EQ(TimesPlayed(Sound::GoAroundWindshearAhead), 1);
    EXPECT_EQ(TimesPlayed(Sound::WindshearAhead), 1);
    EXPECT_TRUE(g_RadarTestOk);
    WeatherRadarModeStep(Step::Forward);
    RunTicks(1);
    EXPECT_EQ(g_RadarTestState, kRadarTestIdle);
}

TEST_F(WeatherRadar, WindshearAheadAlertsByDistanceAndPhase) {
    using enum WindshearAlert;
    StartWithoutDrift(2000, 160);
    const auto expectAlerts = [&](std::initializer_list<std::tuple<double, double, WindshearAlert>> cases) {
        for (const auto& [offNoseDeg, distanceNm, alert] : cases) {
            PredictWindshear(offNoseDeg, distanceNm);
            EXPECT_EQ(g_WindshearAlert, alert) << offNoseDeg << " degrees, " << distanceNm << " nm";
        }
    };
    // Dead ahead, 3.2 nm is too far and 0.4 too near, and 30 degrees off the nose is too wide.
    // Nine degrees off is enough for a caution but not for a warning.
    expectAlerts({{0, 3.2, None}, {30, 2, None}, {0, 0.4, None}, {9, 2, Caution}, {0, 2.5, Warning}});
    EXPECT_TRUE(All(g_EfisWeather));
    EXPECT_EQ(TimesPlayed(Sound::WindshearAhead), 1);

    Host().weather.active = 0;
    expectAlerts({{0, 2.5, None}});
    Host().weather.active = 1;
    expectAlerts({{0, 2.5, Warning}});
    // The warning has begun a second time, and the call is repeated while it lasts.
    RunUntil([&] { return TimesPlayed(Sound::WindshearAhead) == 3; }, 10);

    Flight().altitudeFt = 3000;
    expectAlerts({{0, 2, None}});
    Flight().altitudeFt = 2000;
    // After the climb to 3000 ft and back the warning begins closer in: 2 nm ahead is now a
    // caution, where 2.5 nm gave a warning before. The spoken message is a different one too.
    expectAlerts({{0, 2, Caution}, {0, 1.4, Warning}});
    EXPECT_EQ(TimesPlayed(Sound::GoAroundWindshearAhead), 1);
}

TEST_F(WeatherRadar, NoNewWindshearAlertLateInTheTakeoffRoll) {
    StartWithEnginesRunning();
    Hold(Token::Airspeed, 90);
    RunSeconds(3);
    // The same place gave a caution in flight. During the roll only a windshear ahead on the
    // runway line alerts.
    PredictWindshear(9, 2);
    EXPECT_EQ(g_WindshearAlert, WindshearAlert::None);
    PredictWindshear(0, 2);
    EXPECT_EQ(g_WindshearAlert, WindshearAlert::Warning);

    // Moves the windshear out of range first, so that the check at 120 kt is about a new alert and
    // not one already active.
    PredictWindshear(0, 5);
    Hold(Token::Airspeed, 120);
    RunSeconds(3);
    PredictWindshear(0, 2);
    EXPECT_EQ(g_WindshearAlert, WindshearAlert::None);
}

} // namespace
