/*
 * Draws the navigation display in its modes and layouts and checks the map symbols, readouts,
 * pointers, flags and background pictures. SetUp leaves the aircraft frozen with north up, so a
 * bearing from Away is also the angle on the screen and distances turn into units by a fixed
 * scale. Tests write the state that the display reads, choose a mode with Select and draw through
 * Nd, which makes a new picture at each call. A few tests run ticks on purpose; they hold their
 * tokens first, so that the simulation does not replace the inputs.
 */
#include "displays/nd/navigation_display.h"

#include <algorithm>

#include "canvas/fonts.h"
#include "common/numeric.h"
#include "common/text.h"
#include "nav/geodesy.h"
#include "nav/map_projection.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/vnav.h"
#include "state/core/nd_data.h"
#include "state/core/nearby.h"
#include "state/nav/wind.h"
#include "state/overlays/map_pictures.h"
#include "state/overlays/predicted_track.h"
#include "state/overlays/terrain.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/efis.h"
#include "state/panels/gear.h"
#include "state/panels/irs.h"
#include "state/panels/radios.h"
#include "state/panels/transfer.h"
#include "state/panels/transponder.h"
#include "state/panels/warnings.h"
#include "state/panels/weather_radar.h"
#include "state/perf/ground_tests.h"
#include "state/perf/nav_tuning.h"
#include "state/perf/path_points.h"
#include "state/perf/rnp.h"
#include "state/persistence/options.h"
#include "state/route/airports.h"
#include "state/route/fix_info.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/failures.h"
#include "state/systems/gpws.h"
#include "state/systems/irs.h"
#include "state/systems/nav_receiver_test.h"
#include "state/systems/position.h"
#include "state/systems/tcas.h"
#include "tests/support/cockpit.h"
#include "tests/support/displays.h"
#include "tests/support/routes.h"

namespace {

using enum NdLayout;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Side kCaptain = Side::Left;
constexpr Side kNav1 = Side::Left;
constexpr Side kNav2 = Side::Right;
constexpr Point kAircraft{213, 329}; // on the expanded map, which has 28.7 units to a mile at the range of 10

// Level at 10,000 ft with north up and the range at 10 nm. No ticks pass after that, so what a test sets stays set.
class NavigationDisplay : public Cockpit {
protected:
    // The two seconds let the systems settle with the IRS in NAV. The values after them are ones
    // that ticks could overwrite, so they have to come last. Range index 1 is the 10 nm range. The
    // altitude token is in metres and the barometric one in feet; both are put at 10,000 ft so
    // that relative heights of traffic and terrain come out round.
    void SetUp() override {
        Cockpit::SetUp();
        StartInFlight(10000, 250);
        Flight().frozen = true;
        g_IrsModeSelector.Fill(IrsModePosition::Nav);
        g_IrsState.Fill(IrsState::Nav);
        RunSeconds(2);
        colors = ColorsOf(DisplayIndex::NdCaptain);
        g_NdMapUp.Fill(0);
        g_DriftAngle = 0;
        g_EfisRangeIndex.Fill(1);
        g_GearLever = GearLever::Up;
        g_XpdrModeSelector.position = XpdrMode::TaRa;
        g_TcasTestCountdown.Stop();
        Sim(Token::Altitude).value = 10000 / kRoundFeetPerMetre;
        Sim(Token::BaroAltitude).value = 10000;
        Sim(Token::VerticalSpeed).value = 0;
    }

    static void Select(EfisMode mode, bool centred = false) {
        g_EfisMode.Fill(mode);
        g_EfisCenter.Fill(centred);
    }

    // The layout also picks the pilot: MapLeft is drawn with the first officer's display and
    // controls, the other layouts with the captain's. A check on MapLeft therefore reads the Right
    // entries of the side arrays.
    static Canvas Nd(NdLayout layout = Full) {
        const Side side = layout == MapLeft ? Side::Right : Side::Left;
        Canvas canvas({427, 412}, TypefaceOf(FontFamily::DisplayUnit));
        DrawNavigationDisplay(canvas, kInboardDu[side], side, layout);
        return canvas;
    }

    // Bearings are magnetic. With the map's up direction at 0, Away(30, 5) appears 30 degrees
    // right of straight up and, at the 10 nm range, 5 x 28.7 = 143.5 units from the aircraft.
    static LatLon Away(double bearingDeg, double distanceNm) {
        return PointOnMagneticCourse(g_PresentPosition, bearingDeg, distanceNm);
    }

    // The frequency is in BCD without its leading 1: 0x1310 is 113.10. Course, course flags and
    // needle are reset to 0, so a test must set its own values for them after this call.
    static void Receive(Side radio, int frequencyBcd, const char* ident, int stationFlags) {
        Sim(kNavFrequencyToken[radio]).value = frequencyBcd;
        Sim(kNavSignalToken[radio]).value = 1000;
        Sim(kNavStationFlagsToken[radio]).value = stationFlags;
        Sim(kNavDmeToken[radio]).value = 12.34;
        Sim(kNavCourseToken[radio]).value = 0;
        Sim(kNavCourseFlagsToken[radio]).value = 0;
        Sim(kNavCourseNeedleToken[radio]).value = 0;
        Sim(kNavGlideSlopeReceivedToken[radio]).value = (stationFlags & kStationIsLocalizerBit) != 0;
        g_NavIdent[radio] = ident;
    }
    static void ReceiveVor(Side radio) { Receive(radio, 0x1310, "ABC", kStationHasDmeBit); }
    static void ReceiveIls(Side radio) { Receive(radio, 0x1030, "IBBB", kStationHasDmeBit | kStationIsLocalizerBit); }

    // The highest advisory can only rise here. Traffic added later in a test therefore never
    // lowers the alert, and the comparison relies on the enumerators being in order of threat.
    static void AddTraffic(TrafficClass advisory, double bearingDeg, double distanceNm, double aboveFt,
                           double fpm = 0) {
        g_TrafficList.push_back({.position = Away(bearingDeg, distanceNm),
                                 .altitude = 10000 + aboveFt,
                                 .verticalSpeed = fpm,
                                 .advisory = advisory});
        g_TcasHighestAdvisory = std::max(g_TcasHighestAdvisory, advisory);
    }

    // Fills the first fix with a point 5 nm north of the aircraft and one entry holding both a
    // radial and a distance.
    static void EnterFix(double radialDeg, double distanceNm) {
        g_FixInfo[0] = {"FIXXX", "FIXXX", SymbolKind::Waypoint, Away(0, 5)};
        g_FixInfo[0].entries[0] = {radialDeg, true, distanceNm, true};
    }

    static std::ptrdiff_t CountOf(std::string_view text) {
        return std::ranges::count(DrawnTexts(Nd()), text, &DrawnText::text);
    }

    // What clips a text where it is drawn; none when it is drawn unclipped, or not at all.
    static std::optional<Rect> ClipAround(const Canvas& picture, std::string_view text) {
        for (const DrawCommand& command : picture.Commands()) {
            const auto* drawn = std::get_if<TextCommand>(&command.what);
            if (drawn && drawn->text == text && command.clip) return command.clip->Bounds();
        }
        return std::nullopt;
    }

    // The middle of the one solid magenta pointer.
    std::optional<Point> SolidPointer(NdLayout layout = Full) const {
        const std::vector<Path> fills = FillsIn(Nd(layout), colors.magenta);
        if (fills.empty()) return std::nullopt;
        const Point middle = fills.back().Bounds().Center();
        return Point{std::round(middle.x), std::round(middle.y)};
    }

