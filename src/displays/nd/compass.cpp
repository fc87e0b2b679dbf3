/*
 * Draws the compass of the navigation display in its three formats: a north-up ring for the plan,
 * an arc for the expanded form and a full rose for the centred one. Angles are in degrees
 * clockwise from the top of the display, and a heading becomes such an angle by subtracting the
 * one that is up on the map. The expanded and centred forms share the scale and the heading bug,
 * which differ only in the constants passed to them. In both, the track line comes before the
 * check for a compass and so does not depend on it.
 */
#include <string>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/nd/layers.h"
#include "state/autoflight/mcp.h"
#include "state/persistence/options.h"

namespace {

// The scale begins 50 degrees right of the top and runs anticlockwise.
constexpr double kScaleStartDeg = 50;

struct RoseScale {
    int tens; // how many marks of ten degrees it has
    double longMark;
    double shortMark;
    double numberInset;
    double numberSize;
};

// Ten marks fill the 100 degrees of the expanded arc; 36 go all the way round.
constexpr RoseScale kExpandedScale{10, 20, 10, 35, 16};
constexpr RoseScale kCentredScale{36, 14, 7, 24, 12};

// Half widths in degrees: of the bug, and of its notch at the top and at the foot.
struct BugShape {
    double side;
    double notchTop;
    double notchFoot;
};

constexpr BugShape kExpandedBug{1.8, 1.3, 0.25};
constexpr BugShape kCentredBug{3.5, 2.55, 0.6};

// The distance of a mark at that share of the compass radius.
std::string RangeLabel(const NdFrameContext& nd, double share) { return Format("%g", nd.rangeNm * share); }

bool HasCompass(const NdFrameContext& nd) { return nd.irsStatus != IrsState::Off; }

// Marks are placed from the heading found at the scale's start. With 123 up, the start is heading
// 173, so the first mark is 17 and stands at 50 - 3 = 47 degrees; 16 follows at 37.
void DrawRoseScale(Canvas& canvas, const NdFrameContext& nd, const RoseScale& scale, bool withShortMarks) {
    const double startHeading = Wrap360(nd.mapUp + kScaleStartDeg);
    const int firstTens = ToInt(startHeading / 10);
    const double firstDeg = kScaleStartDeg - (startHeading - 10 * firstTens);
    for (int step = 0; step < scale.tens; ++step) {
        const double markDeg = firstDeg - 10 * step;
        // Adding 36 keeps the remainder from going negative past north: from 2, the third step
        // gives 35. North itself comes out as 0.
        const int tens = (firstTens - step + 36) % 36;
        // A number stands at every third mark, that is every 30 degrees. Without IRS data the
        // numbers go but the marks stay.
        if (tens % 3 == 0 && nd.IrsDataShown()) {
            // The text is drawn at a point relative to this place, turned with the mark, so the
            // object has to live until the text is drawn.
            const auto place = canvas.Place(nd.Polar(nd.radius - scale.numberInset, markDeg), markDeg);
            canvas.Text(std::to_string(tens), {0, -1}, {scale.numberSize, nd.colors.white});
        }
        canvas.Stroke(Spoke(nd.centre, nd.radius - scale.longMark, nd.radius, markDeg), nd.colors.white);
        if (withShortMarks) {
            // Short marks lie halfway to the next long one, on the anticlockwise side.
            canvas.Stroke(Spoke(nd.centre, nd.radius - scale.shortMark, nd.radius, markDeg - 5), nd.colors.white);
        }
    }
}

void DrawSelectedHeading(Canvas& canvas, const NdFrameContext& nd, const BugShape& bug, bool withLine) {
    if (!nd.IrsInNav()) return;
    const double bugDeg = g_McpHeading - nd.mapUp;
    const double foot = nd.radius;
    const double top = nd.radius + 8;
    // The corners run once round the outline in order, with the notch narrowing from the top to
    // the foot. Distances are already in display units, hence the scale of 1.
    const Path outline = nd.Figure(bugDeg, 1,
                                   {{foot, -bug.side},
                                    {foot, bug.side},
                                    {top, bug.side},
                                    {top, bug.notchTop}, //
                                    {foot, bug.notchFoot},
                                    {foot, -bug.notchFoot},
                                    {top, -bug.notchTop},
                                    {top, -bug.side}});
    canvas.Stroke(outline, nd.colors.magenta);
    if (withLine) canvas.Line(nd.Polar(foot, bugDeg), nd.centre, Pen(nd.colors.magenta).Dashed({5, 5}));
}

// Across the track line, at a share of the compass radius; a negative one lies behind the aircraft.
void DrawDistanceMark(Canvas& canvas, const NdFrameContext& nd, double share, double halfWidthDeg) {
    canvas.Line(nd.Polar(share * nd.radius, nd.trackLineAngle - halfWidthDeg),
                nd.Polar(share * nd.radius, nd.trackLineAngle + halfWidthDeg), nd.colors.white);
}

// A ring in equal arcs, with the first gap at the top.
void DrawBrokenRing(Canvas& canvas, const NdFrameContext& nd, double radius, int arcs, double gapDeg) {
    // One arc and one gap make a pitch. Four arcs with gaps of 12 degrees give a pitch of 90 and
    // arcs of 78, the first starting at -84, which is 6 degrees past the top.
    const double pitchDeg = 360.0 / arcs;
    for (int arc = 0; arc < arcs; ++arc) {
        // Arc angles count from the right, so -90 turns the start to the top.
        canvas.Stroke(Arc(nd.centre, radius, arc * pitchDeg - 90 + gapDeg / 2, pitchDeg - gapDeg), nd.colors.white);
    }
}

void DrawCardinalPoints(Canvas& canvas, const NdFrameContext& nd) {
    const Font letters{12, nd.colors.white};
    // In the smaller sizes the letters stand on the ring itself, in the side gaps that its four
    // arcs leave; the two arcs of the full size have no such gaps, so there the letters go
    // outside.
    const Point toEast{nd.IsFullSize() ? nd.radius + 20 : nd.radius, 0};
    canvas.Text("W", nd.centre - toEast, letters);
    canvas.Text("E", nd.centre + toEast, letters);
    canvas.Text("S", nd.centre + Point{0, nd.radius + 20}, letters);

    const auto north = canvas.Place(nd.centre - Point{0, nd.radius + (nd.IsFullSize() ? 20 : 30)});
    canvas.Text("N", {-3, 0}, {16, nd.colors.green});
    // Three strokes from one tip, the shaft and two barbs, make the north arrow beside the letter.
    for (Point end : {Point{7, 7}, Point{4, 0}, Point{10, 0}}) canvas.Line({7, -7}, end, nd.colors.green);
}

void DrawNdPlanCompass(Canvas& canvas, const NdFrameContext& nd) {
    const double gapDeg = nd.IsFullSize() ? 10 : 12;
    DrawBrokenRing(canvas, nd, nd.radius, nd.IsFullSize() ? 2 : 4, gapDeg);
    DrawCardinalPoints(canvas, nd);
    // At half the radius, twice the angle gives a gap as long as the one in the outer ring, which
    // leaves room for the range label.
    DrawBrokenRing(canvas, nd, nd.radius / 2, 2, 2 * gapDeg);
    for (double share : {1.0, 0.5}) {
        // The same label goes below and above the centre: with a range of 40 the outer pair reads
        // 40 and the inner pair 20.
        for (double y : {share * nd.radius, 1 - share * nd.radius}) {
            canvas.Text(RangeLabel(nd, share), nd.centre + Point{0, y}, {12, nd.colors.white});
        }
    }
}

void DrawExpandedTrackLine(Canvas& canvas, const NdFrameContext& nd) {
    canvas.Stroke(Spoke(nd.centre, 0, nd.radius, nd.trackLineAngle), nd.colors.white);
    // The angles shrink as the distance grows, so the three marks come out about equally long:
    // 0.25 x 4.5, 0.5 x 2 and 0.75 x 1.5 are all close to 1.
    DrawDistanceMark(canvas, nd, 0.25, 4.5);
    DrawDistanceMark(canvas, nd, 0.5, 2);
    DrawDistanceMark(canvas, nd, 0.75, 1.5);
    // With range arcs in the options the label moves outwards, off the arc at half range.
    const double clearOfArc = g_Options.rangeArcs ? 10 : 0;
    canvas.Text(RangeLabel(nd, 0.5), nd.Polar(nd.radius / 2 + clearOfArc, nd.trackLineAngle - 2.5),
                {12, nd.colors.white}, Anchor::Right);
}

void DrawExpandedHeadingPointer(Canvas& canvas, const NdFrameContext& nd) {
    const auto corner = [&](double offsetDeg) {
        const double cornerDeg = nd.headingAngle + offsetDeg;
        return Point{nd.Polar(nd.radius + 10, cornerDeg).x, nd.Polar(nd.radius + 12, cornerDeg).y};
    };
    // The tip touches the rim at the heading, and the base lies outside it, clear of the scale.
    canvas.Stroke(Polygon({nd.Polar(nd.radius, nd.headingAngle), corner(-1.25), corner(1.25)}), nd.colors.white);
}

void DrawNdExpandedCompass(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.IrsDataShown()) DrawExpandedTrackLine(canvas, nd);
    if (g_Options.rangeArcs == 1 && g_EfisTraffic[nd.side]) {
        // Half circles over the top, from the left round to the right.
        for (double share : {0.75, 0.5, 0.25})
            canvas.Stroke(Arc(nd.centre, share * nd.radius, 180, 180), nd.colors.white);
    }
    if (!HasCompass(nd)) return;
    DrawExpandedHeadingPointer(canvas, nd);
    // From 220 over 100 degrees, which is 50 to each side of the top and matches where the scale
    // starts.
    canvas.Stroke(Arc(nd.centre, nd.radius, 220, 100), nd.colors.white);
    DrawRoseScale(canvas, nd, kExpandedScale, true);
    // In the PfdNd style the dashed line shows only until the countdown is idle again; in the
    // other styles it stays.
    const bool withLine = !g_HeadingBugDisplayCountdown.Idle() || g_Options.pfdStyle != DisplayStyle::PfdNd;
    DrawSelectedHeading(canvas, nd, kExpandedBug, withLine);
}

