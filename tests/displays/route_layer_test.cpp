/*
 * Checks the route on the captain's navigation display by building small routes, drawing them on
 * an empty canvas with DrawNdRoute and searching the strokes and texts. Most tests begin with
 * StartOnEquator, append legs with Add, and call Draw or RouteLine again after each change.
 * Drawing also writes into the legs: courses, shown courses, turn centres and radii. A leg whose
 * fix moves therefore gets its course set back to kNoValue before the next drawing, so that it is
 * worked out for the new place.
 */
#include "displays/overlays/route_layer.h"

#include <algorithm>

#include "canvas/fonts.h"
#include "common/text.h"
#include "displays/composers.h"
#include "displays/overlays/waypoint_labels.h"
#include "fmc/route/modification.h"
#include "fmc/route/offset.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "nav/map_projection.h"
#include "state/core/nd_data.h"
#include "state/panels/efis.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"
#include "tests/autoflight/path/test_route.h"
#include "tests/support/cockpit.h"
#include "tests/support/displays.h"
#include "tests/support/routes.h"

namespace {

constexpr DisplayIndex kNd = DisplayIndex::NdCaptain;
constexpr Point kAircraft{213, 329};
// One nautical mile is 7.175 pixels. This goes with range index 3, so a test that picks another
// range cannot compare with OnMap and has to ask the projection.
constexpr double kPixelsPerNm = 287.0 / 40;

// The hand-made routes lie on the equator, north up and without variation, on a map of 40 nm.
class RouteLayer : public Cockpit {
protected:
    // A degree of latitude is 60 nm, and on the equator so is a degree of longitude: At(30, 0) is
    // half a degree east.
    static LatLon At(double eastNm, double northNm) { return {northNm / 60, eastNm / 60}; }
    // Pixels count downwards, so north is negated: OnMap(0, 20) is (213, 185.5).
    static Point OnMap(double eastNm, double northNm) { return kAircraft + Point{eastNm, -northNm} * kPixelsPerNm; }

    void StartOnEquator() {
        Start();
        g_PresentPosition = At(0, 0);
        g_NdMapUp.Fill(0);
        g_EfisRangeIndex.Fill(3);
        g_RouteActivated = true;
        g_ActiveRoute.from = Leg("FROM", At(0, 0));
    }

    static RouteLeg Leg(const std::string& name, LatLon fix) {
        RouteLeg leg = DirectLeg(name, fix);
        leg.pathType = PathType::GreatCircle;
        return leg;
    }
    // The reference is to the leg inside the route, so a change through it shows in the next
    // drawing. Tests keep such references across later appends.
    static RouteLeg& Add(const std::string& name, double eastNm, double northNm) {
        return g_ActiveRoute.Append(Leg(name, At(eastNm, northNm)));
    }

    static Canvas Draw(NdRouteListKind kind = NdRouteListKind::Active) {
        Canvas canvas(kDisplayUnitSize, TypefaceOf(FontFamily::DisplayUnit));
        DrawNdRoute(canvas, Side::Left, kNd, kind, NdLayout::Full);
        return canvas;
    }

    // The active waypoint's symbol comes before it.
    Path RouteLine() const { return StrokesIn(Draw(), colors.magenta).at(1); }

    static int Count(const Path& path, Path::Verb verb) {
        return std::ranges::count(path.Steps(), verb, &Path::Step::verb);
    }
    // This looks at the end points of the steps, to within half a pixel. A place in the middle of
    // a straight segment is not found, so the points asked for must be fixes or the ends of turns
    // and lines.
    static bool Reaches(const Path& path, Point point) {
        return std::ranges::any_of(path.Steps(),
                                   [point](const Path::Step& step) { return Distance(step.to, point) < 0.5; });
    }

