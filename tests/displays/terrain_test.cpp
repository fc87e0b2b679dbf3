/*
 * Checks terrain from the elevation files up to the pictures on the navigation displays and the
 * vertical profile. Several tests put an aircraft near high ground, run ticks so that grids and
 * pictures are worked out into global state, and then look at that state, at pixels or at drawn
 * shapes. Others write elevation files of their own, or call a single step on values they have
 * just set. State is set first, the ticks or the step run next, and the results are read last, so
 * moving a line across a run changes what is tested.
 */
#include "displays/overlays/terrain.h"

#include <algorithm>

#include "canvas/fonts.h"
#include "common/files.h"
#include "displays/composers.h"
#include "displays/overlays/elevation_tiles.h"
#include "displays/overlays/map_slots.h"
#include "displays/overlays/predicted_track.h"
#include "displays/overlays/terrain_picture.h"
#include "displays/overlays/vertical_situation.h"
#include "panels/efis.h"
#include "state/autoflight/mcp.h"
#include "state/core/nd_data.h"
#include "state/displays/surfaces.h"
#include "state/nav/wind.h"
#include "state/overlays/predicted_track.h"
#include "state/panels/brightness.h"
#include "state/panels/transfer.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/gpws.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "tests/support/cockpit.h"
#include "tests/support/displays.h"
#include "tests/support/positions.h"

namespace {

using enum TerrainClass;
constexpr Side kCaptain = Side::Left;
constexpr DisplayIndex kNd = DisplayIndex::NdCaptain;

class Terrain : public Cockpit {
protected:
    // West of the highest hills, and heading for them.
    void StartNearTheHills(double altitudeFt) {
        StartInFlight(altitudeFt, 250);
        Flight().latitude = 36;
        Flight().longitude = -97.15;
        g_DisplaySurface[kNd].width = g_DisplaySurface[kNd].height = 100;
        g_EfisRangeIndex.Fill(3);
        // These ticks take in the jump to the new position. The drift is cleared only after them,
        // and the two seconds that follow run without it.
        RunTicks(2);
        g_DriftAngle = 0; // the jump has been taken for a track
        RunSeconds(2);
    }

    // The dots turn with the map, so few of their pixels have the colour in full.
    static int PixelsOf(Color color) {
        // A pixel counts when its three channel differences add up to less than 60: 20, 20 and 19
        // off counts, 20 off in each does not. The picture must exist before this is called.
        return std::ranges::count_if(g_TerrainPicture[MapSlot::CaptainInboard]->pixels, [color](Pixel pixel) {
            const Color shown = Rgb(pixel);
            return std::abs(shown.r - color.r) + std::abs(shown.g - color.g) + std::abs(shown.b - color.b) < 60;
        });
    }