void DrawCentredTrackLine(Canvas& canvas, const NdFrameContext& nd) {
    constexpr double kMarkHalfWidthDeg = 4;
    for (double ahead : {1, -1}) {
        // The line starts at 0.35 of the radius and leaves the middle free. With a negative sign
        // both ends lie behind the aircraft.
        canvas.Stroke(Spoke(nd.centre, ahead * 0.35 * nd.radius, ahead * nd.radius, nd.trackLineAngle),
                      nd.colors.white);
        DrawDistanceMark(canvas, nd, ahead / 2, kMarkHalfWidthDeg);
        // A negative distance mirrors the point through the centre, so the angle's sign has to
        // turn as well for this to remain the right end.
        const Point rightEnd = nd.Polar(ahead * nd.radius / 2, nd.trackLineAngle + ahead * kMarkHalfWidthDeg);
        canvas.Text(RangeLabel(nd, 0.5), rightEnd - Point{8, 0}, {12, nd.colors.white}, Anchor::Right);
    }
}

// The one on the right is short, to leave room for the glideslope scale.
void DrawFixedMarks(Canvas& canvas, const NdFrameContext& nd) {
    // The angles are constants, so these marks stand still while the scale turns inside them.
    for (int markDeg = 0; markDeg < 360; markDeg += 45) {
        canvas.Stroke(Spoke(nd.centre, nd.radius, nd.radius + (markDeg == 90 ? 10 : 20), markDeg), nd.colors.white);
    }
}