    const DisplayPalette& colors = ColorsOf(kNd);
};

TEST_F(RouteLayer, CutsCornersThatAreWorthIt) {
    StartOnEquator();
    Add("ONE", 0, 20);
    RouteLeg& second = Add("TWO", 0, 0);
    // The leg to ONE runs due north, so the course away from it is also the turn angle, 270 being
    // 90 to the left. Ten degrees is too slight for an arc and 175 too sharp, and at range index 5
    // even 90 degrees keeps its corner.
    const struct {
        double courseDeg;
        int rangeIndex;
        bool arc;
    } cases[] = {{10, 3, false}, {90, 3, true}, {270, 4, true}, {90, 5, false}, {175, 3, false}};
    for (const auto& [courseDeg, rangeIndex, arc] : cases) {
        second.fix = DestinationPoint(At(0, 20), courseDeg, 15);
        // A drawing fills in a course where there is none, so the one left by the previous case
        // has to be cleared.
        second.course = kNoValue;
        g_EfisRangeIndex.Fill(rangeIndex);
        EXPECT_EQ(Count(RouteLine(), Path::Verb::Curve) > 0, arc) << courseDeg;
        // This has to follow RouteLine, whose drawing writes the shown course.
        EXPECT_NEAR(second.shownCourse, courseDeg, 0.01);
    }
}

// Hundreds of places on three latitudes, each projected once for the picture.
TEST_F(RouteLayer, EveryFixOfALongRouteStandsWhereTheMapPutsIt) {
    StartOnEquator();
    g_EfisRangeIndex.Fill(5); // no turns are drawn, so the line runs through every fix
    constexpr int kLegs = 300;
    // The integer division puts three fixes in each column: W0 to W2 lie at 0 nm east and 20, 19.5
    // and 19 nm south, W3 starts the next column at 0.3 nm, and the last column is at 29.7.
    for (int i = 0; i < kLegs; ++i) Add(Format("W%d", i), i / 3 * 0.3, i % 3 * 0.5 - 20);

    const Path line = RouteLine();
    // Misses are counted and checked once, so a broken projection gives one number instead of
    // hundreds of failures.
    int missed = 0;
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (!Reaches(line, ProjectToNdPixel(kNd, leg.fix, Side::Left, NdLayout::Full))) ++missed;
    }
    EXPECT_EQ(missed, 0);
}

TEST_F(RouteLayer, TwoTurnsShareAShortLeg) {
    StartOnEquator();
    Add("ONE", 0, 20);
    Add("TWO", 2, 20);
    Add("THREE", 2, 5);
    // Each turn gets half of the 2 nm leg: the first starts 1 nm before ONE, the two meet in the
    // middle at (1, 20), and the second ends 1 nm past TWO.
    for (Point point : {OnMap(0, 19), OnMap(1, 20), OnMap(2, 19), OnMap(2, 5)})
        EXPECT_TRUE(Reaches(RouteLine(), point));
}

// The turns at ONE and TWO share the 2 nm between them, whether or not ONE is on the display.
TEST_F(RouteLayer, ATurnJustOffTheDisplayLeavesTheNextItsShareOfAShortLeg) {
    StartOnEquator();
    // ZERO leaves the turn at ONE just half a mile of approach, so the size of that turn also
    // depends on a leg behind the shared one.
    Add("ZERO", 0, 19.5);
    Add("ONE", 0, 20);
    Add("TWO", 2, 20);
    Add("THREE", 2, 5);
    // Where the line stops for an arc, nearest TWO.
    const auto turnStartBeforeTwoNm = [this] {
        const Point two = ProjectToNdPixel(kNd, At(2, 20), Side::Left, NdLayout::Full);
        // This stays infinite when no arc is found, which makes the comparisons below fail.
        double nearest = INFINITY;
        for (const Path& path : StrokesIn(Draw(), colors.magenta)) {
            const auto& steps = path.Steps();
            for (std::size_t i = 1; i < steps.size(); ++i) {
                // An arc may consist of several curves. Its first one follows a step of another
                // kind, and that step ends where the straight line stops.
                if (steps[i].verb == Path::Verb::Curve && steps[i - 1].verb != Path::Verb::Curve)
                    nearest = std::min(nearest, Distance(steps[i - 1].to, two));
            }
        }
        return nearest / kPixelsPerNm;
    };
    const double sharedNm = turnStartBeforeTwoNm();
    // The leg is 2 nm long, so a start closer than 1.8 nm leaves part of it to the turn at ONE.
    EXPECT_LT(sharedNm, 1.8);

    // Moving 31.1 nm east shifts ONE to 213 - 31.1 * 7.175, about -10 pixels and off the left
    // edge, and TWO to about 4, just inside. The route itself is unchanged, so its turns must be
    // too.
    g_PresentPosition = At(31.1, 0);
    // ONE must be more than 1 nm, 7.2 pixels, beyond the edge; otherwise the comparison at the end
    // would not cover a turn off the display.
    ASSERT_LT(ProjectToNdPixel(kNd, At(0, 20), Side::Left, NdLayout::Full).x, -2 * 0.5 * kPixelsPerNm);
    EXPECT_GT(ProjectToNdPixel(kNd, At(2, 20), Side::Left, NdLayout::Full).x, 0);
    EXPECT_NEAR(turnStartBeforeTwoNm(), sharedNm, 0.001);
}