    DisplayPalette colors;
};

TEST_F(NavigationDisplay, ReadsNorthAs000AndTurnsTheRose) {
    // 359.6 rounds to 360, which has to be shown as 000.
    g_NdMapUp[kCaptain] = 359.6;
    const Canvas unit = PictureOf(DisplayIndex::NdCaptain);
    EXPECT_TRUE(ShowsText(unit, "000", {213, 17}, colors.white));
    EXPECT_TRUE(ShowsText(unit, "TRK", {192, 15}, colors.green));

    // Labels turn against the map: 0 stands at 0 - 355 = 5 degrees right of the top, and 33, for
    // 330, at 25 degrees left.
    g_NdMapUp[kCaptain] = 355;
    EXPECT_TRUE(ShowsText(Nd(), "0", PolarPoint(kAircraft, 253, 5)));
    EXPECT_TRUE(ShowsText(Nd(), "33", PolarPoint(kAircraft, 253, -25)));
    EXPECT_TRUE(ShowsText(Nd(), "5", PolarPoint(kAircraft, 153.5, -2.5)));

    g_NdMapUp[kCaptain] = 0;
    Select(EfisMode::Map, true);
    EXPECT_TRUE(ShowsText(Nd(), "27", {88, 225}));
    EXPECT_EQ(CountOf("2.5"), 2);

    Select(EfisMode::Plan);
    g_EfisRangeIndex[kCaptain] = 0;
    EXPECT_TRUE(ShowsText(Nd(), "N", {210, 12}, colors.green));
    // A quarter of the 5 nm range that index 0 selects.
    EXPECT_TRUE(ShowsText(Nd(), "1.25", {213, 297.5}));
    EXPECT_TRUE(ShowsText(Nd(MapLeft), "W", {5, 192}));
}

// The plan map has magnetic north up, so the nose points where the aircraft goes on it.
TEST_F(NavigationDisplay, TurnsThePlanSymbolAlongTheTrackOnTheMap) {
    Select(EfisMode::Plan);
    g_IrsTrack = 120;
    const Point aircraft = ProjectToNdPixel(DisplayIndex::NdCaptain, g_PresentPosition, kCaptain, Full);
    const Point ahead = ProjectToNdPixel(DisplayIndex::NdCaptain, Away(120, 5), kCaptain, Full);
    const std::vector<Path> outlines = StrokesIn(Nd(), colors.white);
    // The aircraft symbol is recognised by its many steps and by a first point close to the
    // aircraft's place; that first point is its nose.
    const auto outline = std::ranges::find_if(outlines, [&](const Path& path) {
        return path.Steps().size() >= 20 && Distance(path.Steps().front().to, aircraft) < 30;
    });
    ASSERT_NE(outline, outlines.end());
    const Point nose = outline->Steps().front().to;
    EXPECT_NEAR(Distance(nose, aircraft), 24, 0.01);
    // The nose is compared with where the map puts a point 5 nm along the track, so the symbol and
    // the projection have to agree.
    EXPECT_NEAR(ScreenBearingDeg(aircraft, nose), ScreenBearingDeg(aircraft, ahead), 0.05);
}

TEST_F(NavigationDisplay, FlagsHeadingAndMapWithoutItsIrsOrFmc) {
    LoadUsualRoute();
    g_TopOfClimbPoint.position = Away(0, 3);
    // Makes sure that the label is there to begin with, or its absence below would prove nothing.
    ASSERT_TRUE(ShowsText(Nd(), "T/C"));

    g_IrsState[Side::Left] = IrsState::Off;
    EXPECT_TRUE(ShowsText(Nd(), "TRK", {213, 18}, colors.amber));
    EXPECT_TRUE(ShowsText(Nd(), "MAP", {213, 227}, colors.amber));
    EXPECT_TRUE(ShowsText(Nd(), "TERR FAIL", {2, 194}, colors.amber));
    EXPECT_TRUE(StrokesIn(Nd(), colors.magenta).empty());
    EXPECT_FALSE(ShowsText(Nd(), "T/C"));
    // MapLeft belongs to the first officer, whose right IRS still works.
    EXPECT_FALSE(ShowsText(Nd(MapLeft), "MAP"));

    g_IrsState[Side::Left] = IrsState::Attitude;
    EXPECT_TRUE(ShowsText(Nd(), "---", {213, 17}));
    // In ATTITUDE the IRS has no heading of its own, so the readout stays dashed until the crew
    // has entered one.
    g_IrsEnteredHeading = 10;
    EXPECT_TRUE(ShowsText(Nd(), "000", {213, 17}));

    // With both sides on the right IRS the captain's map has a position again.
    g_IrsTransferSelector = Transfer::BothOnRight;
    EXPECT_FALSE(ShowsText(Nd(), "MAP"));
    g_FmcInoperative[Side::Right] = true;
    EXPECT_TRUE(ShowsText(Nd(MapLeft), "V", {249, 302}, colors.amber));
    EXPECT_TRUE(ShowsText(Nd(MapLeft), "MAP", colors.amber));
    // The small rose cuts the flag as it cuts the rest of the map.
    Select(EfisMode::Map, true);
    // The square spans 10 to 250 across and 95 to 335 down, which is the small rose of radius 120
    // about {130, 215}.
    EXPECT_EQ(ClipAround(Nd(MapLeft), "V"), Rect(10, 95, 240, 240));
    g_IrsTestPhase[Side::Right] = AdiruTestPhase::ValuesShown;
    EXPECT_FALSE(ShowsText(Nd(MapLeft), "MAP"));
}

// The tip of the heading pointer touches the rose straight above the aircraft.
TEST_F(NavigationDisplay, RaisesTheSmallRoseOverTheProfileEvenWithoutAPosition) {
    Select(EfisMode::Map, true);
    g_EfisVsd.Fill(true);
    // The pointer's edge runs from the top of the rose to a point 10 units further out and 2
    // degrees to the left, so it is found only if both centre and radius are right.
    const auto pointerTipsRose = [&](NdLayout layout, Point centre, double radius) {
        return ShowsLine(Nd(layout), centre - Point{0, radius}, PolarPoint(centre, radius + 10, -2), colors.white);
    };
    // ATTITUDE stands for the case without a position. The rose must sit 40 units higher than
    // without the profile, at 175 and not 215, in that state as well.
    for (IrsState state : {IrsState::Nav, IrsState::Attitude}) {
        g_IrsState.Fill(state);
        EXPECT_TRUE(pointerTipsRose(MapRight, {297, 175}, 120)) << Index(state);
        EXPECT_TRUE(pointerTipsRose(Full, {213, 225}, 148)) << Index(state);
    }
    g_EfisVsd.Fill(false);
    EXPECT_TRUE(pointerTipsRose(MapRight, {297, 215}, 120));
}

TEST_F(NavigationDisplay, ShowsSpeedsWindAndTheActiveWaypoint) {
    // 128.6 m/s is 250 kt.
    Sim(Token::GroundSpeed).value = 128.6;
    Sim(Token::WindDirection).value = 5;
    // The wind from 005 true is from 355 magnetic with 10 degrees of variation. With 265 up it
    // comes from 355 - 265 = 90, the right, so the arrow points left.
    Sim(Token::MagneticVariation).value = 10;
    Sim(Token::WindSpeed).value = 25;
    g_WindShownLatch = true;
    g_NdMapUp[kCaptain] = 265;
    // The 170 comes from the air data test and not from the flight at 250 kt.
    g_AirDataTestPhase[Side::Left] = AdiruTestPhase::ValuesShown;
    EXPECT_TRUE(ShowsText(Nd(), "250", {49, 1}));
    EXPECT_TRUE(ShowsText(Nd(), "170", {110, 1}));
    EXPECT_TRUE(ShowsText(Nd(), "355", {36, 18}));
    EXPECT_TRUE(ShowsLine(Nd(), PolarPoint({33, 50}, 10, 250), {18, 50}, colors.white));
    EXPECT_TRUE(ShowsText(Nd(), "NM", {393, 33}));

    LoadUsualRoute();
    RouteLeg& leg = *g_ActiveRoute.First();
    leg.name = "ALDER";
    leg.fix = Away(0, 99.96);
    // Without an estimate the line keeps its z and no digits.
    leg.eta = kNoValue;
    EXPECT_THAT(TextsIn(Nd(), {350, 0, 77, 40}), ElementsAre("ALDER", "z", "100.0NM"));
    Sim(Token::ZuluHour).value = 23;
    Sim(Token::ZuluMinute).value = 59;
    Sim(Token::ZuluSecond).value = 0;
    // From 23:59:00, 56 s later is minute 59.93, shown as 59.9. One second more is 59.95, which
    // rounds up to a full minute and has to carry through the hour and the day. 3,990 s is 66.5
    // minutes, so 01:05.5.
    for (const auto& [secondsToGo, text] : {std::pair{56, "2359.9z"}, {57, "0000.0z"}, {3990, "0105.5z"}}) {
        leg.eta = secondsToGo;
        EXPECT_TRUE(ShowsText(Nd(), text, {355, 18}));
    }
}

TEST_F(NavigationDisplay, ThinsOutCrowdedListsToAHundredSymbols) {
    g_EfisStations[kCaptain] = g_EfisWaypoints[kCaptain] = true;
    // 99 symbols are drawn in full, while at 100 every second one is left out and 50 remain. In
    // the last row the high navaids take 50 places and the low ones the other 50 of the hundred,
    // so no waypoint is drawn.
    const struct {
        int high, low, waypoints;
        int highDrawn, lowDrawn, waypointsDrawn;
        bool excess;
    } cases[] = {
        {99, 0, 0, 99, 0, 0, false},  {100, 0, 0, 50, 0, 0, false},    {120, 0, 40, 60, 0, 20, true},
        {0, 150, 0, 0, 75, 0, false}, {100, 300, 10, 50, 50, 0, true},
    };
    for (const auto& expected : cases) {
        g_NdHighNavaids.assign(expected.high, {"HI", "VOR", Away(20, 5), "117.00", 'H'});
        // This station lies behind the aircraft and below the edge of the expanded map, so it must
        // not count towards the hundred. Without that rule the row of 99 would be thinned out.
        g_NdHighNavaids.push_back({"HI", "VOR", Away(180, 5), "117.00", 'H'});
        g_NdLowNavaids.assign(expected.low, {"LO", "DME", Away(0, 4), "117.00", 'T'});
        g_NdLowNavaids.push_back({"LO", "NDB", Away(0, 4), "375.00", 'N'});
        g_NdWaypoints.assign(expected.waypoints, {"WP", Away(0, 3)});
        EXPECT_EQ(CountOf("HI"), expected.highDrawn);
        EXPECT_EQ(CountOf("LO"), expected.lowDrawn);
        EXPECT_EQ(CountOf("WP"), expected.waypointsDrawn);
        EXPECT_EQ(CountOf("EXCESS DATA") == 1, expected.excess);
    }
}

TEST_F(NavigationDisplay, PlacesAirportsAndKeepsThoseOfTheRoute) {
    LoadUsualRoute();
    g_NdMapUp[kCaptain] = 70;
    g_EfisRangeIndex[kCaptain] = kMaxEfisRangeIndex;
    // At the largest range, 320 nm is half the map's radius, so the map reaches 640 nm. KBBB
    // appears as an airport of the route with the airport switch still off, KCCC needs the switch,
    // and KFAR at 650 nm stays out even then.
    g_NdAirports = {{"KBBB", true, Away(100, 320)}, {"KCCC", true, Away(70, 600)}, {"KFAR", true, Away(110, 650)}};
    EXPECT_TRUE(ShowsStroke(Nd(), Circle(PolarPoint(kAircraft, 143.5, 30), 6), colors.cyan));
    EXPECT_FALSE(ShowsText(Nd(), "KCCC"));
    g_EfisAirports[kCaptain] = true;
    EXPECT_TRUE(ShowsText(Nd(), "KCCC"));
    EXPECT_FALSE(ShowsText(Nd(), "KFAR"));
}

TEST_F(NavigationDisplay, DrawsTunedStationsWithTheirLinesAndPointers) {
    ReceiveVor(kNav1);
    Sim(kNavSignalToken[kNav2]).value = 0;
    // The token divides the full circle into 65,536 parts.
    Sim(kNavRadialToken[kNav1]).value = 210.0 / 360 * 65536;
    Sim(kNavBearingToken[kNav1]).value = 40;
    g_VorBearingWander.Fill(0);
    g_DriftAngle = 10;
    // Both stations are on the tuned frequency of 113.10. The received ident tells that ABC is the
    // one in use.
    g_NdHighNavaids = {{"ABC", "VORD", Away(30, 5), "113.10", 'H'}, {"XYZ", "VOR", Away(0, 5), "113.10", 'H'}};
    const Point station = PolarPoint(kAircraft, 143.5, 30);
    // The pointer stands at the bearing of 40 less the drift of 10.
    const Path pointer = Spoke(kAircraft, 145 * 2.0664, 118 * 2.0664, 30);
    EXPECT_TRUE(ShowsText(Nd(), "ABC", station + Point{2, 3}, colors.green));
    EXPECT_FALSE(ShowsText(Nd(), "XYZ"));
    EXPECT_TRUE(ShowsStroke(Nd(), pointer, colors.green));
    EXPECT_THAT(TextsIn(Nd(), {0, 360, 70, 40}), ElementsAre("VOR 1", "ABC", "DME    ", "12.3"));
    // The distance keeps clear of the letters, however wide the digits are.
    const Canvas corner = Nd();
    const std::vector<DrawnText> texts = DrawnTexts(corner);
    const auto distance = std::ranges::find(texts, "12.3", &DrawnText::text);
    ASSERT_NE(distance, texts.end());
    // The inset takes a sixth of the font size off each side of the text boxes, so that the
    // letters are compared and not the empty margin round them.
    const Rect letters = corner.TextBox("DME", {2, 392}, 14, Anchor::TopLeft).Inset(14.0 / 6);
    const Rect digits = corner.TextBox(distance->text, distance->at, 14, distance->anchor).Inset(14.0 / 6);
    EXPECT_LE(letters.x + letters.width, digits.x);

    g_EfisPosition[kCaptain] = g_NavManualMark[kNav1] = true;
    EXPECT_TRUE(ShowsLine(Nd(), kAircraft, station, colors.green));
    EXPECT_TRUE(ShowsText(Nd(), "R-210", PolarPoint(kAircraft, 20, 30) + PolarPoint({}, 1, 120)));
    EXPECT_TRUE(ShowsText(Nd(), "180", station + Point{-1, 20}, colors.green));
    EXPECT_TRUE(ShowsText(Nd(), "000", station + Point{-1, -20}, colors.green));

    // A station with distance equipment alone gives no bearing, so the VOR pointer has to go.
    g_NdHighNavaids[0].type = "DME";
    EXPECT_FALSE(ShowsStroke(Nd(), pointer, colors.green));

    g_EfisBearingPointer[kCaptain].Fill(BearingSource::Adf);
    g_AdfReception[Side::Left] = {.frequencyBcd = 0x03500};
    g_AdfInvalid = {false, true};
    EXPECT_TRUE(ShowsText(Nd(), "0350.0", {2, 378}, colors.cyan));
    EXPECT_TRUE(ShowsText(Nd(), "ADF2", {395, 376}, colors.amber));

    // The ADF pointer stands at the bearing with its wander, corrected for the drift like the VOR's.
    g_AdfReception[Side::Left] = {.frequencyBcd = 0x03500, .signal = 1, .relativeBearing = 40};
    g_AdfBearingWander.Fill(5);
    // 40 + 5 - 10 = 35.
    const Path adfPointer = Spoke(kAircraft, 145 * 2.0664, 118 * 2.0664, 35);
    EXPECT_TRUE(ShowsStroke(Nd(), adfPointer, colors.cyan));
    g_AdfReception[Side::Left].signal = 0;
    // The count without a pointer is the baseline for the two ADF modes below.
    const std::size_t withoutPointer = StrokesIn(Nd(), colors.cyan).size();

    // An ADF set to ANT gives the display neither signal nor bearing, whatever it hears, and so no pointer.
    Hold(Token::Adf1Signal, 900);
    Hold(Token::Adf1Bearing, 40);
    const auto pointerStrokesWith = [&](AdfMode mode) {
        g_AdfModeSelector.Fill(mode);
        g_AdfHeadMode.Fill(mode);
        RunTicks(1);
        return StrokesIn(Nd(), colors.cyan).size();
    };
    EXPECT_GT(pointerStrokesWith(AdfMode::Adf), withoutPointer);
    EXPECT_EQ(pointerStrokesWith(AdfMode::Antenna), withoutPointer);
}

TEST_F(NavigationDisplay, RunsFixRadialsToTheBorder) {
    // The fraction is cut off and not rounded: 90.9 is labelled R090.
    EnterFix(90.9, 2);
    // The fix is 5 nm ahead, 5 x 28.7 = 143.5 units; its 2 nm ring has a radius of 57.4.
    const Point fix = kAircraft - Point{0, 143.5};
    EXPECT_TRUE(ShowsStroke(Nd(), Circle(fix, 57.4), colors.green));
    EXPECT_TRUE(ShowsText(Nd(), "2", fix + Point{0, 57.4}, colors.green));
    // The label stands halfway along the visible line, between the fix at 213 and the right border
    // at 427.
    EXPECT_NEAR(FindText(Nd(), "R090").value().at.x, 320, 0.1);

    // Now the fix is about 35 units beyond the left edge. The visible line runs from border to
    // border, so its middle is at 427 / 2.
    g_FixInfo[0].position = Away(300, 10);
    EXPECT_NEAR(FindText(Nd(), "R090").value().at.x, 213.5, 0.1);

    g_FixInfo[0].abeam = {.radial = 45, .distance = 6};
    g_FixInfo[0].abeamShown = true;
    // The abeam radial waits for this delay to run out, which takes one tick of the timer.
    g_FixInfo[0].abeamDelay.Start(1);
    EXPECT_FALSE(ShowsText(Nd(), "R045"));
    g_FixInfo[0].abeamDelay.Tick();
    EXPECT_TRUE(ShowsText(Nd(), "R045"));

    // The entry itself is unchanged, but the standard page does not show the third place in the
    // list.
    std::swap(g_FixInfo[0], g_FixInfo[2]);
    g_Options.fixPage = FixPageStyle::Standard;
    EXPECT_FALSE(ShowsText(Nd(), "R090"));
}

TEST_F(NavigationDisplay, ShowsTrafficByItsThreatAndHeight) {
    // 2,800 ft above is outside the height band in level flight. The climb set further down widens
    // the band upwards and brings this aircraft into view.
    AddTraffic(TrafficClass::Other, 0, 5, 2800);
    // Two miles to the right is 213 + 2 x 28.7 = 270.4. The height shows in hundreds of feet, and
    // 800 ft/min is enough for the arrow.
    AddTraffic(TrafficClass::TrafficAdvisory, 90, 2, 300, 800);
    EXPECT_TRUE(ShowsFill(Nd(), Circle({270.4, 329}, 7), colors.amber));
    EXPECT_TRUE(ShowsText(Nd(), "+03", {270.4, 315}, colors.amber));
    EXPECT_TRUE(ShowsLine(Nd(), {280.4, 326}, {284.4, 323}, colors.amber));
    EXPECT_TRUE(ShowsText(Nd(), "TRAFFIC", {427, 174}, colors.amber));
    EXPECT_FALSE(ShowsText(Nd(), "+28"));
    Sim(Token::VerticalSpeed).value = 10;
    EXPECT_TRUE(ShowsText(Nd(), "+28", colors.white));
    g_EfisTraffic[kCaptain] = false;
    EXPECT_FALSE(ShowsText(Nd(), "+28"));

    // The traffic switch is still off, yet an aircraft with a resolution advisory is shown.
    AddTraffic(TrafficClass::ResolutionAdvisory, 0, 2.34, -480);
    EXPECT_TRUE(ShowsText(Nd(), "-05", colors.red));
    // With the gear down this aircraft, which is below, loses its place on the map. The advisory,
    // distance and height are written out as a line of text.
    g_GearLever = GearLever::Down;
    EXPECT_FALSE(ShowsText(Nd(), "-05"));
    EXPECT_TRUE(ShowsText(Nd(), "RA 2.3 -05", {417, 188}, colors.red));

    // 11 nm is beyond the range of 10, so the word has to stand for the symbol.
    AddTraffic(TrafficClass::TrafficAdvisory, 0, 11, 0);
    EXPECT_TRUE(ShowsText(Nd(), "OFFSCALE", {427, 160}, colors.amber));
    // The centred map ends short of the right edge, and so the word with it.
    Select(EfisMode::Map, true);
    EXPECT_EQ(ClipAround(Nd(), "OFFSCALE"), Rect(25, 67, 376, 346));
}

TEST_F(NavigationDisplay, RingsThreeMilesForTrafficWhereTheMapShowsIt) {
    g_Options.tcasRangeRing = 1;
    // Three miles is 3 x 28.7 = 86.1 units.
    EXPECT_TRUE(ShowsStroke(Nd(), Circle({213, 329 - 86.1}, 2.5), colors.white));
    EXPECT_TRUE(ShowsFill(Nd(),
                          Polygon({{0, -2.5}, {2.5, 0}, {0, 2.5}, {-2.5, 0}}).Moved(PolarPoint(kAircraft, 86.1, 150)),
                          colors.white));

    // Counts white outlines 5 units square, the size of the ring's circles. The filled diamonds
    // between them are not strokes and so do not count.
    const auto ringCircles = [&] {
        return std::ranges::count_if(StrokesIn(Nd(), colors.white), [](const Path& shape) {
            const Rect box = shape.Bounds();
            return std::abs(box.width - 5) < 0.01 && std::abs(box.height - 5) < 0.01;
        });
    };
    // The ring needs the map or approach format, a range index up to 4, a position and the traffic
    // switch. A row that expects 0 lacks just one of them.
    const struct {
        EfisMode mode;
        bool centred;
        int rangeIndex;
        IrsState irs;
        bool traffic;
        int circles;
    } cases[] = {
        {EfisMode::Map, false, 4, IrsState::Nav, true, 4},      {EfisMode::Map, false, 5, IrsState::Nav, true, 0},
        {EfisMode::Map, true, 1, IrsState::Nav, true, 4},       {EfisMode::App, false, 1, IrsState::Nav, true, 4},
        {EfisMode::Vor, true, 1, IrsState::Nav, true, 0},       {EfisMode::Plan, false, 1, IrsState::Nav, true, 0},
        {EfisMode::Map, false, 1, IrsState::Attitude, true, 0}, {EfisMode::Map, false, 1, IrsState::Nav, false, 0},
    };
    for (const auto& expected : cases) {
        Select(expected.mode, expected.centred);
        g_EfisRangeIndex[kCaptain] = expected.rangeIndex;
        g_IrsState.Fill(expected.irs);
        g_EfisTraffic[kCaptain] = expected.traffic;
        EXPECT_EQ(ringCircles(), expected.circles) << Index(expected.mode) << expected.centred << expected.rangeIndex;
    }
}

TEST_F(NavigationDisplay, TellsTheStateOfTcas) {
    // A narrow strip at the left edge that catches the TCAS status lines and little else.
    const auto status = [] { return TextsIn(Nd(), {0, 330, 10, 25}); };
    EXPECT_THAT(status(), ElementsAre("TFC"));
    g_TcasRaInhibit = true;
    EXPECT_THAT(status(), ElementsAre("TFC", "TA ONLY"));
    g_XpdrModeSelector.position = XpdrMode::AltitudeOn;
    EXPECT_THAT(status(), ElementsAre("TCAS", "OFF"));
    // A countdown started at 0 still counts as running, since no tick ends it. The test's own
    // traffic, such as the red +02, appears with it.
    g_TcasTestCountdown.Start(0);
    EXPECT_THAT(status(), ElementsAre("TCAS TEST"));
    EXPECT_TRUE(ShowsText(Nd(), "+02", {270.4, 315}, colors.red));
    g_XpdrFailed[g_XpdrSelect] = true;
    EXPECT_THAT(status(), ElementsAre("TCAS TEST", "TCAS", "FAIL"));
    EXPECT_FALSE(ShowsText(Nd(), "TRAFFIC"));
}

// Whatever stops the TCAS, the map says TCAS FAIL: TFC over a map that can show no traffic, or a self-test that looks
// like a pass, would tell the crew that a failed TCAS works.
TEST_F(NavigationDisplay, TellsOfAFailedTcasWhateverStopsIt) {
    const struct {
        const char* cause;
        Failure failure;
        Side transponder;
        Side display;
    } cases[] = {
        {"the selected transponder", Failure::Transponder2, Side::Right, kCaptain},
        {"the TCAS computer behind a working transponder", Failure::Tcas, Side::Left, kCaptain},
        // The first officer's map runs on the right IRS, and transponder 2 on it still replies.
        {"the left ADIRU", Failure::IrsLeft, Side::Right, Side::Right},
    };
    // A working TCAS at TA ONLY would say so on the map and off it.
    g_XpdrModeSelector.position = XpdrMode::TaOnly;
    for (const auto& failed : cases) {
        SCOPED_TRACE(failed.cause);
        g_XpdrSelect = failed.transponder;
        g_Failures[failed.failure].active = true;
        // The failure reaches g_TcasInoperative through the systems, which need some ticks. The
        // class's rule that no ticks pass does not hold in this test.
        RunSeconds(1);
        ASSERT_TRUE(g_TcasInoperative);
        // The other two causes leave the selected transponder working, so the flag on the map
        // cannot come from the transponder there.
        ASSERT_EQ(g_XpdrFailed[g_XpdrSelect], failed.failure == Failure::Transponder2);
        // Nd draws the full layout for the captain alone; this one can also draw it for the first
        // officer.
        const auto nd = [&] {
            Canvas canvas({427, 412}, TypefaceOf(FontFamily::DisplayUnit));
            DrawNavigationDisplay(canvas, kInboardDu[failed.display], failed.display, Full);
            return canvas;
        };
        EXPECT_THAT(TextsIn(nd(), {0, 330, 10, 25}), ElementsAre("TCAS", "FAIL"));

        g_TcasTestCountdown.Start(0);
        EXPECT_THAT(TextsIn(nd(), {0, 330, 10, 25}), ElementsAre("TCAS TEST", "TCAS", "FAIL"));
        EXPECT_FALSE(ShowsText(nd(), "TRAFFIC"));
        EXPECT_FALSE(ShowsText(nd(), "+02"));
        g_TcasTestCountdown.Stop();

        Select(EfisMode::Plan);
        EXPECT_THAT(TextsIn(nd(), {0, 330, 10, 25}), IsEmpty()) << "no TA ONLY in PLAN";
        Select(EfisMode::Map);
        // Cleared so that the next case meets its own failure by itself.
        g_Failures[failed.failure].active = false;
    }
}

TEST_F(NavigationDisplay, MarksWhereTheAircraftIsAndWillBe) {
    Sim(Token::VerticalSpeed).value = 25;
    // One mile every 24 seconds. The climb of 25 ft/s needs 120 seconds for the 3,000 ft to
    // 13,000, which puts the arc 5 miles or 143.5 units ahead.
    Sim(Token::GroundSpeed).value = 1852.0 / 24;
    const Path arc = Arc({213, 329 - 143.5 + 215.25}, 215.25, 245, 50);
    g_McpAltitude = 13000;
    EXPECT_TRUE(ShowsStroke(Nd(), arc, colors.green));
    // A climb does not lead down to 7,000 ft, so there is no arc.
    g_McpAltitude = 7000;
    EXPECT_FALSE(ShowsStroke(Nd(), arc, colors.green));

    // One point a second, a tenth of a mile apart. At the 20 nm range of index 2 that is 1.435
    // units a step.
    for (int second = 0; second < 90; ++second) g_VsdPathPoints[second] = Away(10, second / 10.0);
    g_EfisRangeIndex[kCaptain] = 2;
    const auto trendFrom = [&](int second) {
        return ShowsLine(Nd(), PolarPoint(kAircraft, second * 1.435, 10),
                         PolarPoint(kAircraft, (second + 1) * 1.435, 10), colors.white);
    };
    // The predicted track is drawn in pieces: it runs through second 28, breaks off at 29 to 33
    // and goes on from 34, and it has ended before 64.
    for (int second : {28, 34, 58}) EXPECT_TRUE(trendFrom(second)) << second;
    for (int second : {29, 33, 64}) EXPECT_FALSE(trendFrom(second)) << second;

    g_EfisPosition[kCaptain] = true;
    g_GpsPosition = g_PresentPosition;
    EXPECT_TRUE(ShowsStroke(Nd(), Circle(kAircraft, 4), colors.white));
    const std::size_t withGps = StrokesIn(Nd(), colors.white).size();
    g_GpsPosition = kNoPosition;
    // The GPS mark consists of seven white strokes.
    EXPECT_EQ(StrokesIn(Nd(), colors.white).size(), withGps - 7);
}

TEST_F(NavigationDisplay, MarksDecelerationsAndRunways) {
    g_DescentPathPointCount = 2;
    g_DescentPathPoints[0].position = Away(0, 2);
    g_DescentPathPoints[0].drawn = true;
    g_DescentPathPoints[1].position = Away(0, 5);
    // The point 5 miles ahead is at 329 - 143.5 = 185.5, and the label sits 6 units above that.
    // Once this point is a restriction the label goes to the one at 2 miles: 329 - 57.4 - 6 =
    // 265.6.
    EXPECT_TRUE(ShowsText(Nd(), "DECEL", {218, 179.5}, colors.green));
    g_DescentPathPoints[1].kind = DescentPointKind::Restriction;
    EXPECT_TRUE(ShowsText(Nd(), "DECEL", {218, 265.6}, colors.green));
    EXPECT_EQ(CountOf("DECEL"), 1);

    // 6,076.1 ft is one nautical mile, so the runway's edge is 28.7 units long, from 329 to 300.3.
    g_NdRunways[1] = {"36", g_PresentPosition, 0, 6076.1};
    EXPECT_TRUE(ShowsLine(Nd(), {215.83, 329}, {215.83, 300.3}, colors.white));
    EXPECT_TRUE(ShowsText(Nd(), "36", {198.65, 329}));
    g_EfisRangeIndex[kCaptain] = 4;
    EXPECT_FALSE(ShowsText(Nd(), "36"));
}

TEST_F(NavigationDisplay, HeadsAppAndVorWithTheirReceiver) {
    const auto header = [] { return TextsIn(Nd(), {290, 0, 100, 35}); };
    ReceiveVor(kNav1);
    ReceiveIls(kNav2);
    Sim(kNavCourseToken[kNav1]).value = 5;
    Select(EfisMode::Vor);
    EXPECT_THAT(header(), ElementsAre("VOR 1", "ABC", "CRS 005", "DME 12.3"));
    EXPECT_THAT(TextsIn(Nd(MapLeft), {0, 393.9, 262, 1}), testing::IsSupersetOf({"110.30", "ILS 2"}));
    Select(EfisMode::App);
    // The captain's receiver is still on a VOR, so the approach header has neither an ident nor a
    // distance to show.
    EXPECT_THAT(header(), ElementsAre("ILS 1", "------", "CRS 005", "DME ---"));
    // The transfer switch gives the captain the other receiver, and with it that receiver's course
    // of 000.
    g_VhfNavTransferSwitch = Transfer::BothOnRight;
    EXPECT_THAT(header(), ElementsAre("ILS 2", "IBBB", "CRS 000", "DME 12.3"));
    // Without an ident the frequency takes its place, and the distance is withheld although one is
    // still received.
    g_NavIdent[kNav2].clear();
    EXPECT_THAT(header(), ElementsAre("ILS 2", "110.30", "CRS 000", "DME ---"));
}

TEST_F(NavigationDisplay, MovesTheCourseBarWithTheNeedleAndTheSelfTest) {
    Select(EfisMode::Vor, true);
    ReceiveVor(kNav1);
    g_NavToFrom[kNav1] = ToFrom::From;
    Sim(kNavCourseNeedleToken[kNav1]).value = 64;
    // A needle of 64 moves the bar 36 units from the middle at 213. The back course turns the same
    // deflection round, to 213 - 36 = 177.
    EXPECT_EQ(SolidPointer(), Point(249, 224));
    EXPECT_TRUE(ShowsText(Nd(), "FROM", {305, 352}));
    Sim(kNavCourseFlagsToken[kNav1]).value = kBackCourseBit;
    EXPECT_EQ(SolidPointer(), Point(177, 224));
    // Too far out for a filled pointer, so no magenta fill is left.
    Sim(kNavCourseNeedleToken[kNav1]).value = 120;
    EXPECT_FALSE(SolidPointer());

    Select(EfisMode::Vor);
    // The test centres the bar and shows TO from 702 ticks down to 343, which is 360 ticks or 20
    // seconds. The values just outside check both ends.
    for (const auto& [ticksLeft, centred] : {std::pair{703, false}, {702, true}, {343, true}, {342, false}}) {
        g_VorTestTimer[kNav1].Start(ticksLeft);
        EXPECT_EQ(SolidPointer() == Point(213, 327), centred) << ticksLeft;
        EXPECT_EQ(CountOf("TO") == 1, centred) << ticksLeft;
    }

    // The flag names NAV 1 only while it is not on a localizer.
    g_NavInvalid[kNav1] = true;
    EXPECT_TRUE(ShowsText(Nd(), "VOR1", {213, 369}, colors.amber));
    ReceiveIls(kNav1);
    EXPECT_TRUE(ShowsText(Nd(), "VOR2", {213, 369}, colors.amber));
    EXPECT_FALSE(ShowsText(Nd(), "VOR1", {213, 369}));

    // Only the centred form prefers the FMC's approach to the localizer.
    g_IanApproachAvailable = true;
    g_IanLateralPointer = -64;
    // With the glideslope flagged, its pointer cannot be the last magenta fill, the one that
    // SolidPointer returns.
    g_GlideslopeInvalid[kNav1] = true;
    Select(EfisMode::App);
    // The localizer's needle was reset to 0 by ReceiveIls, so the middle position means that the
    // localizer is in use; 177 below comes from the -64 of the FMC.
    EXPECT_EQ(SolidPointer(), Point(213, 327));
    Select(EfisMode::App, true);
    EXPECT_EQ(SolidPointer(), Point(177, 224));
}

TEST_F(NavigationDisplay, ShowsTheGlideslopeOrItsFlagOnBothSides) {
    Select(EfisMode::App);
    ReceiveIls(kNav2);
    Sim(kNavGlideSlopeNeedleToken[kNav2]).value = 51;
    g_ApproachGlideSlopeOn.active = true;
    // The scale's middle is at 315, and a needle of 51 puts the pointer 20 units below it.
    EXPECT_EQ(SolidPointer(MapLeft), Point(240, 335));

    // The 737-800's test starts at 612.
    g_NavTestIsIls[kNav2] = true;
    g_IlsTestTimer[kNav2].Start(603);
    EXPECT_FALSE(SolidPointer(MapLeft));
    EXPECT_TRUE(ShowsText(Nd(MapLeft), "LOC", {130, 362}, colors.amber));
    EXPECT_TRUE(ShowsText(Nd(MapLeft), "G", {249, 302}, colors.amber));
    // The test shows the pointer 24 units above the middle for 54 ticks, then as far below for
    // another 54, three seconds each. At 494 the received 335 is back.
    for (const auto& [ticksLeft, y] : {std::pair{602, 291}, {549, 291}, {548, 339}, {495, 339}, {494, 335}}) {
        g_IlsTestTimer[kNav2].Start(ticksLeft);
        EXPECT_EQ(SolidPointer(MapLeft), Point(240, y)) << ticksLeft;
    }

    g_ApproachGlideSlopeOn.active = false;
    g_IanApproachAvailable = true;
    g_IanDistance = 5;
    g_IanAngleError = -51;
    // The FMC's glide path is available but not flown in VNAV, so there is no scale; the approach
    // pitch mode brings it up.
    g_PitchMode = PitchMode::Vnav;
    EXPECT_FALSE(ShowsStroke(Nd(MapLeft), Rect{249, 311, 10, 8}, colors.white));
    g_PitchMode = PitchMode::Glideslope;
    EXPECT_EQ(SolidPointer(MapLeft), Point(240, 295));
}

TEST_F(NavigationDisplay, WarnsOfTheWrongFrequencyAfterFiveSeconds) {
    constexpr char kMessage[] = "EFIS MODE/NAV FREQ DISAGREE";
    // 113.40 is a VOR frequency, which does not go with the approach format. It has to be held
    // because the ticks below would otherwise retune the receiver.
    Hold(kNavFrequencyToken[kNav1], 0x1340);
    RunTicks(1);
    Select(EfisMode::App);
    // Ticks follow from here, and the mode would go back to where the knob stands.
    g_EfisModeKnob = g_EfisMode;
    // 90 ticks are five seconds at 18 ticks a second.
    EXPECT_EQ(RunUntil([&] { return CountOf(kMessage) == 1; }), 90);
    Select(EfisMode::Vor);
    EXPECT_EQ(CountOf(kMessage), 0);
    // The disagreement is back but its time starts again from zero, so the message must not return
    // at once.
    Select(EfisMode::App);
    EXPECT_EQ(CountOf(kMessage), 0);
}

TEST_F(NavigationDisplay, ShowsPathDeviationAndNavigationPerformance) {
    g_FlightPhase = FlightPhase::Descent;
    g_VnavPathDeviation = 1000;
    // The map's scale takes the deviation itself, not the slower copy that creeps after a waypoint.
    g_VnavPathDeviationShown = 250;
    EXPECT_TRUE(ShowsText(Nd(), "1000", {402, 355}));
    EXPECT_TRUE(ShowsLine(Nd(), {406, 345}, {412, 341}, colors.magenta));
    EXPECT_FALSE(ShowsText(Nd(MapLeft), "1000"));

    // The performance just equals the requirement. The lateral reading is amber at that point, the
    // vertical one still green.
    g_Rnp = g_Anp = 2;
    g_VerticalRnp = g_VerticalAnp = 400;
    EXPECT_TRUE(ShowsText(Nd(), "2.00", {193, 394}, colors.amber));
    EXPECT_TRUE(ShowsText(Nd(), "400", {405, 311}, colors.green));
    // A deviation that rounds to zero has no side letter, a negative one is to the left, and large
    // ones stop at 99.99.
    for (const auto& [rightNm, text] : {std::pair{0.004, "0.00"}, {-0.3, "0.30 L"}, {150, "99.99 R"}}) {
        g_CrossTrackDeviation = rightNm;
        EXPECT_TRUE(ShowsText(Nd(), text, {213, 359}));
    }
    // 0 means that the wait before the alert is over.
    g_RnpAlertCountdown = 0;
    EXPECT_TRUE(ShowsText(Nd(), "UNABLE REQD NAV PREF-RNP", {213, 227}, colors.amber));
}

// The lines lean with the bank that the attitude indicators show, not with the flight model's own.
TEST_F(NavigationDisplay, OpensTheProfileSwathTowardsTheTurn) {
    Select(EfisMode::Map, true);
    g_EfisVsd[kCaptain] = g_VsdSwathEnabled = true;
    const Point centre{213, 225};
    const double mileUnits = NmToNdPixels(1, kCaptain, Full);
    // Looks for a line that starts one mile to the given side of the centre and leans by the given
    // angle from straight up. In a turn the line on the inside leans with the bank, and the one on
    // the outside stays upright.
    const auto swath = [&](double fromUpDeg, double side) {
        const Point from = centre + Point{side * mileUnits, 0};
        return ShowsStroke(Nd(), Spoke(from, 0, 148, fromUpDeg), colors.cyan);
    };
    // Set to the opposite of the indicator's bank, so that reading the wrong token would make the
    // swath open to the wrong side.
    Sim(Token::Bank).value = 10;
    Sim(Token::IndicatorBank).value = 350; // 10 degrees to the right
    EXPECT_TRUE(swath(10, 1));
    EXPECT_TRUE(swath(0, -1));
    Sim(Token::IndicatorBank).value = 10;
    EXPECT_TRUE(swath(0, 1));
    EXPECT_TRUE(swath(-10, -1));

    g_GpwsFailed = true;
    EXPECT_FALSE(swath(0, 1));
}

TEST_F(NavigationDisplay, TellsTheInsetMapOfItsRadiosAndRadar) {
    Select(EfisMode::Vor);
    ReceiveVor(kNav1);
    const auto shows = [](const char* text, Point at, Color color) { return ShowsText(Nd(MapRight), text, at, color); };
    EXPECT_TRUE(shows("DME", {167, 5}, colors.white));
    EXPECT_TRUE(shows("12.3", {197, 2}, colors.white));
    // Without the DME flag the station has no distance to give, although the token still holds
    // 12.34.
    Sim(kNavStationFlagsToken[kNav1]).value = 0;
    EXPECT_TRUE(shows("---", {197, 2}, colors.white));
    g_NavInvalid[kNav1] = true;
    EXPECT_TRUE(shows("DME", {189, 11}, colors.amber));
    EXPECT_FALSE(ShowsText(Nd(MapRight), "---"));

    g_NavInvalid[kNav2] = true;
    g_AdfInvalid = {true, true};
    Select(EfisMode::Map);
    // In the map mode the receiver flags depend on the position switch, which is turned on next.
    EXPECT_FALSE(ShowsText(Nd(MapRight), "VOR1"));
    g_EfisPosition[kCaptain] = true;
    for (const auto& [text, at] : {std::pair{"VOR1", Point{197, 260}},
                                   {"VOR2", Point{399, 260}},
                                   {"ADF1", Point{197, 110}},
                                   {"ADF2", Point{399, 110}}}) {
        EXPECT_TRUE(shows(text, at, colors.amber)) << text;
    }
    EXPECT_FALSE(ShowsText(Nd(MapRight), "DME"));

    g_EfisWeather[kCaptain] = true;
    // The knob runs from 0 to 30 with level in the middle, so the tilt shown is the knob less 15.
    for (const auto& [knob, tilt] : {std::pair{15, "0"}, {30, "+15"}, {0, "-15"}, {14, "-1"}}) {
        g_WeatherRadarTilt = knob;
        EXPECT_TRUE(shows(tilt, {427, 44}, colors.cyan)) << knob;
    }
    EXPECT_TRUE(shows("WXR", {427, 30}, colors.cyan));
    EXPECT_FALSE(ShowsText(Nd(MapRight), "VAR"));
    g_WeatherRadarGain = 1;
    EXPECT_TRUE(shows("VAR", {427, 58}, colors.cyan));
    EXPECT_TRUE(shows("FMC L", {167, 394}, colors.green));
    EXPECT_TRUE(ShowsText(Nd(MapLeft), "FMC R", {1, 394}, colors.green));
}

// The control panel may put the captain's EFIS controls on the first officer's map; its letter still names the FMC
// that feeds that map.
TEST_F(NavigationDisplay, NamesTheFmcThatFeedsTheMap) {
    Select(EfisMode::Map);
    // Draws one display under either pilot's controls, which Nd cannot do, and returns the label
    // found in that display's own green.
    const auto letter = [](DisplayIndex display, Side controls) {
        Canvas canvas({427, 412}, TypefaceOf(FontFamily::DisplayUnit));
        DrawNavigationDisplay(canvas, display, controls, Full);
        for (const char* text : {"FMC L", "FMC R"}) {
            if (ShowsText(canvas, text, {75, 394}, ColorsOf(display).green)) return std::string(text);
        }
        return std::string("none");
    };
    constexpr DisplayIndex kCaptainNd = kInboardDu[Side::Left];
    constexpr DisplayIndex kFoNd = kInboardDu[Side::Right];
    struct Case {
        Transfer selector;
        DisplayIndex display;
        Side controls;
        const char* shown;
    };
    // In the Normal position the letter follows the display, whichever controls act on it. The
    // last two rows show that the transfer switch outranks the display's own side.
    for (const auto& [selector, display, controls, shown] : {
             Case{Transfer::Normal, kCaptainNd, Side::Left, "FMC L"},
             Case{Transfer::Normal, kFoNd, Side::Right, "FMC R"},
             Case{Transfer::Normal, kFoNd, Side::Left, "FMC R"},
             Case{Transfer::Normal, kCaptainNd, Side::Right, "FMC L"},
             Case{Transfer::BothOnLeft, kFoNd, Side::Left, "FMC L"},
             Case{Transfer::BothOnRight, kCaptainNd, Side::Right, "FMC R"},
         }) {
        g_FmcTransferSwitch = selector;
        EXPECT_EQ(letter(display, controls), shown)
            << static_cast<int>(selector) << " " << static_cast<int>(display) << " " << static_cast<int>(controls);
    }
}

TEST_F(NavigationDisplay, LaysTerrainOrElseWeatherUnderTheMap) {
    constexpr MapSlot slot = MapSlot::CaptainInboard;
    constexpr Color kGround{0, 90, 0};
    constexpr Color kRain{90, 0, 0};
    // The pictures have one plain colour, so a single point tells which of them lies underneath.
    const auto background = [] { return ColorAt(Nd(), {140, 110}); };
    g_TerrainPicture[slot] = Share(Image(4, 4, kGround));
    g_RadarPicture[slot] = Share(Image(4, 4, kRain));
    g_WeatherConnectorActive = g_RadarSlotReady[slot] = true;
    g_RadarGridSize = 1;
    // Both overlays are switched off. The draw must also leave the waiting radar picture alone, as
    // the next check confirms.
    EXPECT_EQ(background(), kBlack);
    EXPECT_TRUE(g_RadarSlotReady[slot]);

    g_EfisWeather[kCaptain] = g_EfisTerrain[kCaptain] = true;
    EXPECT_EQ(background(), kGround);
    // With the weather switch on, drawing takes over the waiting radar picture even though terrain
    // is the one shown. That is why the rain can appear below without the slot being ready again.
    EXPECT_FALSE(g_RadarSlotReady[slot]);
    g_GpwsInhibitSwitch[GpwsInhibit::Terrain].position = InhibitPosition::Inhibit;
    EXPECT_EQ(background(), kRain);
    EXPECT_TRUE(ShowsText(Nd(), "TERR INHIBIT", {2, 194}, colors.amber));
    // The terrain self-test shows its picture in spite of the inhibit switch.
    g_GpwsTerrainTestCountdown.Start(949);
    g_GpwsTestSoundPosition = 60000;
    EXPECT_EQ(background(), kGround);
    EXPECT_TRUE(ShowsText(Nd(), "TERRAIN", {427, 160}, colors.red));
    Select(EfisMode::App, true);
    EXPECT_EQ(background(), kBlack);
}

TEST_F(NavigationDisplay, ColoursTheElevationsAndTellsOfRadarFaults) {
    g_EfisTerrain[kCaptain] = true;
    Sim(Token::NoseGear).value = 0;
    // The figure is in hundreds of feet, and exactly half goes down: 950 gives 009 and 951 gives
    // 010. The colour goes by the elevation itself and not by the figure: 11,999 and 12,000 both
    // read 120, but red starts at 2,000 ft above the aircraft.
    const std::tuple<double, const char*, Color> cases[] = {
        {950, "009", colors.green},  {951, "010", colors.green},   {-1590, "-015", colors.green},
        {9500, "095", colors.amber}, {11999, "120", colors.amber}, {12000, "120", colors.red},
    };
    for (const auto& [elevationFt, text, color] : cases) {
        g_TerrainPeakHigh[kCaptain] = elevationFt;
        EXPECT_TRUE(ShowsText(Nd(), text, {2, 306}, color));
    }
    g_WxrFailed = true;
    EXPECT_THAT(TextsIn(Nd(), {0, 150, 10, 135}), ElementsAre("PWS FAIL", "WXR", "FAIL", "RT"));
}

TEST_F(NavigationDisplay, DrawsWindshearAheadAndAroundTheAircraft) {
    g_WeatherConnectorActive = g_EfisWeather[kCaptain] = true;
    g_WindshearAlert = WindshearAlert::Warning;
    // A radius of one mile about a centre 3 miles away, so the symbol reaches from 2 to 4 miles.
    g_WindshearRange = kMetresPerNm;
    g_WindshearPosition = Away(20, 3);
    EXPECT_TRUE(ShowsText(Nd(), "WINDSHEAR", {427, 174}, colors.red));
    // 3.9 miles lies on a red band and 3.72 in the black gap next to it. The amber point further
    // out is on a line that leads from the symbol towards the rose.
    EXPECT_EQ(ColorAt(Nd(), PolarPoint(kAircraft, 3.9 * 28.7, 20)), colors.red);
    EXPECT_EQ(ColorAt(Nd(), PolarPoint(kAircraft, 3.72 * 28.7, 20)), kBlack);
    EXPECT_EQ(ColorAt(Nd(), PolarPoint(kAircraft, 180, 37.7)), colors.amber);

    // With the aircraft inside the symbol the bands must still be drawn round it.
    g_WindshearPosition = g_PresentPosition;
    EXPECT_EQ(ColorAt(Nd(), PolarPoint(kAircraft, 0.9 * 28.7, 30)), colors.red);
}

// Also leaves a picture of every format, in working order and with its flags.
TEST_F(NavigationDisplay, KeepsItsFlagsOnTheMapInEveryFormat) {
    LoadUsualRoute();
    g_NdMapUp.Fill(20);
    g_DriftAngle = 4;
    g_McpHeading = 45;
    g_Options.tcasRangeRing = 1;
    for (auto* option : {&g_EfisStations, &g_EfisWaypoints, &g_EfisAirports, &g_EfisPosition, &g_EfisWeather}) {
        option->Fill(true);
    }
    g_FlightPhase = FlightPhase::Descent;
    g_VnavPathDeviation = 150;
    g_NavToFrom.Fill(ToFrom::To);
    EnterFix(100, 2);
    AddTraffic(TrafficClass::Proximate, 350, 3, -900, -600);
    AddTraffic(TrafficClass::TrafficAdvisory, 70, 2, 300, 800);
    AddTraffic(TrafficClass::ResolutionAdvisory, 0, 12, 100);

    // The names go by the order of the enumerators, as do the map areas of the layouts below, so a
    // new mode or layout needs its entry here.
    constexpr EnumArray<EfisMode, const char*> kModeNames{"app", "vor", "map", "plan"};
    constexpr EnumArray<NdLayout, Rect> kMapPart{{{0, 0, 427, 412}, {166, 0, 261, 412}, {0, 0, 261, 412}}};
    // Two passes over four modes, two forms and three layouts make 48 pictures.
    for (bool failed : {false, true}) {
        g_NavInvalid = g_LocalizerInvalid = g_GlideslopeInvalid = g_AdfInvalid = g_FmcInoperative = {failed, failed};
        g_XpdrFailed = {failed, failed};
        g_TcasInoperative = g_WxrFailed = failed;
        for (EfisMode mode : kValuesOf<EfisMode>) {
            for (Side radio : kSides) {
                (mode == EfisMode::App ? ReceiveIls : ReceiveVor)(radio);
                // Set after the reception, which puts the needle back to 0. The two bearings
                // differ so that the pointers do not lie on top of each other.
                Sim(kNavCourseNeedleToken[radio]).value = 40;
                Sim(kNavBearingToken[radio]).value = radio == kNav1 ? -30 : 40;
            }
            for (bool centred : {false, true}) {
                Select(mode, centred);
                for (NdLayout layout : kValuesOf<NdLayout>) {
                    const Canvas picture = Nd(layout);
                    const std::string name = Format("nd_%s_%s_%s_%d", failed ? "failed" : "working", kModeNames[mode],
                                                    centred ? "centred" : "expanded", Index(layout));
                    SavePicture(picture, name, 427);
                    for (const DrawnText& text : DrawnTexts(picture)) {
                        if (text.color != colors.amber) continue;
                        const Rect box =
                            picture.TextBox(text.text, text.at, text.size, text.anchor).Inset(text.size / 6);
                        // If the union with the map's area is no larger than that area, the text
                        // lies wholly inside it. The area is widened by one unit to allow for
                        // small overlaps at the edge.
                        EXPECT_EQ(Union(box, kMapPart[layout].Inset(-1)), kMapPart[layout].Inset(-1))
                            << name << " " << text.text;
                    }
                }
            }
        }
    }
}

} // namespace
