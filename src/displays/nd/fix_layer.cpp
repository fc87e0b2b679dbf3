/*
 * Draws what the crew has entered on the FMC's fix pages: a ring around each named fix, with its
 * distance circles, radials and abeam line. Positions are projected to display points first, and
 * lines are then built on the canvas. Radials and the abeam line end in the same labelled line,
 * which is why both give its ends and the bearing to write.
 */
#include <cmath>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "fmc/route/fix_info.h"
#include "nav/geodesy.h"

namespace {

// Only the direction to this point matters, since the radial is extended to the border anyway.
constexpr double kRadialAimNm = 20;
constexpr double kShortestAbeamLineNm = 0.01;

Pen FixPen(const NdFrameContext& nd) { return Pen(nd.colors.green).Dashed({5, 5}); }

void DrawDistanceCircle(Canvas& canvas, const NdFrameContext& nd, Point fix, double distanceNm) {
    const double radius = nd.ToPixels(distanceNm);
    canvas.Stroke(Circle(fix, radius), FixPen(nd));
    canvas.Text(Format("%.0f", distanceNm), fix + Point{0, radius}, {12, nd.colors.green}, Anchor::Top);
}

// The label hangs below the middle of the line.
void DrawBearingLine(Canvas& canvas, const NdFrameContext& nd, Point from, Point to, double bearingDeg) {
    canvas.Line(from, to, FixPen(nd));
    // Along the line, never upside down; a line of no length has no direction, and its label stands level.
    const Point along = to - from;
    const double angleDeg = along.x == 0 && along.y == 0 ? 0 : Degrees(std::atan(along.y / along.x));
    const auto middle = canvas.Place((from + to) * 0.5, angleDeg);
    canvas.Text(Format("R%03d", ToInt(bearingDeg)), {0, 1}, {12, nd.colors.green}, Anchor::Top);
}

// From the fix, or from where it enters the canvas, to the far border; drawn rightwards or downwards.
void DrawRadial(Canvas& canvas, const NdFrameContext& nd, const FixInfoRecord& record, Point fix, double radialDeg) {
    const Point outwards = nd.Project(PointOnMagneticCourse(record.position, radialDeg, kRadialAimNm)) - fix;
    // The longer component becomes the axis, so the division below is by the larger of the two and
    // a vertical or level radial still works.
    const bool flat = std::abs(outwards.x) > std::abs(outwards.y);
    const double Point::*const axis = flat ? &Point::x : &Point::y;
    const double border = flat ? canvas.Bounds().width : canvas.Bounds().height;
    // The point of the radial where the chosen axis has the given value. With the fix at (100,
    // 50), a direction of (10, 5) and 500 on x, the factor is 40 and the point (500, 250).
    const auto pointAt = [&](double along) { return fix + outwards * ((along - fix.*axis) / outwards.*axis); };
    // A radial that runs towards larger values starts at the fix, or at the near border if the fix
    // lies before it.
    if (outwards.*axis > 0) {
        DrawBearingLine(canvas, nd, fix.*axis > 0 ? fix : pointAt(0), pointAt(border), radialDeg);
    } else {
        // The other way round the ends are swapped, so the line is still drawn in the growing
        // direction.
        DrawBearingLine(canvas, nd, pointAt(0), fix.*axis < border ? fix : pointAt(border), radialDeg);
    }
}

void DrawAbeamLine(Canvas& canvas, const NdFrameContext& nd, const FixInfoRecord& record, Point fix) {
    const FixInfoRadial& abeam = record.abeam;
    // The line waits until its delay has run out, even if it is already asked for.
    if (!record.abeamShown || record.abeamDelay.Running()) return;
    // A line without a radial, or one too short to have a useful direction, is left out.
    if (abeam.radial == kNoValue || abeam.distance <= kShortestAbeamLineNm) return;
    const LatLon onRoute = PointOnMagneticCourse(record.position, abeam.radial, abeam.distance);
    DrawBearingLine(canvas, nd, fix, nd.Project(onRoute), abeam.radial);
}

void DrawFix(Canvas& canvas, const NdFrameContext& nd, const FixInfoRecord& record) {
    const Point fix = nd.Project(record.position);
    canvas.Stroke(Circle(fix, 10), nd.colors.green);
    DrawMapPlace(canvas, record.symbolKind, record.fixLabel, fix, nd.colors.cyan);
    for (const FixInfoRadial& entry : record.entries) {
        // A distance must be above zero to make a circle, whereas a radial of zero is a valid one:
        // it points north.
        if (entry.distanceEntered && entry.distance > 0) DrawDistanceCircle(canvas, nd, fix, entry.distance);
        if (entry.radialEntered && entry.radial >= 0) DrawRadial(canvas, nd, record, fix, entry.radial);
    }
    DrawAbeamLine(canvas, nd, record, fix);
}

} // namespace

void DrawFixInfoLayer(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMapOrPlan() || !nd.IrsDataShown()) return;
    for (const FixInfoRecord& record : FixInfoPages()) {
        if (!record.fixName.empty()) DrawFix(canvas, nd, record);
    }
}