TEST_F(RouteLayer, BreaksAtADiscontinuityAndAfterAVector) {
    StartOnEquator();
    Add("ONE", 0, 10);
    g_ActiveRoute.Append({}).kind = LegKind::Discontinuity;
    RouteLeg& two = Add("TWO", 10, 10);
    two.course = 360;
    RouteLeg& vector = Add("(VECTOR)", 10, 12);
    vector.conditional = true;
    vector.conditionKind = ConditionKind::Vector;
    RouteLeg& three = Add("THREE", -10, 30);

    // The line starts once at the beginning, once after the gap and once after the vector.
    EXPECT_EQ(Count(RouteLine(), Path::Verb::Move), 3);
    // The vector's line runs on north from TWO to 15 nm beyond it, past the place at 12 nm given
    // to the vector leg.
    EXPECT_TRUE(Reaches(RouteLine(), OnMap(10, 25)));
    EXPECT_FALSE(ShowsText(Draw(), "(VECTOR)"));

    // No course is worked out from a gap, nor towards one after a vector.
    two.course = three.course = kNoValue;
    g_ActiveRoute.Append({}).kind = LegKind::Discontinuity;
    RouteLeg& four = Add("FOUR", 20, 30);
    // Drawn for its side effect alone: the picture is dropped and the courses left in the legs are
    // checked.
    Draw();
    EXPECT_EQ(two.course, kNoValue);
    EXPECT_EQ(three.course, 0);
    EXPECT_EQ(four.course, kNoValue);
}

TEST_F(RouteLayer, ATurnOverAFixGivesTheNextLegItsCourse) {
    StartOnEquator();
    Add("ONE", 0, 20).flyOver = true;
    RouteLeg& direct = Add("TWO", 20, 20);
    direct.pathType = PathType::FixedCourse;

    // A cut corner would miss the fix; flying over it brings the line onto the fix itself.
    EXPECT_TRUE(Reaches(RouteLine(), OnMap(0, 20)));
    // The route crosses ONE northbound and turns right, so the centre lies one radius due east of
    // ONE.
    EXPECT_NEAR(GreatCircleDistanceNm(direct.turnCentre, At(direct.turnRadius, 20)), 0, 0.01);
    // The turn ends north of the line between the fixes, so the shown course has to lead back to
    // the south of east. The stored course stays that from fix to fix, 90.
    EXPECT_GT(direct.shownCourse, 93);
    EXPECT_NEAR(direct.course, 90, 0.01);

    // The same turn to the left is as wide.
    const double rightRadiusNm = direct.turnRadius;
    direct.fix = At(-20, 20);
    direct.course = kNoValue;
    RouteLine();
    EXPECT_NEAR(GreatCircleDistanceNm(direct.turnCentre, At(-rightRadiusNm, 20)), 0, 0.01);
    EXPECT_NEAR(direct.turnRadius, rightRadiusNm, 1e-6);

    // Closer than the turn's diameter, either turn is tightened alike so that it can still roll out towards the fix.
    for (const double side : {1, -1}) {
        // The fix is now one former radius away. A half circle that leaves ONE northbound and ends
        // at the fix has this distance as its diameter, hence the halved radius.
        direct.fix = At(side * rightRadiusNm, 20);
        direct.course = kNoValue;
        RouteLine();
        EXPECT_NEAR(direct.turnRadius, rightRadiusNm / 2, 1e-4) << side;
        EXPECT_NEAR(GreatCircleDistanceNm(direct.turnCentre, At(side * rightRadiusNm / 2, 20)), 0, 0.01) << side;
    }
}