// The map gets a track line and a rose without short marks; the other modes get the fixed marks
// and the short ones instead.
void DrawNdCentredCompass(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.IsMap()) DrawCentredTrackLine(canvas, nd);
    if (!HasCompass(nd)) return;
    const double r = nd.radius;
    if (!nd.IsMap()) DrawFixedMarks(canvas, nd);
    canvas.Stroke(nd.Figure(nd.headingAngle, 1, {{r, 0}, {r + 10, -2}, {r + 10, 2}}), nd.colors.white);
    DrawRoseScale(canvas, nd, kCentredScale, !nd.IsMap());
    DrawSelectedHeading(canvas, nd, kCentredBug, nd.IsMap() && !g_HeadingBugDisplayCountdown.Idle());
    if (!nd.IsMap() && g_Options.pfdStyle == DisplayStyle::EfisMap) {
        // A small diamond just inside the rim marks the track. Unless the heading is up, it stands
        // at the top.
        const double trackDeg = g_Options.headingUp == 1 ? nd.trackLineAngle : 0;
        canvas.Stroke(nd.Figure(trackDeg, 1, {{r, 0}, {r - 5, -3}, {r - 10, 0}, {r - 5, 3}}), nd.colors.white);
    }
}

} // namespace

void DrawNdCompass(Canvas& canvas, const NdFrameContext& nd) {
    switch (nd.format) {
        case NdFormat::Plan: return DrawNdPlanCompass(canvas, nd);
        case NdFormat::Expanded: return DrawNdExpandedCompass(canvas, nd);
        case NdFormat::Centred: return DrawNdCentredCompass(canvas, nd);
    }
}
