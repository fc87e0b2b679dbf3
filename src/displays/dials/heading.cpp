/*
 * Draws the heading dial: a compass card turned to the heading, with the course arrow and
 * deviation bar of the receiver chosen for the display's side, the heading bug and some texts.
 * Layers go from bottom to top, with the bezel and index marks first, then the face that covers
 * most of them, then the bug. The card is clipped to the face, while the bug and texts are drawn
 * outside that clip. Without a valid heading only the bezel, the face with its aircraft symbol and
 * two flags remain.
 */
#include <algorithm>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "displays/common/compass_card.h"
#include "displays/common/figures.h"
#include "displays/common/receivers.h"
#include "displays/dials/dial_parts.h"
#include "state/autoflight/flight_phase.h"
#include "state/nav/wind.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"

namespace {

constexpr DialPlaces kPlaces{.firstOfficerShift = -180, .completeShift = {4, 63}, .completeScale = 0.7};
constexpr CompassCard kCard{
    .center = {290, 376},
    .radius = 96,
    .longMarkRadius = 80,
    .shortMarkRadius = 88,
    .labelRadius = 72,
    .rightmostMarkDeg = 110,
    .markCount = 36,
    .majorLabelSize = 16,
};

// In the split layout the screen cuts the card off, a little below its middle.
constexpr double kSplitBugTravelDeg = 105;

constexpr double kDotSpacing = 21;
// A divisor: a needle of 154 puts the bar 50 units from the center. Test deflections use the dot
// spacing instead.
constexpr double kNeedlePerUnit = 3.08;

Path Bezel(DialLayout layout) {
    Path bezel = Polyline({{194, 296}, {207, 283}, {373, 283}, {386, 296}});
    // The split bezel ends in a straight edge at y 401, and the complete one goes on to 475 with
    // its lower corners cut like the upper ones.
    if (layout == DialLayout::Split) return bezel.LineTo({386, 401}).LineTo({194, 401}).Close();
    return bezel.LineTo({386, 462}).LineTo({373, 475}).LineTo({207, 475}).LineTo({194, 462}).Close();
}

Path Face(DialLayout layout) {
    // The arc starts 16 degrees below the horizontal on the left and ends as far below it on the
    // right. Closing it gives a straight edge about 26 units below the center, close to the
    // bezel's own.
    if (layout == DialLayout::Split) return Arc(kCard.center, kCard.radius, 164, 212).Close();
    return Circle(kCard.center, kCard.radius);
}

// The face covers all but their ends.
void DrawIndexMarks(const FlightDisplay& dial) {
    dial.canvas.Fill(Polygon({{290, 281}, {286, 274}, {294, 274}}), dial.colors.white);
    // The spokes reach 101 units and the face has a radius of 96, so 5 units of each stay visible.
    // The face must therefore be drawn after them.
    for (int angleDeg : {-90, -45, 45, 90})
        dial.canvas.Stroke(Spoke(kCard.center, 0, 101, angleDeg), dial.colors.white);
}

// The black rectangle is larger than the face and relies on the clip set by DrawCard for its
// shape. Only the left half of the aircraft is listed, and the other half is its mirror image
// about the center.
void DrawFaceAndAircraft(const FlightDisplay& dial) {
    const Path half = StraightLines({{{272, 376}, {287, 376}}, {{281, 392}, {287, 392}}, {{287, 359}, {287, 392}}});
    dial.canvas.Fill(Rect{194, 283, 193, 193}, kBlack);
    dial.canvas.Stroke(WithMirrorImage(half, kCard.center.x), dial.colors.white);
}

ToFrom ShownToFrom(Side radio) {
    // Off covers every case in which the stored value should not be shown, so callers need no
    // checks of their own.
    return (VorInService(radio) && NavReceived(radio)) || VorTestCentresBar(radio) ? g_NavToFrom[radio] : ToFrom::Off;
}

void DrawDeviationBar(const FlightDisplay& dial, Side radio) {
    // An invalid localizer leaves no bar at all, with or without a test.
    if (NavIsLocalizer(radio) && g_LocalizerInvalid[radio]) return;
    const std::optional<int> testDots = IlsTestDots(radio);
    const bool tested = testDots && TunedToIls(radio) && !g_LocalizerInvalid[radio];
    const double offset = tested ? *testDots * kDotSpacing : LocalizerNeedle(radio) / kNeedlePerUnit;
    // The bar is placed in the turned coordinates set up by DrawCourse, so it moves across the
    // course and not across the screen. Its length of 92 fills the gap between the arrow's head,
    // which ends at -46, and its tail, which starts at 46.
    dial.canvas.Stroke(Rect::Around({offset, 0}, 6, 92), dial.colors.magenta);
}

void DrawCourse(const FlightDisplay& dial, Side radio, DialLayout layout) {
    if (!NavReceived(radio) || g_NavInvalid[radio]) return;
    Canvas& canvas = dial.canvas;
    const Color white = dial.colors.white;
    // From here on the origin is the card's center and up is the course. A course of 90 on a
    // heading of 60 turns the arrow 30 degrees to the right.
    const auto turned = canvas.Place(kCard.center, NavCourseDeg(radio) - dial.inertial.headingDeg);
    canvas.Stroke(Polygon({{-3, -46},
                           {-3, -52},
                           {-8, -52},
                           {-8, -57},
                           {-3, -57},
                           {-3, -82},
                           {0, -86},
                           {3, -82},
                           {3, -57},
                           {8, -57},
                           {8, -52},
                           {3, -52},
                           {3, -46}}),
                  white);
    canvas.Stroke(Polygon({{-3, 46}, {-3, 82}, {0, 86}, {3, 82}, {3, 46}}), white);
    for (int dots : {-2, -1, 1, 2}) canvas.Stroke(Circle({dots * kDotSpacing, 0}, 3), white);
    DrawDeviationBar(dial, radio);

    if (layout == DialLayout::Split) return;
    // The triangle for To points to the arrow's head and the one for From to its tail.
    if (ShownToFrom(radio) == ToFrom::To) canvas.Stroke(Polygon({{-7, -32}, {7, -32}, {0, -42}}), white);
    if (ShownToFrom(radio) == ToFrom::From) canvas.Stroke(Polygon({{-7, -42}, {7, -42}, {0, -32}}), white);
}

void DrawCard(const FlightDisplay& dial, Side radio, DialLayout layout) {
    const Color white = dial.colors.white;
    const auto clip = dial.canvas.ClipTo(Face(layout));
    DrawFaceAndAircraft(dial);
    // The face and aircraft are already drawn, so an invalid heading leaves an empty card instead
    // of a hole in the bezel.
    if (!dial.inertial.HeadingValid()) return;

    DrawCompassLabels(dial.canvas, kCard, dial.inertial.headingDeg, white);
    DrawCompassMarks(dial.canvas, kCard, dial.inertial.headingDeg, white);
    // Not turned with the card: the heading is at the top, so the drift angle can be used directly
    // as the angle from there.
    dial.canvas.Stroke(DialPolygon(kCard.center, g_DriftAngle, {{95, 0}, {88, -3}, {81, 0}, {88, 3}}), white);
    DrawCourse(dial, radio, layout);
}

void DrawHeadingBug(const FlightDisplay& dial, DialLayout layout) {
    double offsetDeg = SelectedHeadingOffsetDeg(dial.inertial.headingDeg);
    // At 105 degrees the bug is about 25 units below the card's center, just above the straight
    // edge, so a heading selected farther round holds it there in view.
    if (layout == DialLayout::Split) offsetDeg = ClampMagnitude(offsetDeg, kSplitBugTravelDeg);
    // The bug lies between radius 96 and 102, just outside the face, so it has to be drawn after
    // DrawCard's clip has ended.
    const Path bug =
        DialPolygon(kCard.center, offsetDeg,
                    {{96, 0}, {96, -4.5}, {102, -4.5}, {102, -3}, {96, 0}, {96, 4.5}, {102, 4.5}, {102, 3}});
    dial.canvas.Stroke(bug, dial.colors.magenta);
}

std::string_view StationKind(Side radio) { return NavIsLocalizer(radio) ? "ILS" : "VOR"; }

void DrawSource(const FlightDisplay& dial, Side radio) {
    // A localizer and a VOR have separate signs of failure, and either one removes the text.
    if (NavIsLocalizer(radio) ? LocalizerFlagged(radio) : g_NavInvalid[radio]) return;
    dial.canvas.Text(StationKind(radio), {355, 291}, {10, dial.colors.green}, Anchor::TopLeft);
}

void DrawHeadingReference(const FlightDisplay& dial) {
    const Font font{12, dial.colors.green};
    const std::string_view text = g_HeadingReferenceMagnetic ? "HDG MAG" : "TRU HDG";
    dial.canvas.Text(text, {201, 477}, font, Anchor::TopLeft);
    // The magnetic reference is boxed only while the timer runs; the true reference keeps its box.
    if (g_HeadingReferenceMagnetic && g_HeadingReferenceBoxTimer.Idle()) return;

    // The box is drawn for a face in which the text fits 51 units; in a wider face it grows to hold the text, since a
    // box of that width would cross its last letters.
    const double width = std::max(ByFont(51, 66), dial.canvas.Measure(text, font.size).width + 2);
    // Amber needs both the true reference and the descent phase. The text itself stays green.
    const bool caution = !g_HeadingReferenceMagnetic && InDescentPhase();
    dial.canvas.Stroke(Rect{199, 477, width, 14}, caution ? dial.colors.amber : font.color);
}

void DrawBottomTexts(const FlightDisplay& dial, Side radio) {
    // Off writes nothing, so the space stays empty without a usable VOR.
    if (const ToFrom toFrom = ShownToFrom(radio); IsOneOf(toFrom, ToFrom::To, ToFrom::From)) {
        dial.canvas.Text(toFrom == ToFrom::To ? "TO" : "FROM", {355, 455}, {10, dial.colors.white}, Anchor::TopLeft);
    }
    DrawHeadingReference(dial);
    dial.canvas.Text(NavFrequencyText(radio), {345, 477}, {12, dial.colors.green}, Anchor::TopLeft);
}

} // namespace

void DrawHeadingDial(Canvas& canvas, DisplayIndex display, DialLayout layout) {
    const FlightDisplay dial(canvas, display);
    const Side radio = ReceiverOf(dial.side);
    const bool valid = dial.inertial.HeadingValid();
    // Everything after this is in the dial's own units, and the scope must live until the last
    // drawing call.
    const auto placed = PlaceDial(dial, kPlaces, layout);
    canvas.Fill(Bezel(layout), dial.colors.grey);
    if (valid) DrawIndexMarks(dial);
    DrawCard(dial, radio, layout);
    if (valid) {
        DrawHeadingBug(dial, layout);
        DrawSource(dial, radio);
        if (layout == DialLayout::Complete) DrawBottomTexts(dial, radio);
    } else {
        DrawDialFlag(dial, "HDG", {277, 265});
        DrawDialFlag(dial, StationKind(radio), {232, 325});
    }
}