TEST_F(RouteLayer, TurnsFromTheEndOfADmeArcTowardsTheNextFix) {
    StartOnEquator();
    Add("ONE", 0, 10);
    RouteLeg& arc = Add("ARC", 10, 20);
    arc.pathType = PathType::DmeArc;
    // The arc runs clockwise around (10, 10) from ONE, west of the centre, to the point north of
    // it, so the route leaves it heading 90.
    arc.turnCentre = At(10, 10);
    arc.distance = 10;
    arc.turnDirection = TurnDirection::Right;
    arc.course = 90;
    RouteLeg& after = Add("AFTER", 30, 20);
    // AFTER lies straight ahead of the arc's end and needs no turn, so this count of curves is the
    // baseline for the case below.
    const int alongTheArc = Count(RouteLine(), Path::Verb::Curve);
    EXPECT_TRUE(Reaches(RouteLine(), OnMap(10, 20)));

    // Leaving the arc eastbound for a fix to the north takes a turn past the intercept and one back onto the course.
    after.fix = At(10, 40);
    after.course = kNoValue;
    EXPECT_GT(Count(RouteLine(), Path::Verb::Curve), alongTheArc);
    EXPECT_TRUE(Reaches(RouteLine(), OnMap(10, 40)));
    EXPECT_FALSE(Reaches(RouteLine(), OnMap(10, 21)));
}

TEST_F(RouteLayer, AVectorJoinsTheInboundCourseAndTurnsAtTheFixLikeAnyWaypoint) {
    StartOnEquator();
    Add("ONE", 0, 10);
    RouteLeg& vector = Add("(VECTOR)", 0, 12);
    vector.conditional = true;
    vector.conditionKind = ConditionKind::Vector;
    vector.vectorCourse = 90;
    Add("MERGE", 20, 20);
    RouteLeg& next = Add("NEXT", 30, 20);

    // Ten pixels tell a right turn from a leg that merely leans south: at 95 or 265 degrees the 10
    // nm leg ends 10 * sin 5 = 0.87 nm below the course, about 6 pixels.
    const auto dipsSouthOfTheCourse = [&] {
        return std::ranges::any_of(RouteLine().Steps(), [&](const Path::Step& step) {
            return step.to.x > OnMap(5, 20).x && step.to.y > OnMap(5, 20).y + 10;
        });
    };
    const struct {
        double outboundDeg;
        TurnDirection direction;
        bool arc;
        bool rightOfCourse;
    } cases[] = {{95, TurnDirection::Unset, false, false},
                 {175, TurnDirection::Unset, true, true},
                 {265, TurnDirection::Unset, false, false},
                 {330, TurnDirection::Unset, true, false},
                 {330, TurnDirection::Right, true, true}};
    for (const auto& [outboundDeg, direction, arc, rightOfCourse] : cases) {
        next.fix = DestinationPoint(At(20, 20), outboundDeg, 10);
        next.turnDirection = direction;
        // The previous drawing filled in courses for the old outbound fix, so they are cleared,
        // and the vector leg is given 360 again.
        for (RouteLeg& leg : g_ActiveRoute) leg.course = leg.IsVector() ? 360 : kNoValue;
        // The line joins the inbound course 15 nm before MERGE, at 20 - 15 = 5 nm east.
        EXPECT_TRUE(Reaches(RouteLine(), OnMap(5, 20))) << outboundDeg;
        EXPECT_EQ(Count(RouteLine(), Path::Verb::Curve) > 0, arc) << outboundDeg;
        EXPECT_EQ(dipsSouthOfTheCourse(), rightOfCourse) << outboundDeg;
    }
}