    const DisplayPalette& colors = ColorsOf(kNd);
};

TEST_F(Terrain, TilesAreReadBetweenTheirPosts) {
    Load();
    // Two rows that begin with 100 m, 200 m and two posts without data, and then the file ends.
    const auto writeTile = [](const std::string& name, int postsAcross) {
        // The length is given because the bytes contain zeros. Without it the string would end at
        // the first byte and the row would start out empty.
        std::string row("\0\x64\0\xC8\xD8\xF1\xD8\xF1", 8);
        // A post takes two bytes, so 4800 posts make a row of 9600. The bytes that resize adds are
        // zero, which puts every post after the fourth at 0 m.
        row.resize(2 * postsAcross);
        ASSERT_TRUE(WriteWholeFile("Vyrn\\737VE\\EGPWS\\DEM\\" + name, row + row));
    };
    writeTile("E100N40.DEM", 4800);
    writeTile("W000S60.DEM", 7200);

    ElevationTiles tiles;
    const auto metres = [&](double lat, double lon) {
        // A lookup without a result becomes -1 ft, about -0.3 m, which is far enough from every
        // height expected below to fail the check.
        return tiles.LookupTerrainElevation({lat, lon}).value_or(-1) / 3.28084;
    };
    constexpr double kPost = 1.0 / 120;
    // Halfway between the 100 m and 200 m posts. The first post therefore lies half a spacing
    // inside the tile's edge, not on it.
    EXPECT_NEAR(metres(40 - kPost, 100 + kPost), 150, 1e-3);
    // Just inside the western edge the first post is averaged with a neighbour that counts as 0 m,
    // which gives 50.
    EXPECT_NEAR(metres(40 - kPost, 100 + 1e-9), 50, 1e-3);
    // Three spacings in, both neighbours are posts without data, and their -9999 comes through as
    // a height instead of an empty result.
    EXPECT_NEAR(metres(40 - kPost, 100 + 3 * kPost), -9999, 1e-3);
    // The same three spacings from the edge of the southern tile give 0 m, although its rows begin
    // with the same bytes.
    EXPECT_NEAR(metres(-60 - kPost, 3 * kPost), 0, 1e-3);
    // The first lies far beyond the two rows that were written. The next two lie exactly on the
    // tile's northern and western edges, which do not belong to it.
    for (LatLon nowhere : {LatLon{39, 101}, {40, 100 + kPost}, {40 - kPost, 100}, {-90, 180}, kNoPosition})
        EXPECT_FALSE(tiles.LookupTerrainElevation(nowhere));
    // The first lookup again, to show that the failed ones in between have not spoiled what the
    // reader holds.
    EXPECT_NEAR(metres(40 - kPost, 100 + kPost), 150, 1e-3);
}

// With the gear up the classes change at 2000, 1000 and 500 ft below the aircraft and at 1000 and
// 2000 ft above it. Ground 300 ft below is only Below with the gear down. Near a runway at 1200
// ft, ground at 1599 ft is left out although it is just 401 ft below the aircraft, while 1700 ft
// is Level. A runway at -10000 ft keeps that rule out of the other rows.
TEST(TerrainBands, FollowTheAltitudeTheGearAndTheRunway) {
    const struct {
        double altitudeFt, runwayFt;
        bool gearDown;
        double elevationFt;
        TerrainClass expected;
    } cases[] = {
        {5000, -10000, false, 2999, None},     {5000, -10000, false, 3001, FarBelow},
        {5000, -10000, false, 4001, Below},    {5000, -10000, false, 4501, Level},
        {5000, -10000, true, 4700, Below},     {5000, -10000, false, 6001, Above},
        {5000, -10000, false, 7001, FarAbove}, {1500, -10000, false, 0, Sea},
        {2500, -10000, false, 0, None},        {2000, 1200, false, 1599, None},
        {2000, 1200, false, 1700, Level},
    };
    // One scene serves all rows. Each row overwrites the same three fields, so nothing carries
    // over from the row before.
    TerrainScene scene = TerrainScene::Of(kCaptain);
    for (const auto& row : cases) {
        scene.altitudeFt = row.altitudeFt;
        scene.runwayElevationFt = row.runwayFt;
        scene.gearDown = row.gearDown;
        EXPECT_EQ(ClassOfElevation(row.elevationFt, scene), row.expected) << row.elevationFt;
    }
}

TEST_F(Terrain, HillsAheadAreDrawnInTheirColours) {
    StartNearTheHills(4500);
    EfisTerrButton(kCaptain);
    RunTicks(4);

    // The first cell is a corner of the grid, 50 nm off along one axis and 49 along the other,
    // about 70 nm from the aircraft.
    EXPECT_NEAR(GreatCircleDistanceNm(g_TerrainGrid[kCaptain][0][0].position, g_PresentPosition), std::hypot(50, 49),
                0.5);
    // This has to stop the test if there is no picture, because PixelsOf reads through it.
    ASSERT_TRUE(g_TerrainPicture[MapSlot::CaptainInboard]);
    for (Color color : {colors.green, colors.amber, colors.red}) EXPECT_GT(PixelsOf(color), 20);
    EXPECT_NEAR(g_TerrainPeakHigh[kCaptain], 7500, 1000);
    SavePicture(PictureOf(kNd), "terrain");

    // Comparing the picture itself, not its pixels, shows that nothing was redrawn while the scene
    // stayed the same.
    const SharedImage first = g_TerrainPicture[MapSlot::CaptainInboard];
    RunTicks(4);
    EXPECT_EQ(g_TerrainPicture[MapSlot::CaptainInboard], first);

    // The highest ground is near 7500 ft, over 12000 ft below and so outside the ordinary classes.
    // The green expected here has to come from another way of colouring the ground.
    Flight().altitudeFt = 20000;
    RunSeconds(1);
    EXPECT_EQ(PixelsOf(colors.red), 0);
    EXPECT_GT(PixelsOf(colors.green), 200);
    SavePicture(PictureOf(kNd), "terrain_peaks");

    // While this countdown runs, drawing gives a fixed test pattern. The picture is drawn
    // directly, so no tick is needed.
    g_GpwsTerrainTestCountdown.Start(500);
    const TerrainPicture pattern = DrawTerrainPicture(TerrainScene::Of(kCaptain), MapTargetsOf(kCaptain).front());
    EXPECT_EQ(pattern.image->At(100, 200), ToPixel(colors.red));
    EXPECT_EQ(pattern.image->At(330, 200), ToPixel(colors.amber));
    EXPECT_EQ(pattern.image->At(213, 340), ToPixel(kTransparent));
}

TEST_F(Terrain, TheLocalGridFollowsOnlyALowAircraft) {
    StartWithEnginesRunning();
    // A reference into the global grid, so it shows the new position whenever the grid is laid out
    // again.
    const LocalTerrainCell& middle = g_LocalTerrainGrid[16][16];
    EXPECT_THAT(middle.position, IsAt(g_PresentPosition));
    EXPECT_NEAR(middle.elevationFt, 1200, 10);

    // A copy, unlike the reference above, to keep the old position for comparison.
    const LatLon runway = middle.position;
    // A minute of latitude is a nautical mile. After 0.2 nm the grid stays where it is, and after
    // 0.3 nm in all it has moved.
    Flight().latitude += 0.2 / 60;
    RunSeconds(1);
    EXPECT_EQ(middle.position, runway);
    Flight().latitude += 0.1 / 60;
    RunSeconds(1);
    EXPECT_NE(middle.position, runway);
}

TEST_F(Terrain, AnAlertBringsItUpWhereTheMapHasRoom) {
    StartNearTheHills(9000);
    g_EfisCenter.Fill(true);
    // The right display is in a mode without room for terrain, so the alert must leave both its
    // terrain switch and its range alone.
    g_EfisMode[Side::Right] = EfisMode::App;
    g_EgpwsAlert = GpwsAlert::CautionTerrain;
    UpdateTerrainPictures();
    EXPECT_EQ(g_EfisTerrain, (PerSide<bool>{true, false}));
    EXPECT_EQ(g_EfisRangeIndex, (PerSide<int>{1, 3}));

    // The pilot has switched terrain off during the alert. A change to a graver alert must not
    // bring it back.
    g_EfisTerrain[kCaptain] = false;
    g_EgpwsAlert = GpwsAlert::TerrainAheadPullUp;
    UpdateTerrainPictures();
    EXPECT_FALSE(g_EfisTerrain[kCaptain]);
}

// In NORMAL the map rises above the profile on the other side's IRS too, and its picture with it.
TEST_F(Terrain, APictureLiesWhereItsMapDoesAboveTheProfile) {
    StartNearTheHills(9000);
    g_Options.pfdStyle = DisplayStyle::EfisMap;
    g_EfisCenter[kCaptain] = g_EfisVsd[kCaptain] = true;
    g_IrsTransferSelector = Transfer::Normal;
    g_IrsState[Side::Left] = IrsState::Aligning;
    g_IrsState[Side::Right] = IrsState::Nav;
    const std::vector<MapTarget> targets = MapTargetsOf(kCaptain);
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets[0].layout, NdLayout::MapRight);
    // The first check ties the picture to the projection that the map uses. The fixed point after
    // it would also catch a change that moved both together.
    EXPECT_EQ(targets[0].map.centre,
              ProjectToNdPixelFromAircraft(kNd, g_PresentPosition, kCaptain, NdLayout::MapRight));
    EXPECT_EQ(targets[0].map.centre, Point(297, 175));
}

