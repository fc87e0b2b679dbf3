/*
 * Draws the marks and labels of a heading-up compass card and works out where the selected heading
 * lies from the nose. Marks and labels both get their position from MarkOf, which keeps each
 * number on its long mark. Colour and heading are passed in, while the selected heading is read
 * from shared state.
 */
#include "displays/common/compass_card.h"

#include <string>

#include "common/numeric.h"
#include "state/autoflight/mcp.h"

namespace {

struct CardMark {
    int tens; // 0 to 35
    double angleDeg;
};

CardMark MarkOf(const CompassCard& card, double headingDeg, int index) {
    const double heading = Wrap360(headingDeg);
    const int markDeg = ToInt(heading / 10) * 10 + card.rightmostMarkDeg - 10 * index;
    // The number wraps but the angle does not, so marks past north stay in place. With a heading
    // of 355 and a rightmost mark of 30, index 0 is at 380: labelled 2, and 25 degrees right at a
    // spread of 1.
    return {ToInt(Wrap360(markDeg)) / 10, (markDeg - heading) * card.spread};
}

} // namespace

void DrawCompassMarks(Canvas& canvas, const CompassCard& card, double headingDeg, Color color) {
    Path marks;
    const auto addMark = [&](double innerRadius, double angleDeg) {
        marks.MoveTo(PolarPoint(card.center, card.radius, angleDeg));
        marks.LineTo(PolarPoint(card.center, innerRadius, angleDeg));
    };
    for (int i = 0; i < card.markCount; ++i) {
        const double angleDeg = MarkOf(card, headingDeg, i).angleDeg;
        addMark(card.longMarkRadius, angleDeg);
        addMark(card.shortMarkRadius, angleDeg - 5 * card.spread);
    }
    canvas.Stroke(std::move(marks), color);
}

// The smallest labels of a card stand one unit further out.
void DrawCompassLabels(Canvas& canvas, const CompassCard& card, double headingDeg, Color color) {
    const bool hasMinorLabels = card.minorLabelSize > 0;
    for (int i = 0; i < card.markCount; ++i) {
        const auto [tens, angleDeg] = MarkOf(card, headingDeg, i);
        const bool major = tens % 3 == 0;
        if (!major && !hasMinorLabels) continue;
        const double radius = card.labelRadius + (major && hasMinorLabels ? 0 : 1);
        canvas.RotatedText(std::to_string(tens), PolarPoint(card.center, radius, angleDeg), angleDeg,
                           {major ? card.majorLabelSize : card.minorLabelSize, color});
    }
}

// Takes the short way round: heading 350 with 10 selected gives 20, and the reverse gives -20. The
// result is above -180 and at most 180.
double SelectedHeadingOffsetDeg(double headingDeg) { return 180 - Wrap360(180 + headingDeg - g_McpHeading); }
