/*
 * Builds the compass symbols: digital heading, wind, selected heading and course, and a rose with
 * its pointers. The symbols on the rose are turned about one centre, kRoseCenter, by an angle
 * clockwise from the nose, so most readings go through RightOfNoseDeg first. Readings are
 * functions or addresses of shared state, which lets the widgets be built once and still follow
 * the aircraft. RoseShown decides both whether the rose is drawn and whether HudHeadingFlagged
 * raises the flag, so the two cannot appear together.
 */
#include <cmath>
#include <string>
#include <utility>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "displays/common/figures.h"
#include "hud/gauges/groups.h"
#include "hud/gauges/parts.h"
#include "hud/readouts.h"
#include "hud/situation.h"
#include "hud/symbology.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/panels/efis.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/failures.h"
#include "state/systems/irs.h"

namespace {

using enum HudDigitSize;

// The window cuts off the lowest third of the rose.
constexpr Point kRoseCenter{640, 836};
constexpr Rect kRoseWindow{548, 745, 185, 125};
constexpr Size kRoseSize{185, 185};
constexpr double kRoseRadius = 90;
// Keeps the bug clear of the window's lower edge, 34 pixels below the centre. At 105 degrees the
// lowest corner of the bug, drawn at (7, -101), lies about 33 below the centre.
constexpr double kFarthestBugDeg = 105;
// Pixels from the middle to the outer dot. The inner dot stands at half of that, 22.5.
constexpr double kDeviationTravel = 45;
constexpr double kFullNeedle = 127;

constexpr int kSelectionsLingerTicks = Seconds(5); // after leaving PRI

// Level alone is not enough: the Attitude state is ruled out here, and RoseShown accepts it only
// with an entered heading.
bool IrsHasAligned() { return HudIrsIsLevel() && g_IrsState[HudIrs()] != IrsState::Attitude; }
bool HeadingDisplayWorks() { return !HudIrsTestShowsFlags() && !IsFailed(Failure::Hsi); }

// An entered heading can stand in for alignment, but not for a level IRS or a working display.
bool RoseShown() {
    const bool hasHeading = IrsHasAligned() || (HudIrsIsLevel() && g_IrsEnteredHeading != kNoHeading);
    return HudInPriAloft() && hasHeading && HeadingDisplayWorks();
}

// Positive is right of the nose. With heading 350, a track of 010 gives -340, which wraps to 20
// right.
double RightOfNoseDeg(double directionDeg) { return Wrap180(directionDeg - g_IrsHeading); }

// The arrowhead is at the lower end of the picture, so at a reading of 0 it points down the
// display: the arrow points away from the direction it is turned to. The pivot {4, 22} is the
// middle of the picture.
Widget WindReadout() {
    const Painter arrow =
        HudLines(Polyline({{-3.5, 13}, {0, 21}, {3.5, 13}}).MoveTo({0, -21}).LineTo({0, 21}), {4, 22});
    return Group({
        Rotor({407, 387}, {{9, 44}, arrow}, {4, 22}, [] { return Wrap360(WindDirectionTrueDeg() - g_IrsHeading); }),
        HudDigits(Small, {392, 411}, g_HudReadouts.windSpeed),
    });
}

Widget Selections() {
    return Group({
        HudLabel({372, 769, 38, 13}, "HDG"),
        HudDigits(Small, {422, 769}, g_McpHeadingDigits),
        HudLabel({372, 789, 36, 13}, "CRS"),
        HudDigits(Small, {422, 789}, g_McpCourseDigits[Side::Left]),
    });
}

void PaintCompassCard(const Easel& easel) {
    for (int headingDeg = 0; headingDeg < 360; headingDeg += 5) {
        // The angle is counted from north and not from the last mark, so each turn must end with
        // its pass of the loop. The named object holds it until then.
        const auto turned = easel.canvas.Place(easel.box.Center(), headingDeg);
        // Tens run from radius 81 to 90, fives from 85 to 90. Every third ten gets a number in
        // tens of degrees, so 30 is written as 3, at radius 72 and clear of the marks.
        easel.canvas.Stroke(Spoke({}, kRoseRadius - (headingDeg % 10 == 0 ? 9 : 5), kRoseRadius, 0), {kHudGreen, 1.2});
        if (headingDeg % 30 == 0) WriteHudText(easel, std::to_string(headingDeg / 10), {0, 18 - kRoseRadius}, 14);
    }
}

// The sprite turns the other way from its reading, hence the factor -1: callers give clockwise
// degrees. A positive shift moves the picture left, and an empty one leaves it centred.
Widget RoseSprite(Painter paint, Reading clockwiseDeg, Reading leftward = {}) {
    return Sprite(kRoseWindow, kRoseCenter, {kRoseSize, std::move(paint)}, {std::move(leftward)}, {},
                  {std::move(clockwiseDeg), -1});
}

// Lets figures for the rose be given about (0, 0), with up as negative y, by moving them to the
// middle of the square picture.
Painter RoseLines(Path figure) { return HudLines(std::move(figure), Rect({}, kRoseSize).Center()); }

// The pivot is given in the needle's own picture. It is both the figure's origin and the point
// laid on the rose's centre. No window cuts a needle, so the bug can stand outside the card.
Widget RoseNeedle(double height, Point pivot, Path figure, Reading clockwiseDeg) {
    return Rotor(kRoseCenter, {{17, height}, HudLines(std::move(figure), pivot)}, pivot, std::move(clockwiseDeg));
}

// The fraction is dropped from the course and not from the difference, so the arrow still turns
// smoothly with the heading: course 123.7 at heading 100.4 gives 22.6.
double CourseDeg() { return RightOfNoseDeg(std::trunc(NavCourseDeg(HudReceiver()))); }

// The validity flag must match what the radio is tuned to, a localizer or a VOR, so the array is
// chosen before it is indexed.
bool ShowsToFrom(ToFrom flag) {
    const Side radio = HudReceiver();
    return g_NavToFrom[radio] == flag && !(IsTunedToLocalizer(radio) ? g_LocalizerInvalid : g_NavInvalid)[radio];
}

Widget CourseIndicator() {
    Path arrow = StraightLines({{{0, -80}, {0, -34}}, {{-7, -56}, {7, -56}}, {{0, 34}, {0, 80}}});
    for (double dots : {-2, -1, 1, 2}) arrow.Add(Circle({dots * kDeviationTravel / 2, 0}, 2.5));
    // The minus sign turns a rightward needle into a leftward shift: a needle of 127 gives -45,
    // which puts the bar on the outer dot to the right.
    const auto deviation = [] { return -kDeviationTravel * LocalizerNeedle(HudReceiver()) / kFullNeedle; };
    // All four pictures turn by the same course, so the bar and the triangles keep their places on
    // the arrow. Without a signal the bar is hidden, as a centred one would read as on course.
    return Group({
        RoseSprite(RoseLines(arrow), CourseDeg),
        RoseSprite(RoseLines(Rect{-1.5, -31, 3, 62}), CourseDeg, deviation).When([] {
            return NavReceived(HudReceiver()) && !g_LocalizerInvalid[HudReceiver()];
        }),
        RoseSprite(RoseLines(Polygon({{0, -28}, {7, -18}, {-7, -18}})), CourseDeg).When({ShowsToFrom, ToFrom::To}),
        RoseSprite(RoseLines(Polygon({{0, 28}, {7, 18}, {-7, 18}})), CourseDeg).When({ShowsToFrom, ToFrom::From}),
    });
}

// Returns a reference because Rose takes its address as a live reading for the VOR and ADF words.
const BearingSource& SourceOf(Side pointer) { return g_EfisVorAdfSwitch[Side::Left][pointer]; }

// Both sources give the angle from the nose already, so no heading is subtracted. The 0 for any
// other switch position is not seen, since HasBearing then hides the pointer.
double BearingDeg(Side pointer) {
    if (SourceOf(pointer) == BearingSource::Vor) return NavRelativeBearingDeg(pointer);
    return SourceOf(pointer) == BearingSource::Adf ? g_AdfReception[pointer].relativeBearing : 0;
}

bool HasBearing(Side pointer) {
    if (SourceOf(pointer) == BearingSource::Vor) return NavReceived(pointer);
    const AdfReception& adf = g_AdfReception[pointer];
    return SourceOf(pointer) == BearingSource::Adf && adf.signal != 0 && adf.relativeBearing != kNoAdfBearing;
}

// Only the head and the tail are drawn.
Widget BearingPointer(Side pointer, Path rightHalf) {
    return RoseSprite(RoseLines(WithMirrorImage(rightHalf)), {BearingDeg, pointer}).When({HasBearing, pointer});
}

Widget Rose() {
    const Path aircraft = Polygon({{0, -5}, {7, 14}, {-7, 14}}).Add(WithMirrorImage(Polyline({{93, 0}, {99, 0}})));
    const Path headingBug = WithMirrorImage(Polyline({{0, -93}, {3, -101}, {7, -101}, {7, -92}, {0, -92}}));
    // The difference is brought into +-180 before the bug is pinned at the rose's edge: taken as it stands, a
    // selection across north (heading 010, selected 350) would pin the bug 105 degrees right for a turn of 20 left.
    const auto bugDeg = [] { return ClampMagnitude(RightOfNoseDeg(g_McpHeading), kFarthestBugDeg); };
    // The card turns by 360 less the heading: at heading 090 it goes 270 clockwise, which brings
    // the 9 to the top, under the fixed triangle.
    return Group({
        RoseSprite(PaintCompassCard, [] { return 360 - g_IrsHeading; }),
        HudFigure({541, 830, 199, 40}, kRoseCenter, aircraft),
        HudFigure({633, 728, 17, 17}, {kRoseCenter.x, 744}, Polygon({{0, 0}, {6, -12}, {-6, -12}})),
        RoseNeedle(185, {8, 92}, Rhombus({0, -84}, 4, 6), [] { return RightOfNoseDeg(g_IrsTrack); }),
        RoseNeedle(205, {8, 103}, headingBug, bugDeg),
        CourseIndicator(),
        BearingPointer(Side::Left, StraightLines({{{0, -62}, {0, -90}}, {{0, -90}, {5, -80}}, {{0, 66}, {0, 90}}})),
        BearingPointer(Side::Right, Polyline({{3, -62}, {3, -78}, {7, -78}, {0, -90}}).MoveTo({3, 66}).LineTo({3, 90})),
        HudWords({459, 822, 75, 12}, {"VOR1", "", "ADF1"}, &SourceOf(Side::Left)),
        HudWords({459, 837, 77, 15}, {"VOR2", "", "ADF2"}, &SourceOf(Side::Right)),
    });
}

} // namespace

Widget HudHeadingSymbols() {
    return Group({
        Group({HudLabel({615, 361, 11, 13}, "H"), HudDigits(Small, {635, 360}, g_HudReadouts.heading)}).When([] {
            return g_IrsHeading != kNoHeading;
        }),
        WindReadout().When([] { return HudShowsFlightSymbols() && HudWindValid(); }),
        Selections().When([] { return HudInPri() || g_HudTicksOutOfPri < kSelectionsLingerTicks; }),
        Rose().When(RoseShown),
    });
}

// The flag does not wait for the mode: outside PRI the rose is hidden, but an aligned IRS and a
// working display raise no flag. An entered heading clears it only while the rose is shown.
bool HudHeadingFlagged() { return !RoseShown() && !(IrsHasAligned() && HeadingDisplayWorks()); }