// Its colours follow the knob, on either pilot's display, without waiting for the aircraft to move on.
TEST_F(Terrain, APictureIsRedrawnWhenItsDisplayIsDimmed) {
    StartNearTheHills(4500);
    // The shared start gives a size to the captain's display only.
    g_DisplaySurface[DisplayIndex::NdFirstOfficer].width = g_DisplaySurface[DisplayIndex::NdFirstOfficer].height = 100;
    EfisTerrButton(Side::Right);
    RunTicks(4);
    const SharedImage first = g_TerrainPicture[MapSlot::FirstOfficerInboard];
    ASSERT_TRUE(first);
    // Without a change the picture must stay the same, or the difference after dimming would prove
    // nothing.
    RunTicks(2);
    ASSERT_EQ(g_TerrainPicture[MapSlot::FirstOfficerInboard], first);

    g_DisplayBrightness[DisplayIndex::NdFirstOfficer] = 0.5;
    RunTicks(2);
    EXPECT_NE(g_TerrainPicture[MapSlot::FirstOfficerInboard], first);
}

TEST_F(Terrain, TheVerticalSituationShowsWhatLiesAhead) {
    StartNearTheHills(4500);
    g_EfisCenter[kCaptain] = g_EfisVsd[kCaptain] = true;
    RunTicks(3);
    const auto ahead = [](double distanceNm) {
        return PointOnMagneticCourse(g_PresentPosition, g_NdMapUp[kCaptain], distanceNm);
    };
    // The leg is returned by reference so that the caller can add to it. The altitude of the first
    // is set before another leg is appended.
    const auto add = [](const char* name, LatLon fix) -> RouteLeg& {
        RouteLeg& leg = g_ActiveRoute.Append({});
        leg.kind = LegKind::Direct;
        leg.ident = leg.name = name;
        leg.fix = fix;
        return leg;
    };
    RouteLeg& first = add("AHEAD", ahead(5));
    first.altType = AltType::At;
    first.altUpper = 5000;
    // Beside the path by 1.1 nm, so it is left out in straight flight and comes in only when the
    // swath opens to the right.
    add("ASIDE", PointOnMagneticCourse(ahead(7), g_NdMapUp[kCaptain] + 90, 1.1));
    add("BEHIND", ahead(-3));
    g_VsdRunway = {ahead(15), g_NdMapUp[kCaptain] + 175, 9000, 1500, kNoValue};
    g_McpAltitude = 8000;
    SavePicture(PictureOf(kNd), "vertical_situation");

    // In a box of the grid's own size.
    const auto profile = [](bool valid = true) {
        // The canvas is returned even when drawing reports failure, so that the failure flag can
        // be checked on it.
        Canvas canvas({565, 247}, TypefaceOf(FontFamily::DisplayUnit));
        EXPECT_EQ(DrawVerticalSituationDisplay(
                      canvas, {kNd, kCaptain, kCaptain, kCaptain, canvas.Bounds(), NdLayout::Full, 225}),
                  valid);
        return canvas;
    };
    g_IndicatedAltitude[Altimeter::Captain].value = 4500;
    // The scale begins at -1000 ft on y 215, with 67.273 pixels to 4000 ft. 4500 ft lies at 215 -
    // 92.5 = 122.5.
    const auto yOf = [](double altitudeFt) { return 215 - (altitudeFt + 1000) / 4000 * 67.273; };
    const Canvas picture = profile();
    // The aircraft is at x 175 and a mile takes 18.6 pixels: 5 nm lies at 268, and the 20 nm mark
    // at 547.
    EXPECT_TRUE(ShowsText(picture, "AHEAD", {268, 9}, colors.magenta));
    EXPECT_TRUE(ShowsText(picture, "5000", {268, 29}, colors.magenta));
    EXPECT_FALSE(ShowsText(picture, "ASIDE"));
    EXPECT_FALSE(ShowsText(picture, "BEHIND"));
    EXPECT_TRUE(ShowsText(picture, "20", {547, 226}));
    EXPECT_TRUE(ShowsLine(picture, {101, yOf(8000)}, {564, yOf(8000)}, colors.magenta));
    EXPECT_TRUE(ShowsLine(picture, {124, yOf(4500)}, {175, yOf(4500)}, colors.white));
    EXPECT_FALSE(StrokesIn(picture, colors.red).empty());
    EXPECT_EQ(StrokesIn(picture, colors.cyan).size(), 1u);

    // 20 kt at 1 kt a second and a mean of 270 kt take 1.5 nm.
    Sim(Token::GroundSpeed).value = 260 * 1852.0 / 3600;
    // The airspeed has to rise from 250 to 270 kt, which takes the ground speed from 260 to 280.
    // Twenty seconds at a mean of 270 kt make 1.5 nm, and 175 + 1.5 * 18.6 = 202.9.
    Sim(Token::Airspeed).value = 250;
    g_McpSpeed = 270;
    // One knot a second, written in feet per second squared, about 1.69.
    g_SpeedTrend = 1852 / 0.3048 / 3600;
    EXPECT_TRUE(ShowsFill(profile(), Circle({202.9, yOf(4500)}, 5), colors.green));
    // Without acceleration the selected speed is never reached, so there is no point to mark.
    g_SpeedTrend = 0;
    EXPECT_TRUE(FillsIn(profile(), colors.green).empty());

    // The swath opens towards the turn that the attitude indicators show.
    Sim(Token::IndicatorBank).value = 350; // 10 degrees to the right
    EXPECT_TRUE(ShowsText(profile(), "ASIDE", colors.white));
    // The indicator's bank goes back to level first, so that the other bank value is the only one
    // that could open the swath.
    Sim(Token::IndicatorBank).value = 0;
    Sim(Token::Bank).value = 350;
    EXPECT_FALSE(ShowsText(profile(), "ASIDE"));

    g_GpwsFailed = true;
    EXPECT_TRUE(ShowsText(profile(false), "VSD", colors.amber));
}

TEST(PredictedTrack, FollowsTheTurn) {
    g_PresentPosition = Nm(0, 0);
    // A heading of 355 and 5 degrees of drift give a track of 360. At 185.2 m/s, which is 360 kt,
    // a minute covers 6 nm, so the points are a second apart.
    g_IrsHeading = 355;
    g_DriftAngle = 5;
    Sim(Token::GroundSpeed).value = 185.2;
    PredictVsdPath();
    EXPECT_THAT(g_VsdPathPoints[60], IsAt(Nm(6, 0)));

    // Three degrees a second make half a turn in 60 seconds. The radius is 0.1 nm a second /
    // 0.0524 rad = 1.91 nm, so the path ends 3.82 nm abeam of its start, on the left.
    Sim(Token::TurnRate).value = -3 * 182.1;
    PredictVsdPath();
    EXPECT_THAT(g_VsdPathPoints[60], IsAt(Nm(0, -3.82)));
}

} // namespace