TEST_F(RouteLayer, LabelsTheExecutedRoute) {
    StartOnEquator();
    Sim(Token::ZuluHour).value = 23;
    Sim(Token::ZuluMinute).value = 30;
    Sim(Token::ZuluSecond).value = 0;
    // The leg behind holds a time of day in seconds, while the legs ahead hold seconds to go. TWO
    // is 3000 seconds, 50 minutes, after 23:30, which passes midnight and reads 0020z.
    g_ActiveRoute.from->eta = 23 * 3600;
    RouteLeg& active = Add("ONE", 0, 10);
    active.altType = AltType::AtOrAbove;
    // 18010 feet is shown as flight level 180, and the A stands for at or above.
    active.altLower = 18010;
    Add("TWO", 0, 20).eta = 3000;
    Add("RW09", 0, 30).kind = LegKind::ApproachEnd;
    Add("MISS", 0, 35).eta = 3600;

    EXPECT_TRUE(ShowsText(Draw(), "FL180A", OnMap(0, 10) + Point{4, 16}, colors.magenta));
    EXPECT_FALSE(ShowsText(Draw(), "0020z"));
    g_EfisData.Fill(true);
    EXPECT_TRUE(ShowsText(Draw(), "0020z", OnMap(0, 20) + Point{4, 16}, colors.white));
    EXPECT_TRUE(ShowsText(Draw(), "2300z"));
    // MISS lies beyond the approach end, so its time, 00:30, is left out although its name is
    // shown.
    EXPECT_FALSE(ShowsText(Draw(), "0030z"));
    EXPECT_TRUE(ShowsLine(Draw(), OnMap(0, 30), OnMap(0, 35), colors.cyan));
    EXPECT_TRUE(ShowsText(Draw(), "MISS", OnMap(0, 35) + Point{4, 4}, colors.white));
    // The end of the day reads 2400 and is not wrapped to 0000.
    EXPECT_EQ(EtaLabel(86400), "2400z");

    // With an activation pending no magenta is left on the route, and the times go although
    // g_EfisData is still on.
    g_ActivationPending = true;
    EXPECT_TRUE(StrokesIn(Draw(), colors.magenta).empty());
    EXPECT_FALSE(ShowsText(Draw(), "0020z"));
}

TEST_F(RouteLayer, ANearHoldIsToScale) {
    StartOnEquator();
    RouteLeg& leg = Add("HOLD", 0, 8);
    leg.kind = LegKind::Hold;
    leg.hold = HoldRecord{.quadrant = {}, .inboundCourse = 360, .legDistance = 5};
    // The pattern is taken as the last magenta stroke of the picture.
    const auto pattern = [&] { return StrokesIn(Draw(), colors.magenta).back(); };

    // Close by, the 5 nm leg has its full length, from 8 down to 3. With the fix at 30 nm the
    // pattern is drawn smaller, 2.5 nm long and 2 nm wide.
    EXPECT_TRUE(Reaches(pattern(), OnMap(0, 3)));
    leg.fix = At(0, 30);
    EXPECT_TRUE(Reaches(pattern(), OnMap(2, 27.5)));
    // Unset does not mean the right turns of a fresh record: the pattern flips to the left.
    leg.hold->turnDirection = TurnDirection::Unset;
    EXPECT_TRUE(Reaches(pattern(), OnMap(-2, 27.5)));
}

