/*
 * Draws the heading card at the foot of the display with its selected heading bug, track line and
 * reference. Angles are offsets from the current heading, spread by the card's factor and turned
 * into points by OnCard. The fixed pointer and the bug are drawn before the clip to the card,
 * since they stand outside its rim; the rest is drawn inside it. Without a valid heading a flag
 * replaces everything.
 */
#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/compass_card.h"
#include "displays/common/figures.h"
#include "displays/pfd/areas.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/nav/wind.h"

namespace {

// Its centre lies below the screen.
constexpr CompassCard kCard{
    .center = {193.5, 486.5},
    .radius = 118.5,
    .longMarkRadius = 111,
    .shortMarkRadius = 115,
    .labelRadius = 102,
    .rightmostMarkDeg = 60,
    .markCount = 12,
    .spread = 1.5,
    .majorLabelSize = 14,
    .minorLabelSize = 10,
};
constexpr double kBugRadius = 128.5;
// On the card 36 degrees become 36 * 1.5 = 54, just past the 50 degrees that the card shows to
// each side, so a bug far off the heading parks beside the card's end.
constexpr double kBugTravelDeg = 36;

Point OnCard(double offsetDeg, double radius) { return PolarPoint(kCard.center, radius, offsetDeg * kCard.spread); }

void DrawSelectedHeadingBug(const FlightDisplay& pfd) {
    const double offsetDeg = ClampMagnitude(SelectedHeadingOffsetDeg(pfd.inertial.headingDeg), kBugTravelDeg);
    Path bug;
    // Each pass starts at the notch on the rim and goes out along one side, so the outline runs
    // notch, left half, notch, right half, and Close returns it to the notch.
    for (int sense : {-1, 1}) {
        bug.LineTo(OnCard(offsetDeg, kCard.radius)).LineTo(OnCard(offsetDeg + sense * 4.5, kCard.radius));
        bug.LineTo(OnCard(offsetDeg + sense * 4, kBugRadius)).LineTo(OnCard(offsetDeg + sense * 3, kBugRadius));
    }
    pfd.canvas.Stroke(bug.Close(), pfd.colors.magenta);
}

void DrawTrackLine(const FlightDisplay& pfd) {
    // The line starts at the centre below the screen and ends beyond the rim; the caller's clip
    // leaves only the part on the card.
    pfd.canvas.Line(kCard.center, OnCard(g_DriftAngle, kBugRadius), pfd.colors.white);
    pfd.canvas.Line(OnCard(g_DriftAngle - 3, 90), OnCard(g_DriftAngle + 3, 90), pfd.colors.white);
}

void DrawReference(const FlightDisplay& pfd) {
    const DisplayPalette& colors = pfd.colors;
    pfd.canvas.Text(g_HeadingReferenceMagnetic ? "MAG" : "TRU", {ByFont(210, 207), 412}, {10, colors.green},
                    Anchor::BottomLeft);
    // TRU is boxed for as long as it is in use, but MAG only until its timer is idle again.
    if (!g_HeadingReferenceMagnetic) {
        pfd.canvas.Stroke(Rect{205, 399, 29, 11}, InDescentPhase() ? colors.amber : colors.white);
    } else if (!g_HeadingReferenceBoxTimer.Idle()) {
        pfd.canvas.Stroke(Rect{206, 399, 28, 11}, colors.green);
    }
}

} // namespace

void DrawPfdHeading(const FlightDisplay& pfd) {
    Canvas& canvas = pfd.canvas;
    const DisplayPalette& colors = pfd.colors;
    if (!pfd.inertial.HeadingValid()) {
        return DrawBoxedFlag(canvas, "HDG", {{173, 385, 42, 18}, {195, 395}, 14}, colors.amber);
    }
    canvas.Stroke(Polygon({{193, 369}, {201, 355}, {185, 355}}), colors.white);
    DrawSelectedHeadingBug(pfd);

    const auto clip = canvas.ClipTo(Arc(kCard.center, kCard.radius, 220, 100).Close());
    canvas.Fill(Rect{95, 368, 197, 52}, colors.darkGrey);
    DrawCompassLabels(canvas, kCard, pfd.inertial.headingDeg, colors.white);
    DrawCompassMarks(canvas, kCard, pfd.inertial.headingDeg, colors.white);
    DrawTrackLine(pfd);
    canvas.Text(Format("%03d H", g_McpHeading), {180, 412}, {10, colors.magenta}, Anchor::BottomRight);
    DrawReference(pfd);
}