// Timed legs ahead are as long as a minute at the leg's speed in the air of the altitude that the altimeter shows.
TEST_F(RouteLayer, ATimedHoldAheadIsPlannedAtTheIndicatedAltitude) {
    StartOnEquator();
    Sim(Token::BaroAltitude).value = 10000;
    // The simulator's own altitude is in metres and deliberately differs from the altimeter, so a
    // leg planned with the wrong one would come out too long.
    Sim(Token::Altitude).value = 30000 / kRoundFeetPerMetre;
    RouteLeg& leg = Add("HOLD", 0, 8);
    leg.kind = LegKind::Hold;
    leg.speedKnots = 200;
    leg.predAltitude = 10000;
    leg.hold = HoldRecord{.quadrant = {}, .inboundCourse = 360};
    // One minute at the true airspeed for 200 knots at 10000 feet, roughly 230 knots, ends a
    // little under 4 nm south of the fix.
    const double outboundEndY = OnMap(0, 8 - CasToTas(200, Air{.altitudeFt = 10000}) / 60).y;

    const Path pattern = StrokesIn(Draw(), colors.magenta).back();
    EXPECT_TRUE(std::ranges::any_of(pattern.Steps(),
                                    [&](const Path::Step& step) { return std::abs(step.to.y - outboundEndY) < 0.5; }));
}

TEST_F(RouteLayer, ShowsArcsHoldsOffsetsAndModifications) {
    StartWithEnginesRunning();
    LoadUsualRoute();
    g_EfisData.Fill(true);
    g_EfisRangeIndex.Fill(3);
    RunSeconds(1);
    EXPECT_TRUE(ShowsText(PictureOf(kNd), "ALDER"));

    g_ActiveRoute.Clear();
    const LatLon here = g_PresentPosition;
    // The legs are laid out for an aircraft heading east, so ahead is course 90 and right is
    // course 180.
    const auto ahead = [here](double rightNm, double aheadNm) {
        return DestinationPoint(DestinationPoint(here, 90, aheadNm), 180, rightNm);
    };
    const auto add = [&](const char* name, double rightNm, double aheadNm) -> RouteLeg& {
        return g_ActiveRoute.Append(Leg(name, ahead(rightNm, aheadNm)));
    };
    g_ActiveRoute.from = Leg("FROM", here);
    add("DIRECT", 0, 4);
    add("FLYBY", 2, 9);
    add("OVER", -12, 10).flyOver = true;
    add("JOIN", -15, 24);
    RouteLeg& arc = add("ARC", -5, 34);
    arc.pathType = PathType::RadiusArc;
    // The centre has to be one radius from both ends: JOIN is 10 nm to its left and ARC 10 nm
    // ahead of it.
    arc.turnCentre = ahead(-5, 24);
    arc.turnRadius = 10;
    arc.turnDirection = TurnDirection::Right;
    add("RW09", 10, 30).kind = LegKind::ApproachEnd;
    RouteLeg& hold = add("HOLD", 14, 22);
    hold.kind = LegKind::Hold;
    hold.hold.emplace().inboundCourse = 240;
    SavePicture(PictureOf(kNd), "route_turns");

    BeginModification(Side::Left);
    // Taking out one leg makes the modified route differ from the active one in the picture.
    g_ModRoute.Erase(*g_ModRoute.First()->next->next);
    // The guidance route and the offset are put in place before ComputeOffsetPath runs, and the
    // offset route is drawn after it.
    g_GuidanceRoute = g_ActiveRoute;
    g_LateralOffset.active = 3;
    ComputeOffsetPath(OffsetPath::Flown);
    g_LateralOffset.mod = 0;
    SavePicture(PictureOf(kNd), "route_offset_and_modification");
    EXPECT_FALSE(StrokesIn(Draw(NdRouteListKind::ActiveOffset), colors.magenta).empty());

    // The offset fixes are placed 2 nm north by hand, so the label of JOIN moves if the drawing
    // uses them instead of the fixes.
    for (RouteLeg& leg : g_ModRoute) leg.offsetFix = DestinationPoint(leg.fix, 0, 2);
    EXPECT_NE(FindText(Draw(NdRouteListKind::ModifiedOffset), "JOIN")->at,
              FindText(Draw(NdRouteListKind::Modified), "JOIN")->at);
}

} // namespace
